// A situation (*.trk) is the page's state: the very bytes the desktop program saves and opens. The
// page writes the few keys its controls own; the core reads it for display (Pracoviste.prehled),
// stores typed numbers into it and computes from it.

import { doCp1250, zCp1250 } from './cp1250';
import { Ini } from './ini';

const ROZDELENI = 'Rozdeleni';
const PRAH_V_KRAJI = 'PrahVKraji';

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

// A UTF-8 byte-order mark, which the core skips: the page drops it, so that its own writes find the
// file's first section.
const BOM = [0xef, 0xbb, 0xbf];

export class Situace {
  private ini: Ini;

  readonly bajty: Uint8Array;

  constructor(bajty: Uint8Array) {
    this.bajty = BOM.every((b, i) => bajty[i] === b) ? bajty.subarray(BOM.length) : bajty;
    this.ini = new Ini(zCp1250(this.bajty));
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

  // The same situation with the keys of [Rozdeleni] given changed; null when a text cannot be
  // written in Windows-1250, or holds a control character (a line break would start a section).
  sNastavenim(zmeny: { poslancu?: string; minStrany?: number; minKoalice?: number; prahVKraji?: boolean; strany?: string }): Situace | null {
    if ([zmeny.poslancu, zmeny.strany].some((t) => t !== undefined && /[\x00-\x1f\x7f]/.test(t))) return null;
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
