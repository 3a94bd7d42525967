// A chart saved as the window saves it: SVG, or PNG drawn from the same picture. The page's styles
// of its texts go into the file, so that it looks the same outside the page.

import { el, stahni } from './dom';
import { ukazZpravu } from './zpravy';

const SVG_NS = 'http://www.w3.org/2000/svg';
// The width of the PNG; its height follows the picture's proportions.
const SIRKA_PNG = 1200;

// The picture as a standalone SVG document, its texts styled as on the page.
export function textSvg(obrazek: SVGSVGElement): string {
  const kopie = obrazek.cloneNode(true) as SVGSVGElement;
  kopie.setAttribute('xmlns', SVG_NS);
  const puvodni = obrazek.querySelectorAll('text');
  kopie.querySelectorAll('text').forEach((t, i) => {
    const styl = getComputedStyle(puvodni[i]);
    t.setAttribute('style', `font-family:${styl.fontFamily};font-size:${styl.fontSize};font-weight:${styl.fontWeight};fill:${styl.fill}`);
  });
  kopie.removeAttribute('class');
  return '<?xml version="1.0" encoding="UTF-8"?>\n' + new XMLSerializer().serializeToString(kopie);
}

async function png(obrazek: SVGSVGElement): Promise<Blob> {
  const [, , sirka, vyska] = (obrazek.getAttribute('viewBox') ?? '0 0 1 1').split(/\s+/).map(Number);
  const url = URL.createObjectURL(new Blob([textSvg(obrazek)], { type: 'image/svg+xml' }));
  try {
    const obraz = new Image();
    obraz.src = url;
    await obraz.decode();
    const platno = el('canvas', { width: SIRKA_PNG, height: Math.round((SIRKA_PNG * vyska) / sirka) });
    const kresba = platno.getContext('2d')!;
    kresba.fillStyle = '#ffffff';
    kresba.fillRect(0, 0, platno.width, platno.height);
    kresba.drawImage(obraz, 0, 0, platno.width, platno.height);
    return await new Promise<Blob>((hotovo, chyba) => platno.toBlob((b) => (b ? hotovo(b) : chyba(new Error('PNG'))), 'image/png'));
  } finally {
    URL.revokeObjectURL(url);
  }
}

// Buttons „Uložit SVG“ and „Uložit PNG“ of the chart that `obrazek` gives when clicked.
export function tlacitkaGrafu(nazev: string, popis: string, obrazek: () => SVGSVGElement | null): HTMLElement {
  const uloz = async (format: 'svg' | 'png') => {
    const o = obrazek();
    if (!o) {
      await ukazZpravu('Uložit graf', 'Graf ještě není nakreslen.');
      return;
    }
    if (format === 'svg') stahni(`${nazev}.svg`, textSvg(o), 'image/svg+xml');
    else stahni(`${nazev}.png`, await png(o), 'image/png');
  };
  const svg = el('button', { type: 'button', class: 'ulozit-svg', 'aria-label': `${popis}: uložit SVG` }, 'Uložit SVG');
  const obrazekPng = el('button', { type: 'button', class: 'ulozit-png', 'aria-label': `${popis}: uložit PNG` }, 'Uložit PNG');
  svg.addEventListener('click', () => void uloz('svg'));
  obrazekPng.addEventListener('click', () => void uloz('png'));
  return el('div', { class: 'tlacitka-grafu' }, svg, obrazekPng);
}
