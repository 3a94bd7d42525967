// INI text as the data files and situations hold it: section and key names without regard to
// letter case, blanks around names and values dropped, one pair of quotes around a value dropped;
// the first of repeated sections and keys counts. Changing a value keeps every other line as it was.

const KONEC_RADKU = /\r\n|\n|\r/;

interface Radek {
  text: string;
  sekce: string; // folded name of the section the line belongs to
}

// Folding by the Czech locale is slow, and a file repeats its few names over and over. The names
// kept are bounded: a file of junk must not fill the memory for good.
const slozene = new Map<string, string>();
export const MAX_SLOZENYCH = 10_000;

function slozeny(nazev: string): string {
  let s = slozene.get(nazev);
  if (s !== undefined) return s;
  if (slozene.size >= MAX_SLOZENYCH) slozene.clear();
  slozene.set(nazev, (s = nazev.trim().toLocaleLowerCase('cs')));
  return s;
}

// How many folded names are kept, for the tests.
export function pocetSlozenych(): number {
  return slozene.size;
}

function bezUvozovek(hodnota: string): string {
  const h = hodnota.trim();
  if (h.length >= 2 && (h[0] === '"' || h[0] === "'") && h[h.length - 1] === h[0]) return h.slice(1, -1);
  return h;
}

function hlavicka(radek: string): string | null {
  const r = radek.trim();
  if (!r.startsWith('[')) return null;
  const konec = r.indexOf(']');
  return r.slice(1, konec < 0 ? undefined : konec).trim();
}

// Where the first header of each section stands and, in that block, the first line of each key.
interface Rejstrik {
  hlavicky: Map<string, number>;
  klice: Map<string, Map<string, number>>;
}

export class Ini {
  private radky: Radek[] = [];
  private konec: string;
  // Built on the first lookup and again after a line is added: a situation is read key by key.
  private rejstrik: Rejstrik | null = null;

  constructor(text: string) {
    const shoda = KONEC_RADKU.exec(text);
    this.konec = shoda ? shoda[0] : '\r\n';
    let sekce = '';
    const radky = text.split(KONEC_RADKU);
    if (radky.length && radky[radky.length - 1] === '') radky.pop();
    for (const r of radky) {
      const h = hlavicka(r);
      if (h !== null) sekce = slozeny(h);
      this.radky.push({ text: r, sekce: h !== null ? `[${sekce}` : sekce });
    }
  }

  // The sections in file order, each name once, as written.
  sekce(): string[] {
    const videne = new Set<string>();
    const vysledek: string[] = [];
    for (const r of this.radky) {
      const h = hlavicka(r.text);
      if (h === null || videne.has(slozeny(h))) continue;
      videne.add(slozeny(h));
      vysledek.push(h);
    }
    return vysledek;
  }

  private najdi(sekce: string, klic: string): number {
    return this.rejstrikRadku().klice.get(slozeny(sekce))?.get(slozeny(klic)) ?? -1;
  }

  private rejstrikRadku(): Rejstrik {
    if (this.rejstrik) return this.rejstrik;
    const hlavicky = new Map<string, number>(), klice = new Map<string, Map<string, number>>();
    let blok: Map<string, number> | null = null;
    this.radky.forEach((r, i) => {
      if (r.sekce.startsWith('[')) {
        const s = r.sekce.slice(1);
        blok = hlavicky.has(s) ? null : new Map();
        if (blok) {
          hlavicky.set(s, i);
          klice.set(s, blok);
        }
        return;
      }
      const rovnitko = r.text.indexOf('=');
      if (!blok || rovnitko < 0) return;
      const k = slozeny(r.text.slice(0, rovnitko));
      if (!blok.has(k)) blok.set(k, i);
    });
    return (this.rejstrik = { hlavicky, klice });
  }

  cti(sekce: string, klic: string): string | undefined {
    const i = this.najdi(sekce, klic);
    if (i < 0) return undefined;
    const r = this.radky[i].text;
    return bezUvozovek(r.slice(r.indexOf('=') + 1));
  }

  // A new key goes to the end of its section's lines, a new section to the end of the file.
  zapis(sekce: string, klic: string, hodnota: string): void {
    const radek = `${klic}=${hodnota}`;
    const i = this.najdi(sekce, klic);
    if (i >= 0) {
      this.radky[i].text = radek;
      return;
    }
    const s = slozeny(sekce);
    let hlavicka = this.rejstrikRadku().hlavicky.get(s) ?? -1;
    this.rejstrik = null;
    if (hlavicka < 0) {
      this.radky.push({ text: `[${sekce}]`, sekce: `[${s}` });
      hlavicka = this.radky.length - 1;
    }
    let konec = hlavicka + 1;
    while (konec < this.radky.length && this.radky[konec].sekce === s) ++konec;
    while (konec > hlavicka + 1 && this.radky[konec - 1].text.trim() === '') --konec;
    this.radky.splice(konec, 0, { text: radek, sekce: s });
  }

  text(): string {
    return this.radky.map((r) => r.text + this.konec).join('');
  }
}

// An integer value as the desktop reads one: decimal with an optional sign within 32 bits, or
// hexadecimal after "$", "x" or "0x" up to FFFFFFFF (the top bit gives a negative number); nothing
// may follow. Null for any other text, where the reader takes its default.
export function celeCislo(text: string | undefined): number | null {
  if (text === undefined) return null;
  const t = text.trimStart();
  const desitkove = /^[+-]?\d+$/.exec(t);
  if (desitkove) {
    const n = Number(t);
    return n >= -0x80000000 && n <= 0x7fffffff ? n : null;
  }
  const sestnactkove = /^(?:\$|0?[xX])([0-9a-fA-F]+)$/.exec(t);
  if (!sestnactkove) return null;
  const n = parseInt(sestnactkove[1], 16);
  return n <= 0xffffffff ? n | 0 : null;
}

