// The core as the page sees it: the C++ computation compiled to WebAssembly, working on files in
// a folder of its own exactly as tarnik-cli works in its data folder. Every seat the page shows
// comes from here; the page calls its workbench and shows the state it answers with.

import type { Nabidky, OdpovedPracoviste, PracovisteJadra, StavPracoviste } from '../../../src/web/tarnik';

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

// The workbench and what the window's lists offer, as the core's own interface declares them.
export type { Nabidky, OdpovedPracoviste, PracovisteJadra, StavPracoviste };

export interface Jadro {
  // The compiled module, from which the simulation workers load their cores.
  readonly modul: WebAssembly.Module;
  nabidky(): Nabidky;
  zapisSoubor(nazev: string, bajty: Uint8Array): void;
  ctiSoubor(nazev: string): Uint8Array | null;
  // Exactly what tarnik-cli does with these arguments in the core's folder; `prubeh` is told how
  // many of the margins of --postup are done.
  cli(argumenty: string[], prubeh?: (hotovo: number, celkem: number) => void): VystupCli;
  // The raw counts of simulation runs od … do − 1 of the simulation tarnik-cli runs with these
  // arguments; souhrnSimulace adds up such blocks and prints what tarnik-cli would.
  simulujBlok(argumenty: string[], od: number, po: number): string;
  souhrnSimulace(argumenty: string[], bloky: string[]): VystupCli;
  // The share of the runs of that simulation in which the parties `strany` held a majority together.
  vetsinaKoalice(argumenty: string[], bloky: string[], strany: number[]): VystupCli;
  // The one workbench of the page, on the data files written into the folder.
  pracoviste(): PracovisteJadra;
}
