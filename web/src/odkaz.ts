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

// A link that cannot be opened as it stands, with the reason told to the user.
export interface PoskozenyOdkaz {
  duvod: string;
}

// The largest situation a link may carry: the shipped ones are under 10 kB, a division of 127 regions
// with 128 parties about 300 kB. A link that inflates beyond it is refused before it is inflated.
export const MAX_SITUACE = 1024 * 1024;
export const MAX_SEMINKO = 0xffffffff;
// The seat text goes into the situation file: a line break there would start sections of its own.
const POSLANCU = /^[^\x00-\x1f\x7f]{0,16}$/;

async function zabal(bajty: Uint8Array): Promise<Uint8Array> {
  const vystup = new Blob([bajty as BlobPart]).stream().pipeThrough(new CompressionStream('deflate-raw'));
  return new Uint8Array(await new Response(vystup).arrayBuffer());
}

// Inflates at most `limit` bytes; null when there would be more.
async function rozbal(bajty: Uint8Array, limit: number): Promise<Uint8Array | null> {
  const ctecka = new Blob([bajty as BlobPart]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  const casti: Uint8Array[] = [];
  let delka = 0;
  for (;;) {
    const { done, value } = await ctecka.read();
    if (done) break;
    delka += value.length;
    if (delka > limit) {
      await ctecka.cancel();
      return null;
    }
    casti.push(value);
  }
  const vysledek = new Uint8Array(delka);
  let kde = 0;
  for (const c of casti) {
    vysledek.set(c, kde);
    kde += c.length;
  }
  return vysledek;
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
  else if (s.situace) casti.unshift(`t=${base64url(await zabal(s.situace))}`);
  return '#' + casti.join('&');
}

function celeNezaporne(text: string | null): number | null {
  return text !== null && /^\d{1,10}$/.test(text) ? Number(text) : null;
}

// null when the fragment is empty; what is wrong when it holds no scenario that can be opened. The
// method, the election and the law are checked against what the page offers by its caller.
export async function dekoduj(fragment: string): Promise<Scenar | PoskozenyOdkaz | null> {
  const text = fragment.replace(/^#/, '');
  if (text === '') return null;
  const parametry = new URLSearchParams(text);
  const metoda = celeNezaporne(parametry.get('m')), seminko = celeNezaporne(parametry.get('s'));
  if (metoda === null) return { duvod: 'neuvádí sčítací metodu.' };
  if (seminko === null || seminko > MAX_SEMINKO) return { duvod: `semínko losování musí být celé číslo od 0 do ${MAX_SEMINKO}.` };
  let nastaveni: Nastaveni | undefined;
  const poslancu = parametry.get('n');
  if (poslancu !== null) {
    const minStrany = celeNezaporne(parametry.get('ps')), minKoalice = celeNezaporne(parametry.get('pk'));
    if (!POSLANCU.test(poslancu)) return { duvod: 'počet poslanců v něm obsahuje nedovolené znaky.' };
    if (minStrany === null || minKoalice === null) return { duvod: 'neuvádí minima pro strany a koalice.' };
    nastaveni = { poslancu, minStrany, minKoalice, prahVKraji: parametry.get('pv') === '1' };
  }
  const volby = parametry.get('v'), zeme = parametry.get('z'), situace = parametry.get('t');
  if (volby !== null) return /^\d{4}$/.test(volby) ? { volby: Number(volby), metoda, seminko, nastaveni } : { duvod: `volby „${volby}“ nejsou mezi dodanými.` };
  if (zeme !== null && zeme !== '') return { zeme, metoda, seminko, nastaveni };
  if (situace === null) return { duvod: 'neuvádí volby ani situaci.' };
  let bajty: Uint8Array | null;
  try {
    bajty = await rozbal(zBase64url(situace), MAX_SITUACE);
  } catch {
    return { duvod: 'situace v něm je useknutá nebo poškozená.' };
  }
  if (!bajty) return { duvod: `situace v něm by po rozbalení měla přes ${MAX_SITUACE / 1024 / 1024} MB; tak velkou stránka neotevře.` };
  return { situace: bajty, metoda, seminko, nastaveni };
}

export function jePoskozeny(s: Scenar | PoskozenyOdkaz): s is PoskozenyOdkaz {
  return 'duvod' in s;
}
