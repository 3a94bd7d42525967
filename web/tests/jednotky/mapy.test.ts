import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
// @ts-expect-error the generator is a plain Node script without types
import { generujMapy } from '../../scripts/generuj-mapy.mjs';

const WEB = resolve(process.env.TARNIK_WEB ?? process.cwd());
const KOREN = resolve(WEB, '..');
const GEO = join(process.env.TARNIK_VEREJNA_DATA ?? resolve(KOREN, '..', 'shared', 'data'), 'geo', 'okresy_lo.geojson');

function sekceSouboru(soubor: string): string[] {
  const text = new TextDecoder('windows-1250').decode(readFileSync(join(KOREN, 'data', soubor)));
  return [...text.matchAll(/^\[([^\]]*)\]/gm)].map((m) => m[1]);
}

test('every region of every shipped division has its shape, under the name its region file gives it', () => {
  const mapy = readdirSync(join(WEB, 'public', 'mapy'));
  assert.deepEqual(mapy.sort(), ['Kraje14.json', 'Kraje1996.json', 'Okresy77.json', 'RegionySoudrznosti.json', 'Republika.json']);
  for (const soubor of mapy) {
    const mapa = JSON.parse(readFileSync(join(WEB, 'public', 'mapy', soubor), 'utf8'));
    assert.deepEqual(Object.keys(mapa.regiony).sort(), sekceSouboru(soubor.replace('.json', '.ini')).sort(), soubor);
    for (const d of Object.values(mapa.regiony) as string[]) assert.ok(/^(M\d+ \d+[hvl0-9 -]+z)+$/.test(d), soubor);
  }
});

test('the committed maps are what the generator draws from the public boundaries', { skip: !existsSync(GEO) && 'public data not found' }, () => {
  const mapy = generujMapy(JSON.parse(readFileSync(GEO, 'utf8')));
  for (const [soubor, mapa] of Object.entries(mapy))
    assert.equal(readFileSync(join(WEB, 'public', 'mapy', `${soubor}.json`), 'utf8'), JSON.stringify(mapa) + '\n', soubor);
  // Joined along their borders, the regions of every division cover the same country: the whole
  // republic is one outline whose area equals the sum of the regions' areas.
  const plocha = (d: string) => {
    let soucet = 0;
    for (const kruh of d.split('z').filter(Boolean)) {
      const body: [number, number][] = [];
      let x = 0, y = 0;
      for (const [, prikaz, cisla] of kruh.matchAll(/([MhvlM])([^a-zA-Z]*)/g)) {
        const c = (cisla.match(/-?\d+/g) ?? []).map(Number);
        if (prikaz === 'M') [x, y] = c;
        else if (prikaz === 'h') for (const dx of c) x += dx, body.push([x, y]);
        else if (prikaz === 'v') for (const dy of c) y += dy, body.push([x, y]);
        else for (let i = 0; i < c.length; i += 2) x += c[i], y += c[i + 1], body.push([x, y]);
        if (prikaz === 'M') body.push([x, y]);
      }
      for (let i = 0; i < body.length; ++i) {
        const [a, b] = [body[i], body[(i + 1) % body.length]];
        soucet += a[0] * b[1] - b[0] * a[1];
      }
    }
    return soucet / 2;
  };
  const republika = Math.abs(plocha(mapy.Republika.regiony.CZ));
  for (const [soubor, mapa] of Object.entries(mapy) as [string, { regiony: Record<string, string> }][]) {
    const soucet = Object.values(mapa.regiony).reduce((a, d) => a + plocha(d), 0);
    assert.ok(Math.abs(Math.abs(soucet) - republika) < 1e-9 * republika, `${soubor}: ${soucet} vs ${republika}`);
  }
});
