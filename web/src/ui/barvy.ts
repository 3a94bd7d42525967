// Colours of the parties: the party list's own, else a palette of twelve distinct soft colours
// by the party's position, as the desktop program's charts take them.

import type { Strana } from '../data';

const PALETA = [
  '#4e79a7', '#f28e2b', '#e15759', '#76b7b2', '#59a14f', '#edc948',
  '#b07aa1', '#ff9da7', '#9c755f', '#bab0ac', '#1f77b4', '#9467bd',
];

export function barvaStrany(strany: Strana[], index: number): string {
  return strany[index]?.barva ?? PALETA[index % PALETA.length];
}

// Black or white, whichever reads better on `pozadi`.
export function textNaBarve(pozadi: string): string {
  const c = parseInt(pozadi.slice(1), 16);
  const lin = (s: number) => {
    const u = s / 255;
    return u <= 0.04045 ? u / 12.92 : ((u + 0.055) / 1.055) ** 2.4;
  };
  const jas = 0.2126 * lin((c >> 16) & 255) + 0.7152 * lin((c >> 8) & 255) + 0.0722 * lin(c & 255);
  return jas > 0.179 ? '#000000' : '#ffffff';
}
