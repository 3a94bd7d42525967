// What the page does with the core: its files go into the core's folder, a computation is
// tarnik-cli run on the situation, and its JSON comes back as the result.

import type { Jadro, VysledekZmeny, Zprava } from './jadro/Jadro';
import type { SouhrnSimulace, Vysledek } from './jadro/vysledky';
import type { Soubory } from './data';
import type { PrehledSituace } from './situace';

export const SOUBOR_SITUACE = 'situace.trk';

// The rules a computation runs with besides those the situation holds.
export interface Pravidla {
  metoda: number; // the row of the core's table of methods
  seminko: number; // of the tie-breaks and of the simulation
  // The seats typed where the regions' seats are fixed: the core refuses any count but their sum
  // (without it, it would take the sum whatever the field says).
  mandaty?: string;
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

// The core's messages speak of the desktop program and of its working copy of the situation; the page
// tells the same in its own terms and names the user's file.
const NA_STRANCE: [RegExp, string][] = [
  [/Desetinná čárka se zadává jako znak, který je zvolen\s+v nastaveni Windows\. Právě teď to je znak <,>\./, 'Desetinnou část odděl čárkou, například 12,5.'],
  [/\s*Musí být v (?:umístěn tak, jak je uvedeno v 'Rozdel\.ini'|aktuálním adresáři, odkud je program volán)\./, ''],
  [/\s*Prosím, ukončete program a napravte to\./, ''],
];

export function zpravaStranky(z: Zprava, soubor: string): Zprava {
  let text = z.text.split(`/tarnik/${SOUBOR_SITUACE}`).join(soubor).split(SOUBOR_SITUACE).join(soubor);
  for (const [vzor, nahrada] of NA_STRANCE) text = text.replace(vzor, nahrada);
  return { titulek: z.titulek, text };
}

export class Pracoviste {
  constructor(readonly jadro: Jadro) {}

  vlozSoubory(soubory: Soubory): void {
    for (const [nazev, bajty] of soubory) this.jadro.zapisSoubor(nazev, bajty);
  }

  private json<T>(argumenty: string[]): T {
    const v = this.jadro.cli(['-f', 'json', ...argumenty]);
    if (v.kod !== 0) throw new ChybaJadra(v.kod, v.chyby);
    return JSON.parse(v.vystup) as T;
  }

  argumenty(situace: Uint8Array, pravidla: Pravidla): string[] {
    this.jadro.zapisSoubor(SOUBOR_SITUACE, situace);
    const mandaty = pravidla.mandaty !== undefined ? ['--mandaty', pravidla.mandaty] : [];
    return ['-m', String(pravidla.metoda), '-s', String(pravidla.seminko), ...mandaty, SOUBOR_SITUACE];
  }

  spocti(situace: Uint8Array, pravidla: Pravidla): Vysledek {
    return this.json<Vysledek>(this.argumenty(situace, pravidla));
  }

  porovnej(situace: Uint8Array, pravidla: Pravidla): Vysledek {
    return this.json<Vysledek>(['--porovnat', ...this.argumenty(situace, pravidla)]);
  }

  csv(situace: Uint8Array, pravidla: Pravidla): string {
    const v = this.jadro.cli(['-f', 'csv', ...this.argumenty(situace, pravidla)]);
    if (v.kod !== 0) throw new ChybaJadra(v.kod, v.chyby);
    return v.vystup;
  }

  // The situation as the core reads it, so that the page shows exactly what it computes; null with
  // the core's messages when it does not open.
  prehled(situace: Uint8Array): { prehled: PrehledSituace | null; zpravy: Zprava[] } {
    this.jadro.zapisSoubor(SOUBOR_SITUACE, situace);
    const p = this.jadro.prehledSituace(SOUBOR_SITUACE);
    if (!p.otevreno || !p.zaznamy) return { prehled: null, zpravy: p.zpravy };
    const prehled = {
      rozdeleni: p.rozdeleni ?? '',
      poslancu: p.poslancu ?? '',
      minStrany: p.min_strany ?? -1,
      minKoalice: p.min_koalice ?? -1,
      prahVKraji: p.prah_v_kraji ?? false,
      strany: p.strany ?? '',
      zaznamy: p.zaznamy,
    };
    return { prehled, zpravy: p.zpravy };
  }

  // A change of the situation by the core; the situation as it is afterwards.
  private zmen(situace: Uint8Array, zmena: () => VysledekZmeny): { vysledek: VysledekZmeny; situace: Uint8Array } {
    this.jadro.zapisSoubor(SOUBOR_SITUACE, situace);
    const vysledek = zmena();
    return { vysledek, situace: vysledek.ulozeno ? (this.jadro.ctiSoubor(SOUBOR_SITUACE) ?? situace) : situace };
  }

  zadej(situace: Uint8Array, kraj: number, strana: number | null, text: string, krajeUpraveny: boolean, souhlas: boolean) {
    return this.zmen(situace, () => this.jadro.zadejUdaj(SOUBOR_SITUACE, kraj, strana, text, krajeUpraveny, souhlas));
  }

  promitni(situace: Uint8Array, pruzkum: string, krajeUpraveny: boolean, souhlas: boolean) {
    return this.zmen(situace, () => this.jadro.promitniPruzkum(SOUBOR_SITUACE, pruzkum, krajeUpraveny, souhlas));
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
