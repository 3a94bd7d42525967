// Draws the maps of the shipped divisions for the page from the public okres boundaries: one SVG
// path per region, keyed by the region's section name in its region file, so that the page finds
// a region's shape by the same name the core knows it by.
//
//   node scripts/generuj-mapy.mjs [GEO_DIR] [OUT_DIR]   (GEO_DIR: $TARNIK_VEREJNA_DATA/geo, ../shared/data/geo)
//
// Regions are okresy joined along their shared borders. The source keeps a border's vertices
// identical on both sides, and every vertex is snapped to the same grid before anything else, so
// a border shared by two okresy of one region cancels out exactly and two regions never leave a
// gap between them.
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const KOREN = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const GEO = process.argv[2] ?? join(process.env.TARNIK_VEREJNA_DATA ?? resolve(KOREN, '..', 'shared', 'data'), 'geo');
const CIL = process.argv[3] ?? join(KOREN, 'web', 'public', 'mapy');

// The region files of the shipped divisions and the okres property that names an okres's region.
const ROZDELENI = [
  { soubor: 'Kraje14', region: (o) => o.kraj_code },
  { soubor: 'Kraje1996', region: (o) => o.old_kraj_code },
  { soubor: 'RegionySoudrznosti', region: (o) => o.nuts2_code },
  { soubor: 'Republika', region: () => 'CZ' },
  { soubor: 'Okresy77', region: (o) => o.code },
];

// The country spans this many units of the drawing; a unit is about half a kilometre, finer than
// a phone draws the map and coarse enough to keep the paths small.
const SIRKA = 1000;
const ROVNOBEZKA = (49.8 * Math.PI) / 180;

function polygonyOkresu(okres) {
  const g = okres.geometry;
  return g.type === 'Polygon' ? [g.coordinates] : g.coordinates;
}

export function generujMapy(geojson) {
  const okresy = geojson.features;
  let minX = Infinity, maxX = -Infinity, minY = Infinity, maxY = -Infinity;
  for (const okres of okresy)
    for (const polygon of polygonyOkresu(okres))
      for (const kruh of polygon)
        for (const [lon, lat] of kruh) {
          const x = lon * Math.cos(ROVNOBEZKA), y = -lat;
          minX = Math.min(minX, x); maxX = Math.max(maxX, x);
          minY = Math.min(minY, y); maxY = Math.max(maxY, y);
        }
  const meritko = SIRKA / (maxX - minX);
  const vyska = Math.ceil((maxY - minY) * meritko);
  const bod = ([lon, lat]) => [
    Math.round((lon * Math.cos(ROVNOBEZKA) - minX) * meritko),
    Math.round((-lat - minY) * meritko),
  ];

  const mapy = {};
  for (const { soubor, region } of ROZDELENI) {
    // The directed edges of every region; an edge met in both directions is an inner border.
    const hranyRegionu = new Map();
    for (const okres of okresy) {
      const kod = region(okres.properties);
      if (!hranyRegionu.has(kod)) hranyRegionu.set(kod, new Map());
      const hrany = hranyRegionu.get(kod);
      for (const polygon of polygonyOkresu(okres))
        for (const kruh of polygon) {
          const body = kruh.map(bod);
          for (let i = 0; i + 1 < body.length; ++i) {
            const a = body[i].join(','), b = body[i + 1].join(',');
            if (a === b) continue;
            const zpet = `${b}>${a}`;
            if (hrany.has(zpet)) {
              const n = hrany.get(zpet) - 1;
              if (n === 0) hrany.delete(zpet);
              else hrany.set(zpet, n);
            } else hrany.set(`${a}>${b}`, (hrany.get(`${a}>${b}`) ?? 0) + 1);
          }
        }
    }
    const regiony = {};
    for (const [kod, hrany] of [...hranyRegionu].sort(([a], [b]) => (a < b ? -1 : 1)))
      regiony[kod] = cesta(kruhy(hrany));
    mapy[soubor] = { sirka: SIRKA, vyska, regiony };
  }
  return mapy;
}

// Chains the outer edges of a region into closed rings.
function kruhy(hrany) {
  const zVrcholu = new Map();
  for (const hrana of hrany.keys()) {
    const [a, b] = hrana.split('>');
    if (!zVrcholu.has(a)) zVrcholu.set(a, []);
    zVrcholu.get(a).push(b);
  }
  const vysledek = [];
  for (const start of [...zVrcholu.keys()].sort()) {
    while (zVrcholu.get(start).length) {
      const kruh = [start];
      let vrchol = start;
      for (;;) {
        const dalsi = zVrcholu.get(vrchol).shift();
        if (dalsi === start) break;
        kruh.push(dalsi);
        vrchol = dalsi;
      }
      vysledek.push(kruh.map((v) => v.split(',').map(Number)));
    }
  }
  return vysledek;
}

// A point on the straight line between its neighbours adds nothing to the shape.
function bezPrimych(kruh) {
  const n = kruh.length;
  return kruh.filter((b, i) => {
    const a = kruh[(i + n - 1) % n], c = kruh[(i + 1) % n];
    return (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]) !== 0;
  });
}

// An SVG path in relative moves: short numbers keep the files small.
function cesta(kruhyRegionu) {
  let text = '';
  for (const kruh of kruhyRegionu.map(bezPrimych)) {
    if (kruh.length < 3) continue;
    text += `M${kruh[0][0]} ${kruh[0][1]}`;
    let predchozi = kruh[0];
    let prikaz = '';
    for (const b of kruh.slice(1)) {
      const dx = b[0] - predchozi[0], dy = b[1] - predchozi[1];
      let cast;
      if (dy === 0) cast = ['h', `${dx}`];
      else if (dx === 0) cast = ['v', `${dy}`];
      else cast = ['l', `${dx}${dy < 0 ? '' : ' '}${dy}`];
      text += (cast[0] === prikaz ? (cast[1].startsWith('-') ? '' : ' ') : cast[0]) + cast[1];
      prikaz = cast[0];
      predchozi = b;
    }
    text += 'z';
  }
  return text;
}

if (process.argv[1]?.endsWith('generuj-mapy.mjs')) {
  const geojson = JSON.parse(readFileSync(join(GEO, 'okresy_lo.geojson'), 'utf8'));
  mkdirSync(CIL, { recursive: true });
  for (const [soubor, mapa] of Object.entries(generujMapy(geojson))) {
    const text = JSON.stringify(mapa) + '\n';
    writeFileSync(join(CIL, `${soubor}.json`), text);
    console.log(`${soubor}.json: ${Object.keys(mapa.regiony).length} regionů, ${text.length} B`);
  }
}
