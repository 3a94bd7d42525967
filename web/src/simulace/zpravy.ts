// What the page and its simulation workers say to each other.

// Loads the core from the page's compiled module and writes the data files every simulation reads;
// then runs `rozehrati`, a short simulation, so that the browser compiles the simulation's code
// fully before the user's simulation needs it.
export interface Rozehrati {
  argumenty: string[]; // tarnik-cli's, with --simulace behu and a seed
  behu: number;
}

export interface PripravaPracovnika {
  typ: 'priprav';
  modul: WebAssembly.Module;
  soubory: [string, Uint8Array][];
  rozehrati: Rozehrati | null;
}

// A simulation: the files it changes (the situation) and tarnik-cli's arguments.
export interface ZadaniPracovnika {
  typ: 'zacni';
  soubory: [string, Uint8Array][];
  argumenty: string[];
}

export interface BlokPracovniku {
  typ: 'blok';
  od: number;
  po: number;
}

export interface HotovyBlok {
  typ: 'hotovo';
  od: number;
  po: number;
  data: string;
}

export interface ChybaPracovnika {
  typ: 'chyba';
  text: string;
}

export type ZpravaPracovniku = PripravaPracovnika | ZadaniPracovnika | BlokPracovniku;
export type ZpravaOdPracovnika = HotovyBlok | ChybaPracovnika | { typ: 'pripraven' };
