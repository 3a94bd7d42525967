// Serves the built page on this machine, as any static host would (gzip where the browser takes it).
//
//   node scripts/server.mjs [PORT] [DIR]
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const TYPY = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

export function spustServer(slozka, port, host = '127.0.0.1', doplnek = null) {
  const koren = resolve(slozka);
  // Each file is compressed once, as a static host keeps it compressed; again when it changes.
  const zkomprimovane = new Map();
  const gzip = (soubor, obsah, zmeneno) => {
    const ulozeny = zkomprimovane.get(soubor);
    if (ulozeny?.zmeneno === zmeneno) return ulozeny.obsah;
    const novy = gzipSync(obsah, { level: 9 });
    zkomprimovane.set(soubor, { zmeneno, obsah: novy });
    return novy;
  };
  const server = createServer(async (pozadavek, odpoved) => {
    if (doplnek && (await doplnek(pozadavek, odpoved))) return;
    const cesta = decodeURIComponent(new URL(pozadavek.url, 'http://x').pathname);
    let soubor = normalize(join(koren, cesta));
    if (soubor !== koren && !soubor.startsWith(koren + sep)) {
      odpoved.writeHead(403).end();
      return;
    }
    try {
      if ((await stat(soubor)).isDirectory()) soubor = join(soubor, 'index.html');
      const { mtimeMs } = await stat(soubor);
      let obsah = await readFile(soubor);
      const hlavicky = { 'Content-Type': TYPY[extname(soubor)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache' };
      if (/\bgzip\b/.test(pozadavek.headers['accept-encoding'] ?? '')) {
        obsah = gzip(soubor, obsah, mtimeMs);
        hlavicky['Content-Encoding'] = 'gzip';
      }
      odpoved.writeHead(200, hlavicky).end(obsah);
    } catch {
      odpoved.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Nenalezeno');
    }
  });
  return new Promise((hotovo) => server.listen(port, host, () => hotovo(server)));
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const port = Number(process.argv[2] ?? process.env.PORT ?? 8020);
  const slozka = process.argv[3] ?? join(dirname(fileURLToPath(import.meta.url)), '..', 'dist');
  const server = await spustServer(slozka, port);
  console.log(`Tarnik běží na http://127.0.0.1:${server.address().port}/ (Ctrl+C ukončí)`);
}
