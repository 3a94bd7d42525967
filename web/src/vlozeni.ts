// Values pasted from a spreadsheet: a column of numbers, or rows of a party's short name and its
// number. A spreadsheet's cells come as tab-separated lines; a CSV's with semicolons.

export interface VlozenaHodnota {
  strana: number | null; // the party the row names, or null: the next row in order
  text: string;
}

// A spreadsheet in English writes 23.5 and may add a per cent sign; the window takes 23,5.
function jakoVPoli(bunka: string): string {
  const t = bunka.replace(/[\s\u00a0%]/g, '');
  return /^[+-]?\d*\.\d+$|^[+-]?\d+\.$/.test(t) ? t.replace('.', ',') : t;
}

export function rozeberVlozeni(text: string, zkratky: string[]): VlozenaHodnota[] {
  const podleZkratky = new Map(zkratky.map((z, i) => [z.trim().toLocaleLowerCase('cs'), i]));
  const hodnoty: VlozenaHodnota[] = [];
  for (const radek of text.split(/\r\n|\n|\r/)) {
    const bunky = radek.split(/\t|;/).map((b) => b.trim());
    while (bunky.length && bunky[bunky.length - 1] === '') bunky.pop();
    if (!bunky.length) continue;
    const strana = bunky.length > 1 ? (podleZkratky.get(bunky[0].toLocaleLowerCase('cs')) ?? null) : null;
    hodnoty.push({ strana, text: jakoVPoli(bunky[bunky.length - 1]) });
  }
  return hodnoty;
}

// Whether a paste is more than one value for one field.
export function jeTabulka(text: string): boolean {
  return /[\t;\r\n]/.test(text.trim());
}
