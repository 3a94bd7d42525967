// A simulation shared by Web Workers, one per core: the runs go out in blocks of consecutive
// numbers, large while much is left and smaller towards the end so that the workers finish
// together. The summary takes the blocks from run 0 on without a gap, so a stopped simulation is
// the simulation of the runs it completed, and every result equals tarnik-cli's with the seed.
// The workers are kept from one simulation to the next, each with its core loaded.

import type { HotovyBlok, Rozehrati, ZpravaOdPracovnika, ZpravaPracovniku } from './zpravy';

export interface PrubehSimulace {
  hotovo: number; // runs completed from run 0 on
  behu: number;
  zbyvaSekund: number | null;
}

export interface Bloky {
  bloky: string[];
  behu: number; // the runs they hold: 0 … behu − 1
}

// A block's runs: enough that its message and its share of the summary cost little, few enough
// for a stop within half a second and an even end.
const NEJMENE_BEHU_BLOKU = 1000;
const NEJVICE_BEHU_BLOKU = 10000;

export class PracovniciSimulace {
  private pracovnici: Worker[] = [];

  // `soubory`: the data files every simulation reads, written into each worker's core once;
  // `rozehrati`: a short simulation on them that a new worker runs first.
  constructor(
    private readonly modul: WebAssembly.Module,
    private readonly soubory: [string, Uint8Array][],
    private readonly rozehrati: Rozehrati | null,
  ) {}

  // Starts and loads workers up to `pocet`, so that a simulation need not wait for them.
  priprav(pocet: number): void {
    while (this.pracovnici.length < pocet) {
      const pracovnik = new Worker(new URL('./pracovnik.js', import.meta.url), { type: 'module' });
      const zprava: ZpravaPracovniku = { typ: 'priprav', modul: this.modul, soubory: this.soubory, rozehrati: this.rozehrati };
      pracovnik.postMessage(zprava);
      this.pracovnici.push(pracovnik);
    }
  }

  // Runs 0 … behu − 1 of tarnik-cli's simulation `argumenty` on `vlaken` workers, with `soubory`
  // (the situation) written into their cores first.
  simuluj(
    soubory: [string, Uint8Array][],
    argumenty: string[],
    behu: number,
    vlaken: number,
    prubeh: (p: PrubehSimulace) => void,
  ): { vysledek: Promise<Bloky>; zastav: () => void } {
    const pocet = Math.max(1, Math.min(vlaken, Math.ceil(behu / NEJMENE_BEHU_BLOKU)));
    this.priprav(pocet);
    const pracovnici = this.pracovnici.slice(0, pocet);
    const cekajici = new Map<number, HotovyBlok>(); // done, but not yet joined to the runs from 0
    const bloky: string[] = [];
    let souvisle = 0; // runs done from run 0 on without a gap
    let dalsi = 0; // the first run not handed out
    let zastaveno = false;
    const zacatek = performance.now();

    const vysledek = new Promise<Bloky>((hotovo, chyba) => {
      const odpojeni: (() => void)[] = [];
      const odpoj = () => odpojeni.forEach((f) => f());
      const selhani = (text: string) => {
        odpoj();
        this.pracovnici.forEach((p) => p.terminate());
        this.pracovnici = [];
        chyba(new Error(text));
      };
      let bezicich = pocet;
      const zadej = (pracovnik: Worker) => {
        if (zastaveno || dalsi >= behu) {
          if (--bezicich === 0) {
            odpoj();
            hotovo({ bloky, behu: souvisle });
          }
          return;
        }
        const velikost = Math.min(NEJVICE_BEHU_BLOKU, Math.max(NEJMENE_BEHU_BLOKU, Math.ceil((behu - dalsi) / (2 * pocet))));
        const zprava: ZpravaPracovniku = { typ: 'blok', od: dalsi, po: Math.min(behu, dalsi + velikost) };
        dalsi = zprava.po;
        pracovnik.postMessage(zprava);
      };
      for (const pracovnik of pracovnici) {
        const naZpravu = (udalost: MessageEvent<ZpravaOdPracovnika>) => {
          const z = udalost.data;
          if (z.typ === 'chyba') return selhani(z.text);
          if (z.typ === 'hotovo') {
            cekajici.set(z.od, z);
            for (let b = cekajici.get(souvisle); b; b = cekajici.get(souvisle)) {
              cekajici.delete(b.od);
              bloky.push(b.data);
              souvisle = b.po;
            }
            const uplynulo = (performance.now() - zacatek) / 1000;
            prubeh({ hotovo: souvisle, behu, zbyvaSekund: souvisle > 0 ? (uplynulo / souvisle) * (behu - souvisle) : null });
          }
          zadej(pracovnik);
        };
        const naChybu = () => selhani('Pracovník simulace se nespustil.');
        pracovnik.addEventListener('message', naZpravu);
        pracovnik.addEventListener('error', naChybu);
        odpojeni.push(() => {
          pracovnik.removeEventListener('message', naZpravu);
          pracovnik.removeEventListener('error', naChybu);
        });
        const zprava: ZpravaPracovniku = { typ: 'zacni', soubory, argumenty };
        pracovnik.postMessage(zprava);
      }
    });
    return {
      vysledek,
      zastav: () => {
        zastaveno = true;
      },
    };
  }
}
