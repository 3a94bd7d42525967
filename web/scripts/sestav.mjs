// Builds the static page into dist/: the bundled TypeScript (page, its workers, service
// worker), the HTML and CSS, the maps, the shipped data files in one JSON, and the core from
// the WebAssembly build. Any static host can serve dist/ as it is.
//
//   node scripts/sestav.mjs [--jadro DIR]   (DIR: the core's tarnik.mjs with its files; ../build-wasm)
import { build } from 'esbuild';
import { createHash } from 'node:crypto';
import { cpSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const WEB = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const KOREN = resolve(WEB, '..');
const CIL = join(WEB, 'dist');
const argJadra = process.argv.indexOf('--jadro');
const JADRO = resolve(argJadra > 0 ? process.argv[argJadra + 1] : process.env.TARNIK_JADRO ?? join(KOREN, 'build-wasm'));

if (!existsSync(join(JADRO, 'tarnik.mjs'))) {
  console.error(`Chybí jádro ve WebAssembly: ${join(JADRO, 'tarnik.mjs')} (sestaví ho scripts/wasm).`);
  process.exit(2);
}

rmSync(CIL, { recursive: true, force: true });
mkdirSync(join(CIL, 'data'), { recursive: true });

const spolecne = { bundle: true, format: 'esm', target: 'es2022', minify: true, legalComments: 'none', logLevel: 'warning' };
await build({ ...spolecne, entryPoints: { app: join(WEB, 'src/main.ts'), pracovnik: join(WEB, 'src/simulace/pracovnik.ts'), 'pracovnik-postupu': join(WEB, 'src/postup/pracovnik.ts') }, outdir: CIL });

cpSync(join(WEB, 'index.html'), join(CIL, 'index.html'));
cpSync(join(WEB, 'src/styl.css'), join(CIL, 'styl.css'));
cpSync(join(WEB, 'public'), CIL, { recursive: true });
mkdirSync(join(CIL, 'jadro'));
for (const nazev of readdirSync(JADRO)) if (/^tarnik.*\.(mjs|wasm)$/.test(nazev)) cpSync(join(JADRO, nazev), join(CIL, 'jadro', nazev));

// The data files the core reads: the catalogue of divisions, region files, party lists and
// situations. The bitmap maps are the desktop's; the page draws its own.
const data = {};
for (const nazev of readdirSync(join(KOREN, 'data')).sort())
  if (/\.(ini|trk)$/i.test(nazev)) data[nazev] = readFileSync(join(KOREN, 'data', nazev)).toString('base64');
writeFileSync(join(CIL, 'data', 'soubory.json'), JSON.stringify(data));

// The service worker caches every file of this build; their hash names the cache.
function soubory(slozka) {
  return readdirSync(slozka).flatMap((n) => (statSync(join(slozka, n)).isDirectory() ? soubory(join(slozka, n)) : [join(slozka, n)]));
}
const vse = soubory(CIL).map((s) => relative(CIL, s).split('\\').join('/')).sort();
const hash = createHash('sha256');
for (const s of vse) hash.update(s).update(readFileSync(join(CIL, s)));
await build({
  ...spolecne,
  entryPoints: { sw: join(WEB, 'src/sw.ts') },
  outdir: CIL,
  format: 'iife',
  define: { SOUBORY_STRANKY: JSON.stringify(['./', ...vse]), VERZE_STRANKY: JSON.stringify(hash.digest('hex').slice(0, 16)) },
});
console.log(`Stránka je v ${relative(process.cwd(), CIL) || '.'}: ${vse.length + 1} souborů.`);
