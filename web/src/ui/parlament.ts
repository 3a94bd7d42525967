// The parliament as a half circle of dots: rows of increasing radius, each row taking seats in
// proportion to its length, the parties filled from left to right in the order of the list.

import { el, svg } from './dom';

const VNITRNI_POLOMER = 0.4;
const VYPLN_TECKY = 0.84;

interface Sedadlo {
  x: number;
  y: number;
  strana: number;
}

function polomerRady(k: number, rad: number): number {
  return VNITRNI_POLOMER + ((k + 0.5) * (1 - VNITRNI_POLOMER)) / rad;
}

function kapacitaRady(k: number, rad: number): number {
  return Math.floor((Math.PI * polomerRady(k, rad)) / ((1 - VNITRNI_POLOMER) / rad)) + 1;
}

function mandatyRad(mandatu: number, rad: number): number[] {
  let soucet = 0;
  for (let k = 0; k < rad; ++k) soucet += polomerRady(k, rad);
  const pocty: number[] = [];
  const zbytky: [number, number][] = [];
  let rozdano = 0;
  for (let k = 0; k < rad; ++k) {
    const podil = (mandatu * polomerRady(k, rad)) / soucet;
    pocty.push(Math.min(Math.floor(podil), kapacitaRady(k, rad)));
    rozdano += pocty[k];
    zbytky.push([podil - pocty[k], k]);
  }
  zbytky.sort((a, b) => b[0] - a[0] || b[1] - a[1]);
  while (rozdano < mandatu)
    for (const [, k] of zbytky)
      if (rozdano < mandatu && pocty[k] < kapacitaRady(k, rad)) {
        ++pocty[k];
        ++rozdano;
      }
  return pocty;
}

export function rozlozParlament(mandatyStran: number[]): { sedadla: Sedadlo[]; polomer: number } {
  const mandatu = mandatyStran.reduce((a, m) => a + Math.max(m, 0), 0);
  if (mandatu === 0) return { sedadla: [], polomer: 0 };
  let rad = 1;
  for (;; ++rad) {
    let kapacita = 0;
    for (let k = 0; k < rad; ++k) kapacita += kapacitaRady(k, rad);
    if (kapacita >= mandatu) break;
  }
  const pocty = mandatyRad(mandatu, rad);
  const mista: { uhel: number; polomer: number }[] = [];
  for (let k = 0; k < rad; ++k)
    for (let i = 0; i < pocty[k]; ++i)
      mista.push({ uhel: pocty[k] === 1 ? Math.PI / 2 : Math.PI * (1 - i / (pocty[k] - 1)), polomer: polomerRady(k, rad) });
  mista.sort((a, b) => (a.uhel !== b.uhel ? b.uhel - a.uhel : a.polomer - b.polomer));
  const sedadla: Sedadlo[] = [];
  let m = 0;
  mandatyStran.forEach((pocet, strana) => {
    for (let i = 0; i < pocet; ++i, ++m)
      sedadla.push({ x: mista[m].polomer * Math.cos(mista[m].uhel), y: mista[m].polomer * Math.sin(mista[m].uhel), strana });
  });
  return { sedadla, polomer: ((VYPLN_TECKY / 2) * (1 - VNITRNI_POLOMER)) / rad };
}

export function nakresliParlament(
  strany: { zkratka: string; nazev: string; mandaty: number; barva: string }[],
  mandatu: number,
): HTMLElement {
  const { sedadla, polomer } = rozlozParlament(strany.map((s) => s.mandaty));
  const popis = strany.filter((s) => s.mandaty > 0).map((s) => `${s.zkratka} ${s.mandaty}`).join(', ');
  const obrazek = svg('svg', { viewBox: '-1.02 -1.02 2.04 1.06', role: 'img', 'aria-label': `Parlament, ${mandatu} mandátů: ${popis}`, class: 'parlament' });
  for (const s of sedadla)
    obrazek.append(svg('circle', { cx: s.x.toFixed(4), cy: (-s.y).toFixed(4), r: polomer.toFixed(4), fill: strany[s.strana].barva }));
  const vetsina = Math.floor(mandatu / 2) + 1;
  obrazek.append(svg('text', { x: 0, y: -0.05, 'text-anchor': 'middle', class: 'pocet' }, String(mandatu)));
  obrazek.append(svg('text', { x: 0, y: 0.02, 'text-anchor': 'middle', class: 'vetsina' }, `většina ${vetsina}`));
  const legenda = el('ul', { class: 'legenda' });
  for (const s of strany.filter((s) => s.mandaty > 0))
    legenda.append(el('li', {}, el('span', { class: 'tecka', style: `background:${s.barva}`, 'aria-hidden': 'true' }), `${s.zkratka} ${s.mandaty}`));
  return el('figure', { class: 'graf-parlamentu' }, obrazek, legenda);
}
