// Colours on charts; the parties' own come from the core.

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
