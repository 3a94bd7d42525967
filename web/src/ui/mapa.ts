// The map of the division in force: one SVG path per region, a click selects the region, and
// after a computation every region wears the colour of the list that won most seats in it.

import { svg } from './dom';

export interface DataMapy {
  sirka: number;
  vyska: number;
  regiony: Record<string, string>; // path of each region, by its section name
}

export interface RegionMapy {
  kod: string;
  nazev: string;
  barva: string; // fill
  popis: string; // what the region's tooltip says
}

export function nakresliMapu(data: DataMapy, regiony: RegionMapy[], vybrany: number, vyber: (zaznam: number) => void): SVGElement {
  const okraj = 4;
  const mapa = svg('svg', {
    viewBox: `${-okraj} ${-okraj} ${data.sirka + 2 * okraj} ${data.vyska + 2 * okraj}`,
    role: 'group',
    'aria-label': 'Mapa volebních krajů',
    class: 'mapa',
  });
  regiony.forEach((r, i) => {
    const d = data.regiony[r.kod];
    if (!d) return;
    const cesta = svg('path', { d, fill: r.barva, class: i + 1 === vybrany ? 'vybrany' : undefined, 'data-kod': r.kod }, svg('title', {}, r.popis));
    cesta.addEventListener('click', () => vyber(i + 1));
    mapa.append(cesta);
  });
  // The selected region's border on top of its neighbours'.
  const vybranaCesta = mapa.querySelector('.vybrany');
  if (vybranaCesta) mapa.append(vybranaCesta);
  return mapa;
}
