// The page's tests: type checking of the page and of the tests, the unit tests in Node, then the
// browser tests in headless Chromium against the built page (scripts/sestav.mjs first).
//
//   node scripts/testy.mjs [--bez-prohlizece]
import { build } from 'esbuild';
import { spawnSync } from 'node:child_process';
import { mkdirSync, readdirSync, rmSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const WEB = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const TSC = join(WEB, 'node_modules', 'typescript', 'bin', 'tsc');

function spust(prikaz, argumenty, env = {}) {
  const r = spawnSync(prikaz, argumenty, { cwd: WEB, stdio: 'inherit', env: { ...process.env, TARNIK_WEB: WEB, ...env } });
  if (r.status !== 0) process.exit(r.status ?? 1);
}

spust(process.execPath, [TSC, '--noEmit', '-p', '.']);
spust(process.execPath, [TSC, '--noEmit', '-p', 'tests']);
console.log('Typy: bez chyb.');

const cache = join(WEB, '.cache', 'jednotky');
rmSync(cache, { recursive: true, force: true });
mkdirSync(cache, { recursive: true });
const jednotky = readdirSync(join(WEB, 'tests', 'jednotky')).filter((n) => n.endsWith('.test.ts'));
await build({
  entryPoints: jednotky.map((n) => join(WEB, 'tests', 'jednotky', n)),
  outdir: cache,
  outExtension: { '.js': '.mjs' },
  bundle: true,
  platform: 'node',
  format: 'esm',
  target: 'node18',
  packages: 'external',
  logLevel: 'warning',
});
const testy = readdirSync(cache).map((n) => join(cache, n));
if (!process.argv.includes('--bez-prohlizece'))
  testy.push(...readdirSync(join(WEB, 'tests', 'prohlizec')).filter((n) => n.endsWith('.test.mjs')).map((n) => join(WEB, 'tests', 'prohlizec', n)));
spust(process.execPath, ['--test', '--test-concurrency=1', ...testy]);
