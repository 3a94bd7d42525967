// Building the page's elements in a few words.

type Potomek = Node | string | null | undefined | false;

export function el<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  vlastnosti: Record<string, string | number | boolean | undefined> = {},
  ...potomci: Potomek[]
): HTMLElementTagNameMap[K] {
  const prvek = document.createElement(tag);
  nastav(prvek, vlastnosti);
  for (const p of potomci) if (p !== null && p !== undefined && p !== false) prvek.append(p);
  return prvek;
}

const SVG = 'http://www.w3.org/2000/svg';

export function svg(tag: string, vlastnosti: Record<string, string | number | boolean | undefined> = {}, ...potomci: Potomek[]): SVGElement {
  const prvek = document.createElementNS(SVG, tag) as SVGElement;
  nastav(prvek, vlastnosti);
  for (const p of potomci) if (p !== null && p !== undefined && p !== false) prvek.append(p);
  return prvek;
}

function nastav(prvek: Element, vlastnosti: Record<string, string | number | boolean | undefined>): void {
  for (const [nazev, hodnota] of Object.entries(vlastnosti)) {
    if (hodnota === undefined || hodnota === false) continue;
    prvek.setAttribute(nazev, hodnota === true ? '' : String(hodnota));
  }
}

// Shares and seat percentages as the window shows them: two decimals after a comma.
export function procenta(hodnota: number): string {
  return hodnota.toFixed(2).replace('.', ',');
}

export function stahni(nazev: string, obsah: BlobPart, typ: string): void {
  const url = URL.createObjectURL(new Blob([obsah], { type: typ }));
  const odkaz = el('a', { href: url, download: nazev });
  document.body.append(odkaz);
  odkaz.click();
  odkaz.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

// A table that may be wider or taller than its place scrolls in a box the keyboard can reach.
export function posuvnik(tabulka: HTMLElement, popis: string): HTMLElement {
  return el('div', { class: 'posuvnik', tabindex: 0, role: 'region', 'aria-label': popis }, tabulka);
}
