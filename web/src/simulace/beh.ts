// A simulation shared by Web Workers, one per core: the runs go out in blocks of consecutive
// numbers, and the summary takes the blocks from run 0 on without a gap, so a stopped simulation
// is the simulation of the runs it completed, and every result equals tarnik-cli's with the seed.

import type { ZpravaOdPracovnika, ZpravaPracovniku } from './zpravy';

export interface PrubehSimulace {
  hotovo: number; // runs completed from run 0 on
  behu: number;
  zbyvaSekund: number | null;
}

export interface Bloky {
  bloky: string[];
  behu: number; // the runs they hold: 0 … behu − 1
}

const BEHU_BLOKU = 2000;

export function spustSimulaci(
  soubory: [string, Uint8Array][],
  argumenty: string[],
  behu: number,
  vlaken: number,
  prubeh: (p: PrubehSimulace) => void,
): { vysledek: Promise<Bloky>; zastav: () => void } {
  const pocetBloku = Math.ceil(behu / BEHU_BLOKU);
  const hotove: (string | undefined)[] = new Array(pocetBloku);
  const pracovnici: Worker[] = [];
  let dalsi = 0;
  let zastaveno = false;
  let souvisle = 0; // blocks done from the first without a gap
  const zacatek = performance.now();

  const vysledek = new Promise<Bloky>((hotovo, chyba) => {
    const konec = () => {
      pracovnici.forEach((p) => p.terminate());
      const bloky = hotove.slice(0, souvisle) as string[];
      hotovo({ bloky, behu: Math.min(souvisle * BEHU_BLOKU, behu) });
    };
    let bezicich = 0;
    const zadej = (pracovnik: Worker) => {
      if (zastaveno || dalsi >= pocetBloku) {
        if (--bezicich === 0) konec();
        return;
      }
      const cislo = dalsi++;
      const zprava: ZpravaPracovniku = { typ: 'blok', cislo, od: cislo * BEHU_BLOKU, po: Math.min((cislo + 1) * BEHU_BLOKU, behu) };
      pracovnik.postMessage(zprava);
    };
    const pocet = Math.max(1, Math.min(vlaken, pocetBloku));
    for (let i = 0; i < pocet; ++i) {
      const pracovnik = new Worker(new URL('./pracovnik.js', import.meta.url), { type: 'module' });
      pracovnici.push(pracovnik);
      ++bezicich;
      pracovnik.addEventListener('message', (udalost: MessageEvent<ZpravaOdPracovnika>) => {
        const z = udalost.data;
        if (z.typ === 'chyba') {
          pracovnici.forEach((p) => p.terminate());
          chyba(new Error(z.text));
          return;
        }
        if (z.typ === 'hotovo') {
          hotove[z.cislo] = z.data;
          while (souvisle < pocetBloku && hotove[souvisle] !== undefined) ++souvisle;
          const hotovo = Math.min(souvisle * BEHU_BLOKU, behu);
          const uplynulo = (performance.now() - zacatek) / 1000;
          prubeh({ hotovo, behu, zbyvaSekund: hotovo > 0 ? (uplynulo / hotovo) * (behu - hotovo) : null });
        }
        zadej(pracovnik);
      });
      const start: ZpravaPracovniku = { typ: 'zacni', soubory, argumenty };
      pracovnik.postMessage(start);
    }
  });
  return {
    vysledek,
    zastav: () => {
      zastaveno = true;
    },
  };
}
