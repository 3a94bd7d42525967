// The distribution of one party's seats over the runs of a simulation, as bars.

import { el, svg } from './dom';

// The core's blocks count, per party, the runs that gave it 0, 1, … seats; added up here for the chart.
export function rozdeleniMandatu(bloky: string[], pocetStran: number): number[][] {
  const soucet: number[] = [];
  for (const blok of bloky) {
    const mandaty = (JSON.parse(blok) as { mandaty?: number[] }).mandaty ?? [];
    mandaty.forEach((n, i) => (soucet[i] = (soucet[i] ?? 0) + n));
  }
  const naStranu = pocetStran > 0 ? soucet.length / pocetStran : 0;
  return Array.from({ length: pocetStran }, (_, p) => soucet.slice(p * naStranu, (p + 1) * naStranu));
}

export function nakresliHistogram(pocty: number[], zkratka: string, barva: string): HTMLElement {
  const nenulove = pocty.map((n, m) => (n > 0 ? m : -1)).filter((m) => m >= 0);
  if (!nenulove.length) return el('p', { class: 'poznamka' }, 'Žádné běhy.');
  const od = nenulove[0], po = nenulove[nenulove.length - 1];
  const behu = pocty.reduce((a, b) => a + b, 0);
  const nejvic = Math.max(...pocty);
  const sirka = 600, vyska = 180, dole = 22, sloupcu = po - od + 1, krok = sirka / sloupcu;
  const graf = svg('svg', { viewBox: `0 0 ${sirka} ${vyska + dole}`, class: 'histogram', role: 'img', 'aria-label': `Rozdělení mandátů strany ${zkratka} v ${behu} bězích: od ${od} do ${po}` });
  const popisek = Math.max(1, Math.ceil(sloupcu / 15));
  for (let m = od; m <= po; ++m) {
    const h = (pocty[m] / nejvic) * vyska;
    const x = (m - od) * krok;
    graf.append(svg('rect', { x: (x + krok * 0.08).toFixed(1), y: (vyska - h).toFixed(1), width: (krok * 0.84).toFixed(1), height: h.toFixed(1), fill: barva }, svg('title', {}, `${m} mandátů: ${((100 * pocty[m]) / behu).toFixed(1).replace('.', ',')} % běhů`)));
    if ((m - od) % popisek === 0) graf.append(svg('text', { x: (x + krok / 2).toFixed(1), y: vyska + 16, 'text-anchor': 'middle', class: 'osa' }, String(m)));
  }
  return el('figure', { class: 'obal-histogramu' }, graf, el('figcaption', {}, `Mandáty strany ${zkratka} v ${behu.toLocaleString('cs')} bězích`));
}
