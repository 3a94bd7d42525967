// The data files the page works with: what the program ships (the divisions, region files, party
// lists and the elections), read for display. The core reads the same bytes itself.

import { zCp1250 } from './cp1250';
import { celeCislo, Ini } from './ini';

export type Soubory = Map<string, Uint8Array>;

export interface Rozdeleni {
  nazev: string;
  soubor: string; // the region file as Rozdel.ini names it
  mapa: boolean; // the catalogue names a map of it (the page draws its own from the same regions)
}

export interface Region {
  kod: string; // the section name, by which the map knows the region
  nazev: string;
  volicu: number;
  barva: string | null; // CSS colour
  mandatu: number | null; // the region's fixed seats, null when they go by the votes
}

export interface Strana {
  zkratka: string;
  nazev: string;
  koalice: number;
  barva: string | null;
  bezPrahu: boolean; // takes part whatever its share
}

// The name of a file as the data files write it (".\Kraje14.ini") in the core's folder.
export function jmenoSouboru(cesta: string): string {
  return cesta.replace(/^\.[\\/]/, '').replace(/\\/g, '/');
}

// Names in data files are looked up without regard to letter case, as the core does.
export function najdiSoubor(soubory: Soubory, cesta: string): Uint8Array | undefined {
  const hledane = jmenoSouboru(cesta).toLocaleLowerCase('cs');
  for (const [nazev, bajty] of soubory) if (nazev.toLocaleLowerCase('cs') === hledane) return bajty;
  return undefined;
}

function iniSouboru(soubory: Soubory, cesta: string): Ini | undefined {
  const bajty = najdiSoubor(soubory, cesta);
  return bajty ? new Ini(zCp1250(bajty)) : undefined;
}

// 0x00BBGGRR, as Windows writes a colour.
export function barvaWindows(text: string | undefined): string | null {
  if (text === undefined) return null;
  const cislo = Number(text.trim());
  if (!Number.isInteger(cislo) || cislo < 0) return null;
  const r = cislo & 0xff, g = (cislo >> 8) & 0xff, b = (cislo >> 16) & 0xff;
  return `#${[r, g, b].map((c) => c.toString(16).padStart(2, '0')).join('')}`;
}

export function nactiRozdeleni(soubory: Soubory): Rozdeleni[] {
  const ini = iniSouboru(soubory, 'Rozdel.ini');
  if (!ini) return [];
  return ini.sekce().map((nazev) => ({ nazev, soubor: ini.cti(nazev, 'Soubor') ?? '', mapa: (ini.cti(nazev, 'Mapa') ?? '') !== '' }));
}

export function nactiRegiony(soubory: Soubory, soubor: string): Region[] {
  const ini = iniSouboru(soubory, soubor);
  if (!ini) return [];
  return ini.sekce().map((kod) => ({
    kod,
    nazev: ini.cti(kod, 'Nazev') ?? kod,
    volicu: Number(ini.cti(kod, 'Volicu') ?? 0),
    barva: barvaWindows(ini.cti(kod, 'Barva')),
    mandatu: celeCislo(ini.cti(kod, 'Mandatu')),
  }));
}

// The seats of a division whose every region has fixed seats; null when they go by the votes. (The
// core refuses a division where only some regions have them.)
export function pevneMandaty(regiony: Region[]): number | null {
  if (!regiony.length || regiony.some((r) => r.mandatu === null)) return null;
  return regiony.reduce((soucet, r) => soucet + (r.mandatu ?? 0), 0);
}

export function nactiStrany(soubory: Soubory, soubor: string): Strana[] {
  const ini = iniSouboru(soubory, soubor);
  if (!ini) return [];
  return ini.sekce().map((zkratka) => ({
    zkratka,
    nazev: ini.cti(zkratka, 'Nazev') ?? zkratka,
    koalice: Number(ini.cti(zkratka, 'Koalice') ?? 0) || 0,
    barva: barvaWindows(ini.cti(zkratka, 'Barva')),
    bezPrahu: (celeCislo(ini.cti(zkratka, 'BezPrahu')) ?? 0) !== 0,
  }));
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
