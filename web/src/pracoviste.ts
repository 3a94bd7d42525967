// What the page does with the core: one workbench holds the situation, the rules and the result;
// every control is one call, whose answer carries the state to show. The simulation's workers and
// the steps document run tarnik-cli on the situation as the workbench saves it.

import type { Jadro, OdpovedPracoviste, PracovisteJadra, StavPracoviste, Zprava } from './jadro/Jadro';
import type { SouhrnSimulace, Vysledek } from './jadro/vysledky';
import type { Soubory } from './data';

export const SOUBOR_SITUACE = 'situace.trk';

// The rules a command line of tarnik-cli runs with besides those the situation holds.
export interface Pravidla {
  metoda: number; // the row of the core's table of methods
  seminko: number; // of the tie-breaks and of the simulation
  // The seats typed where the regions' seats are fixed: the core refuses any count but their sum
  // (without it, it would take the sum whatever the field says).
  mandaty?: string;
  // The law in force, whose rules beyond the controls' a command line gets only from its name; the
  // items of the threshold lists as they are now, which the law would set otherwise.
  zakon?: { nazev: string; minStrany: string; minKoalice: string; prahVKraji: boolean };
}

export class ChybaJadra extends Error {
  constructor(readonly kod: number, readonly chyby: string) {
    super(chyby.trim() || `tarnik-cli skončil s kódem ${kod}`);
  }
}

// A message box that tarnik-cli printed as "<title>: <text>".
export function zpravyZChyb(chyby: string): Zprava[] {
  return chyby
    .split('\n')
    .filter((r) => r.trim())
    .map((r) => {
      const dvojtecka = r.indexOf(': ');
      return dvojtecka < 0 ? { titulek: 'Tarnik', text: r } : { titulek: r.slice(0, dvojtecka), text: r.slice(dvojtecka + 2) };
    });
}

export class Pracoviste {
  readonly pracoviste: PracovisteJadra;
  // The state as the last answer gave it.
  stav: StavPracoviste;
  // What the start-up said, shown when it failed.
  readonly start: OdpovedPracoviste;

  constructor(readonly jadro: Jadro, soubory: Soubory) {
    for (const [nazev, bajty] of soubory) jadro.zapisSoubor(nazev, bajty);
    this.pracoviste = jadro.pracoviste();
    this.start = this.pracoviste.spust();
    this.stav = this.start.stav;
  }

  // Keeps the state an answer carries.
  prijmi(odpoved: OdpovedPracoviste): OdpovedPracoviste {
    this.stav = odpoved.stav;
    return odpoved;
  }

  get vysledek(): Vysledek | null {
    return this.stav.vysledek as Vysledek | null;
  }

  // The situation as the window saves it.
  bajty(): Uint8Array {
    return this.pracoviste.uloz().bajty;
  }

  // The arguments of tarnik-cli for the situation `situace`, which goes into the core's folder.
  argumenty(situace: Uint8Array, pravidla: Pravidla): string[] {
    this.jadro.zapisSoubor(SOUBOR_SITUACE, situace);
    const mandaty = pravidla.mandaty !== undefined ? ['--mandaty', pravidla.mandaty] : [];
    const z = pravidla.zakon;
    const polozka = (volba: string, text: string) => (text ? [volba, text] : []);
    const zakon = z ? ['--pravidla', z.nazev, ...polozka('--min-strany', z.minStrany), ...polozka('--min-koalice', z.minKoalice), ...(z.prahVKraji ? ['--prah-v-kraji'] : [])] : [];
    return [...zakon, '-m', String(pravidla.metoda), '-s', String(pravidla.seminko), ...mandaty, SOUBOR_SITUACE];
  }

  // What tarnik-cli prints for the simulation of `argumenty`, in the format they give.
  simulaceText(argumenty: string[], bloky: string[]): string {
    const v = this.jadro.souhrnSimulace(argumenty, bloky);
    if (v.kod !== 0) throw new ChybaJadra(v.kod, v.chyby);
    return v.vystup;
  }

  simulaceSouhrn(argumenty: string[], bloky: string[]): SouhrnSimulace {
    return JSON.parse(this.simulaceText(argumenty, bloky)) as SouhrnSimulace;
  }

  // The share of the simulation's runs in which the parties `strany` held a majority together, or
  // the core's message why the simulation could not count coalitions.
  vetsinaKoalice(argumenty: string[], bloky: string[], strany: number[]): number | string {
    const v = this.jadro.vetsinaKoalice(argumenty, bloky, strany);
    if (v.kod !== 0) throw new ChybaJadra(v.kod, v.chyby);
    const j = JSON.parse(v.vystup) as { spocteny: boolean; vetsina_pst: number; zprava?: string };
    return j.spocteny ? j.vetsina_pst : (j.zprava ?? '');
  }
}
