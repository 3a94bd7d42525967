// The core as the page sees it: the C++ computation compiled to WebAssembly, working on files in
// a folder of its own exactly as tarnik-cli works in its data folder. Every seat the page shows
// comes from here; the page only reads and writes files and reads the JSON that comes back.

import type { Nabidky, PrehledSituace as PrehledJadra } from '../../../src/web/tarnik';

export interface VystupCli {
  kod: number; // tarnik-cli's exit status: 0 computed, 1 refused with a message, 2 bad usage
  vystup: string; // what tarnik-cli prints on stdout
  chyby: string; // its stderr: message boxes as "<title>: <text>" lines
}

// A message box of the core.
export interface Zprava {
  titulek: string;
  text: string;
}

// What a change of the situation file did: stored and saved, or refused with the window's messages,
// or a question answered No.
export interface VysledekZmeny {
  ulozeno: boolean;
  zpravy: Zprava[];
  otazka?: Zprava; // asked and answered No: ask the user, and if Yes, change again with souhlas
}

// What the window's lists and tarnik-cli's options offer, as the core's own interface declares it.
export type { Nabidky, PrehledJadra };

export interface Jadro {
  // The compiled module, from which the simulation workers load their cores.
  readonly modul: WebAssembly.Module;
  nabidky(): Nabidky;
  zapisSoubor(nazev: string, bajty: Uint8Array): void;
  ctiSoubor(nazev: string): Uint8Array | null;
  // The situation file `situace` of the core's folder as the core opened it.
  prehledSituace(situace: string): PrehledJadra;
  // Exactly what tarnik-cli does with these arguments in the core's folder; `prubeh` is told how
  // many of the margins of --postup are done.
  cli(argumenty: string[], prubeh?: (hotovo: number, celkem: number) => void): VystupCli;
  // The raw counts of simulation runs od … do − 1 of the simulation tarnik-cli runs with these
  // arguments; souhrnSimulace adds up such blocks and prints what tarnik-cli would.
  simulujBlok(argumenty: string[], od: number, po: number): string;
  souhrnSimulace(argumenty: string[], bloky: string[]): VystupCli;
  // The share of the runs of that simulation in which the parties `strany` held a majority together.
  vetsinaKoalice(argumenty: string[], bloky: string[], strany: number[]): VystupCli;
  // Stores a typed number into the situation file `situace` as the window's data entry does: the
  // share of party `strana` (null: the turnout) of record `kraj` (0: the whole country).
  // `krajeUpraveny`: a region was edited after the whole country, so the country's edit asks first.
  zadejUdaj(situace: string, kraj: number, strana: number | null, text: string, krajeUpraveny: boolean, souhlas: boolean): VysledekZmeny;
  // Projects a poll (lines "zkratka;procenta") onto the regions of `situace` as „Průzkum...“ does.
  promitniPruzkum(situace: string, pruzkum: string, krajeUpraveny: boolean, souhlas: boolean): VysledekZmeny;
}
