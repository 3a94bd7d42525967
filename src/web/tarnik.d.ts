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

/**
 * A message of the core: `kod` names the error (the names of TKodChyby) or the question, so that
 *  nothing needs to read its Czech words; `text` has its line breaks and is worded for the page.
 */
export interface ZpravaJadra {
    kod: string;
    titulek: string;
    text: string;
}

export interface RozdeleniStavu {
    nazev: string;
    /** The key of its map (mapy/<key>.json), empty when the catalogue names none. */
    mapa: string;
}

export interface RegionStavu {
    /** The section of the region file, by which the map knows the region. */
    kod: string;
    nazev: string;
    volicu: number;
    barva: string;
    /** The region's fixed seats, null when they follow the votes. */
    mandatu: number|null;
}

export interface StranaStavu {
    zkratka: string;
    nazev: string;
    koalice: number;
    /** A CSS colour, the list's own or one told apart from every other party's. */
    barva: string;
    bez_prahu: boolean;
}

/** What the page shows, as the workbench holds it. */
export interface StavPracoviste {
    rozdeleni: RozdeleniStavu[];
    rozdeleni_v_platnosti: number;
    regiony: RegionStavu[];
    strany: StranaStavu[];
    /** The party list as the situation names it (".\\Strany2025.ini"). */
    soubor_stran: string;
    /**
     * The rules being edited: the seat field's text, the items of both threshold lists, the rule of
     *  thresholds in each region and the method's row.
     */
    nastaveni: {
        poslancu: string; min_strany : number; min_koalice : number; prah_v_kraji : boolean; metoda : number
    };
    seminko: number;
    /** The sum of the regions' fixed seats, null when the seats follow the votes. */
    pevne_mandaty: number|null;
    /**
     * The whole country, then each region: the turnout and each party's share, null where none was entered.
     */
    zaznamy: {ucast: number; procenta : (number | null)[]}[];
    kraje_upraveny: boolean;
    republika_upravena: boolean;
    /**
     * The user's name of the situation; the shipped file it was opened from while it is one; whether
     *  shares, turnouts, the division or the party list changed since it was opened.
     */
    situace: {nazev: string; dodana : string | null; rok : number | null; udaje_zmeneny : boolean};
    /**
     * The law a shipped election was opened under, as --pravidla names it; null after another
     *  file or division.
     */
    zakon: string|null;
    metoda_vysledku: number|null;
    /** The result shown, as tarnik-cli -f json prints it, or null. */
    vysledek: unknown;
}

/**
 * What an operation of the workbench did: done, or refused with its messages, or a question
 *  answered No (call again with `souhlas` after a Yes); and the state after it.
 */
export interface OdpovedPracoviste {
    provedeno: boolean;
    zpravy: ZpravaJadra[];
    otazka?: ZpravaJadra;
    stav: StavPracoviste;
}

/**
 * The browser edition's one workbench: opened once, it keeps the situation, the data files read
 *  and the result shown; every control of the page is one call.
 */
export interface PracovisteJadra {
    /** Start-up: the party list, the divisions and the first division's regions of the folder. */
    spust(): OdpovedPracoviste;
    stav(): StavPracoviste;
    /** A situation file's bytes, named `nazev` in messages. */
    otevriBajty(bajty: Uint8Array, nazev: string, souhlas?: boolean): OdpovedPracoviste;
    /** A shipped election of the Chamber under its law. */
    otevriVolby(rok: number, souhlas?: boolean): OdpovedPracoviste;
    /** Another country's shipped election under its law (--pravidla's name). */
    otevriZemi(zakon: string, souhlas?: boolean): OdpovedPracoviste;
    zmenRozdeleni(rozdeleni: number, souhlas?: boolean): OdpovedPracoviste;
    /** Another party list (".\\Strany2017.ini"), taking the entered shares row by row. */
    zmenStrany(soubor: string): OdpovedPracoviste;
    noveVolby(): OdpovedPracoviste;
    /**
     * The window's data entry: `text` with a decimal comma as the share of party `strana` (null:
     *  the turnout) of record `kraj` (0: the whole country).
     */
    zadej(kraj: number, strana: number|null, text: string, souhlas?: boolean): OdpovedPracoviste;
    /** „Průzkum...“: lines "zkratka;procenta" projected onto every region. */
    promitniPruzkum(pruzkum: string, souhlas?: boolean): OdpovedPracoviste;
    nastav(nastaveni: Partial<StavPracoviste['nastaveni']>&{seminko?: number}): OdpovedPracoviste;
    /** „Spočti!“: the result is in the state's `vysledek`. */
    spocti(): OdpovedPracoviste;
    /**
     * Of the result shown: tarnik-cli's JSON with every method compared, its CSV, its steps as an
     *  HTML page; null or empty without a result.
     */
    porovnani(): unknown;
    csv(): string;
    postupHtml(): string;
    /** The situation as the window saves it; the very bytes opened while nothing in them changed. */
    uloz(): Omit<OdpovedPracoviste, 'stav'>&{
        stav: StavPracoviste;
        bajty: Uint8Array
    };
}

export interface Tarnik {
    /** A new workbench on the working folder, which holds the data files already. */
    pracoviste(): PracovisteJadra;
    /** The compiled module, for other instances (a page's workers) to load without compiling it. */
    readonly modul: WebAssembly.Module;
    /** Writes a data file (Windows-1250 bytes) into the working folder; `nazev` is relative to it. */
    zapisSoubor(nazev: string, bajty: Uint8Array): void;
    /** A file of the working folder, or null when there is none. */
    ctiSoubor(nazev: string): Uint8Array | null;
    nabidky(): Nabidky;
    /** Exactly what `tarnik-cli ...argumenty` does in the working folder. `prubeh` is called, on the
     *  same thread, each time the margins of a list in a region are done (with --postup): how many
     *  are done out of how many. */
    cli(argumenty: string[], prubeh?: (hotovo: number, celkem: number) => void): VysledekPrikazu;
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
