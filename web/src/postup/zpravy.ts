// What the page and the worker of the steps say to each other.

import type { VystupCli } from '../jadro/Jadro';

// Loads the core from the page's compiled module and writes the data files into it, once per worker.
export interface PripravaPostupu {
  typ: 'priprav';
  modul: WebAssembly.Module;
  soubory: [string, Uint8Array][];
}

// The steps of one result: the files it changes (the situation) and tarnik-cli's arguments.
export interface ZadaniPostupu {
  typ: 'spocti';
  soubory: [string, Uint8Array][];
  argumenty: string[];
}

export interface PrubehPostupu {
  typ: 'prubeh';
  hotovo: number; // the lists' margins in the regions done
  celkem: number;
}

export interface HotovyPostup {
  typ: 'hotovo';
  vystup: VystupCli;
}

export interface ChybaPostupu {
  typ: 'chyba';
  text: string;
}

export type ZpravaPracovnikuPostupu = PripravaPostupu | ZadaniPostupu;
export type ZpravaOdPracovnikaPostupu = PrubehPostupu | HotovyPostup | ChybaPostupu;
