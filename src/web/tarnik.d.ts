// The types of tarnik.mjs: Tarnik's core in WebAssembly.

/** What tarnik-cli would do: its exit status (0 computed, 1 refused with a message, 2 bad usage or
 *  file), what it prints on stdout and what on stderr. */
export interface VysledekPrikazu {
    kod: number;
    vystup: string;
    chyby: string;
}

/** A block of a simulation that could not run, with tarnik-cli's exit status and messages. */
export class TarnikChyba extends Error {
    readonly kod: number;
    readonly chyby: string;
}

/** What the lists of the window and tarnik-cli's options offer. */
export interface Nabidky {
    /** The counting methods in the order of `-m 0, 1, …`: `-m` takes `klic`, the JSON names `nazev`;
     *  `jeden_obvod`: the whole country is one district, whose national draws are of no second scrutiny. */
    metody: { klic: string; nazev: string; jeden_obvod: boolean }[];
    /** The items of the party and coalition threshold lists, as --min-strany and --min-koalice take them. */
    min_strany: string[];
    min_koalice: string[];
    /** The laws of --pravidla: the first election held under each, its method and threshold items. */
    pravidla: Zakon[];
    /** The laws of other countries, each with its menu item and the situation of its shipped election
     *  (".\\Polsko2023.trk"), as --pravidla takes them too. */
    jine_zeme: (Zakon & { popisek: string; situace: string })[];
    /** The about box's text that the window shows too: name, version and purpose, its lines ended
     *  by line feeds. */
    o_programu: string;
}

/** A law: the first election held under it, its method's key, its threshold items, and whether its
 *  thresholds apply in each region (--prah-v-kraji). */
export interface Zakon {
    nazev: string;
    prvni_volby: number;
    metoda: string;
    min_strany: string;
    min_koalice: string;
    prah_v_kraji: boolean;
}

/** A message box of the core as the window shows it; `text` has its line breaks. */
export interface Zprava {
    titulek: string;
    text: string;
}

/** A situation as the core opened it: what the window's controls and tables would show. */
export interface PrehledSituace {
    /** False when the core refused the file; `zpravy` say why. */
    otevreno: boolean;
    /** What the core said while opening it (warnings too). */
    zpravy: Zprava[];
    rozdeleni?: string;
    /** The seat field's text. */
    poslancu?: string;
    /** Items of the threshold lists. */
    min_strany?: number;
    min_koalice?: number;
    prah_v_kraji?: boolean;
    /** The party list as the file names it (".\\Strany2025.ini"). */
    strany?: string;
    /** The whole country, then each region: the turnout and each party's share, null where none
     *  was entered. */
    zaznamy?: { ucast: number; procenta: (number | null)[] }[];
}

export interface VysledekZadani {
    /** The value is in the situation file. */
    ulozeno: boolean;
    /** The boxes the window would show: why the value was refused. */
    zpravy: Zprava[];
    /** The question the window asks before overwriting the regions, answered No; ask the user and
     *  call again with `souhlas`. */
    otazka?: Zprava;
}

export interface Tarnik {
    /** The compiled module, for other instances (a page's workers) to load without compiling it. */
    readonly modul: WebAssembly.Module;
    /** Writes a data file (Windows-1250 bytes) into the working folder; `nazev` is relative to it. */
    zapisSoubor(nazev: string, bajty: Uint8Array): void;
    /** A file of the working folder, or null when there is none. */
    ctiSoubor(nazev: string): Uint8Array | null;
    nabidky(): Nabidky;
    /** The situation file `situace` of the working folder opened as tarnik-cli opens it. */
    prehledSituace(situace: string): PrehledSituace;
    /** Exactly what `tarnik-cli ...argumenty` does in the working folder. `prubeh` is called, on the
     *  same thread, each time the margins of a list in a region are done (with --postup): how many
     *  are done out of how many. */
    cli(argumenty: string[], prubeh?: (hotovo: number, celkem: number) => void): VysledekPrikazu;
    /** The window's data entry on the situation file `situace` of the working folder: `text` typed
     *  with a decimal comma as the share of party `strana` (null: the turnout) of record `kraj`
     *  (0: the whole country, whose value goes to every region), with the window's checks and
     *  messages. `krajeUpraveny`: a region was edited since the last value entered for the whole
     *  country (the window then asks first); `souhlas` answers that question. A value stored is
     *  saved into the file at once. */
    zadejUdaj(situace: string, kraj: number, strana: number | null, text: string, krajeUpraveny?: boolean,
        souhlas?: boolean): VysledekZadani;
    /** The window's „Průzkum...“ on the situation file `situace`: the poll (lines "zkratka;procenta")
     *  projected onto every region and saved; `krajeUpraveny` asks first, `souhlas` answers. */
    promitniPruzkum(situace: string, pruzkum: string, krajeUpraveny?: boolean, souhlas?: boolean): VysledekZadani;
    /** Runs od … po − 1 of the simulation of `argumenty` (with --simulace N and --seminko S) and
     *  returns them as a block for souhrnSimulace; throws TarnikChyba when it cannot run. */
    simulujBlok(argumenty: string[], od: number, po: number): string;
    /** What `tarnik-cli ...argumenty` prints for its simulation, from blocks covering runs 0 … N − 1. */
    souhrnSimulace(argumenty: string[], bloky: string[]): VysledekPrikazu;
    /** The share of the runs of that simulation, from the same blocks, in which the parties `strany`
     *  (indexes of the list) together held a majority: `vystup` is JSON {spocteny, vetsina_pst, zprava}: `zprava` says why
     *  coalitions were not counted when `spocteny` is false. */
    vetsinaKoalice(argumenty: string[], bloky: string[], strany: number[]): VysledekPrikazu;
}

/** Loads the core; `wasm` gives the bytes of tarnik-jadro.wasm or their address (by default the file
 *  beside tarnik.mjs), or `modul` the module another instance compiled. Every instance has its own
 *  working folder. */
export function nactiTarnik(moznosti?: { wasm?: Uint8Array | ArrayBuffer | URL | string; modul?: WebAssembly.Module }): Promise<Tarnik>;
