// The data files the page ships: it hands them to the core, which reads them, and knows of them
// only their names (which party lists and elections there are).

export type Soubory = Map<string, Uint8Array>;

// What the core tells of the division in force and of the party list, for display.
export interface Rozdeleni {
  nazev: string;
  mapa: string; // the key of its map, empty when the catalogue names none
}

export interface Region {
  kod: string; // the section name, by which the map knows the region
  nazev: string;
  volicu: number;
  barva: string; // CSS colour
  mandatu: number | null; // the region's fixed seats, null when they go by the votes
}

export interface Strana {
  zkratka: string;
  nazev: string;
  koalice: number;
  barva: string; // the list's own, or one the core told apart from the others
  bezPrahu: boolean; // takes part whatever its share
}

// The name of a file as the data files write it (".\Kraje14.ini") in the core's folder.
export function jmenoSouboru(cesta: string): string {
  return cesta.replace(/^\.[\\/]/, '').replace(/\\/g, '/');
}

// Whether the page ships the file: names in data files go without regard to letter case, as the core takes them.
export function jeDodany(soubory: Soubory, cesta: string): boolean {
  const hledane = jmenoSouboru(cesta).toLocaleLowerCase('cs');
  return [...soubory.keys()].some((nazev) => nazev.toLocaleLowerCase('cs') === hledane);
}

// The party lists shipped: Strany.ini first, then the elections' lists in order.
export function seznamyStran(soubory: Soubory): string[] {
  return [...soubory.keys()].filter((n) => /^Strany.*\.ini$/i.test(n)).sort((a, b) => a.length - b.length || (a < b ? -1 : 1));
}

// The elections shipped as situations VolbyRRRR.trk, in order.
export function dodaneVolby(soubory: Soubory): number[] {
  return [...soubory.keys()]
    .map((n) => /^Volby(\d{4})\.trk$/i.exec(n))
    .filter((m): m is RegExpExecArray => m !== null)
    .map((m) => Number(m[1]))
    .sort((a, b) => a - b);
}
