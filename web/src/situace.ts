// A situation (*.trk) is the page's state: the very bytes the desktop program saves and opens. The
// page reads it to show the entered values and writes the few keys its controls own; the core
// stores typed numbers into it and computes from it.

import { doCp1250, zCp1250 } from './cp1250';
import { celeCislo, Ini } from './ini';

const ROZDELENI = 'Rozdeleni';
const PRAH_V_KRAJI = 'PrahVKraji';
// What the core takes for a key the file lacks.
export const VYCHOZI_UCAST = 71.5;

export interface ZaznamSituace {
  ucast: number;
  procenta: (number | null)[]; // null: not entered
}

export interface PrehledSituace {
  rozdeleni: string;
  poslancu: string;
  minStrany: number; // positions in the threshold lists
  minKoalice: number;
  prahVKraji: boolean; // the thresholds apply in each region
  strany: string; // the party list as the file names it
  zaznamy: ZaznamSituace[]; // 0: the whole country, then the regions
}

// Situation files write numbers with a decimal comma.
function cislo(text: string | undefined): number | undefined {
  if (text === undefined) return undefined;
  const t = text.trim().replace(',', '.');
  if (!/^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(t)) return undefined;
  return Number(t);
}

export class Situace {
  private ini: Ini;

  constructor(readonly bajty: Uint8Array) {
    this.ini = new Ini(zCp1250(bajty));
  }

  static nova(rozdeleni: string, strany: string, poslancu: string, minStrany: number, minKoalice: number): Situace | null {
    const radky = [
      `[${ROZDELENI}]`,
      `Nazev=${rozdeleni}`,
      `Poslancu=${poslancu}`,
      `MinStrany=${minStrany}`,
      `MinKoalice=${minKoalice}`,
      `Strany=${strany}`,
    ];
    const bajty = doCp1250(radky.map((r) => r + '\r\n').join(''));
    return bajty ? new Situace(bajty) : null;
  }

  prehled(pocetZaznamu: number, pocetStran: number): PrehledSituace {
    const i = this.ini;
    const zaznamy: ZaznamSituace[] = [];
    for (let n = 0; n < pocetZaznamu; ++n) {
      const procenta: (number | null)[] = [];
      for (let p = 0; p < pocetStran; ++p) {
        const h = cislo(i.cti(String(n), String(p)));
        procenta.push(h === undefined || h < 0 ? null : h);
      }
      zaznamy.push({ ucast: cislo(i.cti(String(n), 'Ucast')) ?? VYCHOZI_UCAST, procenta });
    }
    return {
      rozdeleni: i.cti(ROZDELENI, 'Nazev') ?? '',
      poslancu: i.cti(ROZDELENI, 'Poslancu') ?? '200',
      minStrany: Math.trunc(cislo(i.cti(ROZDELENI, 'MinStrany')) ?? 2),
      minKoalice: Math.trunc(cislo(i.cti(ROZDELENI, 'MinKoalice')) ?? 3),
      prahVKraji: (celeCislo(i.cti(ROZDELENI, PRAH_V_KRAJI)) ?? 0) !== 0,
      strany: i.cti(ROZDELENI, 'Strany') ?? '',
      zaznamy,
    };
  }

  // The same situation with the keys of [Rozdeleni] given changed; null when a text cannot be
  // written in Windows-1250.
  sNastavenim(zmeny: { poslancu?: string; minStrany?: number; minKoalice?: number; prahVKraji?: boolean; strany?: string }): Situace | null {
    const ini = new Ini(this.ini.text());
    if (zmeny.strany !== undefined) ini.zapis(ROZDELENI, 'Strany', zmeny.strany);
    if (zmeny.poslancu !== undefined) ini.zapis(ROZDELENI, 'Poslancu', zmeny.poslancu);
    if (zmeny.minStrany !== undefined) ini.zapis(ROZDELENI, 'MinStrany', String(zmeny.minStrany));
    if (zmeny.minKoalice !== undefined) ini.zapis(ROZDELENI, 'MinKoalice', String(zmeny.minKoalice));
    // A file that never had the key keeps meaning what it meant without it, as the desktop saves it.
    if (zmeny.prahVKraji !== undefined && (zmeny.prahVKraji || ini.cti(ROZDELENI, PRAH_V_KRAJI) !== undefined))
      ini.zapis(ROZDELENI, PRAH_V_KRAJI, zmeny.prahVKraji ? '1' : '0');
    const bajty = doCp1250(ini.text());
    return bajty ? new Situace(bajty) : null;
  }

  // „Nové volby“: no share entered anywhere; turnouts stay.
  bezProcent(pocetZaznamu: number, pocetStran: number): Situace {
    const ini = new Ini(this.ini.text());
    for (let n = 0; n < pocetZaznamu; ++n)
      for (let p = 0; p < pocetStran; ++p)
        if (ini.cti(String(n), String(p)) !== undefined) ini.zapis(String(n), String(p), '-1');
    return new Situace(doCp1250(ini.text()) ?? this.bajty);
  }
}
