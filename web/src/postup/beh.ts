// The steps of a result computed in a Web Worker with its own core. The worker is kept, its core
// loaded, from one document to the next; a stop terminates it, and the next document starts another.

import type { VystupCli } from '../jadro/Jadro';
import type { ZpravaOdPracovnikaPostupu, ZpravaPracovnikuPostupu } from './zpravy';

export class PracovnikPostupu {
  private pracovnik: Worker | null = null;

  // `soubory`: the data files every computation reads, written into the worker's core once.
  constructor(
    private readonly modul: WebAssembly.Module,
    private readonly soubory: [string, Uint8Array][],
  ) {}

  private priprav(): Worker {
    if (!this.pracovnik) {
      this.pracovnik = new Worker(new URL('./pracovnik-postupu.js', import.meta.url), { type: 'module' });
      const zprava: ZpravaPracovnikuPostupu = { typ: 'priprav', modul: this.modul, soubory: this.soubory };
      this.pracovnik.postMessage(zprava);
    }
    return this.pracovnik;
  }

  private ukonci(): void {
    this.pracovnik?.terminate();
    this.pracovnik = null;
  }

  // What tarnik-cli prints for `argumenty`, with `soubory` (the situation) written into the core
  // first; `prubeh` is told how many of the margins are done. One computation at a time: `zastav`
  // ends it, and its result is then null.
  spocti(
    soubory: [string, Uint8Array][],
    argumenty: string[],
    prubeh: (hotovo: number, celkem: number) => void,
  ): { vysledek: Promise<VystupCli | null>; zastav: () => void } {
    const pracovnik = this.priprav();
    let zastav: () => void = () => undefined;
    const vysledek = new Promise<VystupCli | null>((hotovo, chyba) => {
      let bezi = true;
      const skonci = () => {
        bezi = false;
        pracovnik.removeEventListener('message', naZpravu);
        pracovnik.removeEventListener('error', naChybu);
      };
      const selhani = (text: string) => {
        skonci();
        this.ukonci();
        chyba(new Error(text));
      };
      const naZpravu = (udalost: MessageEvent<ZpravaOdPracovnikaPostupu>) => {
        const z = udalost.data;
        if (z.typ === 'prubeh') prubeh(z.hotovo, z.celkem);
        else if (z.typ === 'chyba') selhani(z.text);
        else {
          skonci();
          hotovo(z.vystup);
        }
      };
      const naChybu = () => selhani('Pracovník postupu výpočtu se nespustil.');
      zastav = () => {
        if (!bezi) return;
        skonci();
        this.ukonci();
        hotovo(null);
      };
      pracovnik.addEventListener('message', naZpravu);
      pracovnik.addEventListener('error', naChybu);
      const zprava: ZpravaPracovnikuPostupu = { typ: 'spocti', soubory, argumenty };
      pracovnik.postMessage(zprava);
    });
    return { vysledek, zastav: () => zastav() };
  }
}
