// The scenario in the address's fragment, so that a link opens the same result: a shipped
// election by its year or by its law abroad, or the situation itself (deflated, base64url), with
// the method and the seed of the tie-breaks.

export interface Nastaveni {
  poslancu: string;
  minStrany: number;
  minKoalice: number;
  prahVKraji: boolean;
}

export interface Scenar {
  volby?: number; // a shipped election, unchanged
  zeme?: string; // the law abroad whose shipped election it is, unchanged
  situace?: Uint8Array;
  metoda: number;
  seminko: number;
  nastaveni?: Nastaveni;
}

async function proud(bajty: Uint8Array, transformace: CompressionStream | DecompressionStream): Promise<Uint8Array> {
  const vystup = new Blob([bajty as BlobPart]).stream().pipeThrough(transformace);
  return new Uint8Array(await new Response(vystup).arrayBuffer());
}

function base64url(bajty: Uint8Array): string {
  let text = '';
  for (const b of bajty) text += String.fromCharCode(b);
  return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function zBase64url(text: string): Uint8Array {
  const binarni = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binarni, (c) => c.charCodeAt(0));
}

export async function zakoduj(s: Scenar): Promise<string> {
  const casti = [`m=${s.metoda}`, `s=${s.seminko}`];
  if (s.nastaveni) {
    casti.push(`n=${encodeURIComponent(s.nastaveni.poslancu)}`, `ps=${s.nastaveni.minStrany}`, `pk=${s.nastaveni.minKoalice}`);
    if (s.nastaveni.prahVKraji) casti.push('pv=1');
  }
  if (s.volby !== undefined) casti.unshift(`v=${s.volby}`);
  else if (s.zeme !== undefined) casti.unshift(`z=${encodeURIComponent(s.zeme)}`);
  else if (s.situace) casti.unshift(`t=${base64url(await proud(s.situace, new CompressionStream('deflate-raw')))}`);
  return '#' + casti.join('&');
}

// null when the fragment holds no scenario or a damaged one.
export async function dekoduj(fragment: string): Promise<Scenar | null> {
  const parametry = new URLSearchParams(fragment.replace(/^#/, ''));
  const metoda = Number(parametry.get('m') ?? 'NaN'), seminko = Number(parametry.get('s') ?? 'NaN');
  if (!Number.isInteger(metoda) || !Number.isInteger(seminko) || seminko < 0) return null;
  const volby = parametry.get('v'), zeme = parametry.get('z'), text = parametry.get('t');
  const poslancu = parametry.get('n'), minStrany = Number(parametry.get('ps')), minKoalice = Number(parametry.get('pk'));
  const prahVKraji = parametry.get('pv') === '1';
  const nastaveni = poslancu !== null && Number.isInteger(minStrany) && Number.isInteger(minKoalice) ? { poslancu, minStrany, minKoalice, prahVKraji } : undefined;
  try {
    if (volby !== null && /^\d{4}$/.test(volby)) return { volby: Number(volby), metoda, seminko, nastaveni };
    if (zeme !== null && zeme !== '') return { zeme, metoda, seminko, nastaveni };
    if (text !== null) return { situace: await proud(zBase64url(text), new DecompressionStream('deflate-raw')), metoda, seminko, nastaveni };
  } catch {
    return null;
  }
  return null;
}
