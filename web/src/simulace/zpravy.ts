// What the page and its simulation workers say to each other.

export interface ZadaniPracovnika {
  typ: 'zacni';
  soubory: [string, Uint8Array][];
  argumenty: string[];
}

export interface BlokPracovniku {
  typ: 'blok';
  cislo: number;
  od: number;
  po: number;
}

export interface HotovyBlok {
  typ: 'hotovo';
  cislo: number;
  data: string;
}

export interface ChybaPracovnika {
  typ: 'chyba';
  text: string;
}

export type ZpravaPracovniku = ZadaniPracovnika | BlokPracovniku;
export type ZpravaOdPracovnika = HotovyBlok | ChybaPracovnika | { typ: 'pripraven' };
