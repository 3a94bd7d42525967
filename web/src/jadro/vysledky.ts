// The JSON that tarnik-cli prints, as the page reads it.

export interface IndexyProporcionality {
  gallagher: number;
  loosemore_hanby: number;
  enp_hlasy: number;
  enp_mandaty: number;
  bonus_nejvetsi: number;
}

export interface StranaVysledku {
  index: number;
  zkratka: string;
  nazev: string;
  koalice: boolean | number;
  prosla: boolean;
  procenta: number;
  mandaty: number;
}

export interface KrajVysledku {
  index: number;
  nazev: string;
  volicu: number;
  ucast: number;
  hlasu: number;
  mandatu: number; // the seats elected in the region
  prideleno: number; // the seats allotted to it before the scrutinies
  strany: { index: number; procenta: number; mandaty: number }[];
}

export interface LosovanyMandat {
  kraj: number; // 0: the national second scrutiny
  strana: number;
  kandidatu: number;
  vracen: boolean;
}

export interface VysledekMetody {
  metoda: string;
  mandaty: number[] | null;
  indexy?: IndexyProporcionality;
  zprava?: string;
}

export interface Vysledek {
  metoda: string;
  rozdeleni: string;
  mandatu: number;
  ucast: number;
  strany: StranaVysledku[];
  indexy: IndexyProporcionality;
  los: LosovanyMandat[];
  kraje?: KrajVysledku[];
  metody?: VysledekMetody[];
}

export interface SouhrnSimulace {
  simulace: {
    behu: number;
    respondentu: number;
    seminko: number;
    metoda: string;
    min_strany: number;
    min_koalice: number[];
    mandatu: number;
    rozptyl_kraju: number;
    nespocteno: number;
  };
  strany: {
    zkratka: string;
    pruzkum: number;
    prumer: number;
    median: number;
    interval90: [number, number];
    prosla_pst: number;
    nejvetsi_pst: number;
  }[];
  koalice: { strany: string[]; vetsina_pst: number; minimalni_pst: number }[];
}
