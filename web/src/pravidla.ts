// What the window's lists offer, as the core tells it: the methods in the order of its table, the
// items of both threshold lists, and the election laws with the method and items each selects.

import type { Nabidky } from './jadro/Jadro';

export interface Zakon {
  nazev: string; // the law as tarnik-cli's --pravidla names it
  prvniVolby: number;
  metoda: number; // the row of the core's table of methods
  minStrany: number; // positions in the threshold lists
  minKoalice: number;
  prahVKraji: boolean; // the thresholds apply in each region
}

// Another country's law, with the shipped situation of its election.
export interface ZakonZeme extends Zakon {
  popisek: string;
  situace: string;
}

export class Nabidka {
  readonly metody: string[]; // the Czech names, in the order of -m 0, 1, …
  readonly jedenObvod: boolean[]; // by method: the whole country is one district, without regions' seats
  readonly minStrany: string[];
  readonly minKoalice: string[];
  readonly zakony: Zakon[];
  readonly jineZeme: ZakonZeme[];
  // The about box's text shared with the window.
  readonly oProgramu: string;

  constructor(n: Nabidky) {
    this.metody = n.metody.map((m) => m.nazev);
    this.jedenObvod = n.metody.map((m) => m.jeden_obvod);
    this.minStrany = n.min_strany;
    this.minKoalice = n.min_koalice;
    const zakon = (z: Nabidky['pravidla'][number]): Zakon => ({
      nazev: z.nazev,
      prvniVolby: z.prvni_volby,
      metoda: n.metody.findIndex((m) => m.klic === z.metoda),
      minStrany: n.min_strany.indexOf(z.min_strany),
      minKoalice: n.min_koalice.indexOf(z.min_koalice),
      prahVKraji: z.prah_v_kraji,
    });
    this.zakony = n.pravidla.map(zakon);
    this.jineZeme = n.jine_zeme.map((z) => ({ ...zakon(z), popisek: z.popisek, situace: z.situace }));
    this.oProgramu = n.o_programu;
  }

  // The law under which the election of `rok` was held.
  zakonVoleb(rok: number): Zakon | undefined {
    return [...this.zakony].reverse().find((z) => z.prvniVolby <= rok);
  }

  zakonZeme(nazev: string): ZakonZeme | undefined {
    return this.jineZeme.find((z) => z.nazev === nazev);
  }

  // Where a national draw (record 0) of `metoda` decided, as tarnik-cli's text names it: the second
  // scrutiny, or the seats left to the largest remainders or given back by the smallest of the one
  // district a whole country can be.
  celostatniLos(metoda: number, vracen: boolean): string {
    if (!this.jedenObvod[metoda]) return '2. skrutinium';
    return vracen ? 'celostátní dělení (nejmenší zbytek)' : 'celostátní dělení (největší zbytek)';
  }

  // Under the law of 2021 a region elects what its passing lists' votes give, not what it was allotted.
  jeMetoda2021(metoda: number): boolean {
    return this.zakony.some((z) => z.nazev === '2021' && z.metoda === metoda);
  }
}
