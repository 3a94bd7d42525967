import { test } from 'node:test';
import assert from 'node:assert/strict';
import { deflateRawSync } from 'node:zlib';
import { dekoduj, jePoskozeny, MAX_SITUACE, zakoduj, type PoskozenyOdkaz, type Scenar } from '../../src/odkaz';

const base64url = (b: Uint8Array) => Buffer.from(b).toString('base64url');

test('a scenario in the fragment comes back whole; an empty fragment is none', async () => {
  const situace = new TextEncoder().encode('[Rozdeleni]\r\nNazev=14 krajů\r\n' + '[1]\r\n0=12,5\r\n'.repeat(50));
  const scenare = [
    { volby: 2025, metoda: 7, seminko: 1, nastaveni: { poslancu: '200', minStrany: 2, minKoalice: 9, prahVKraji: false } },
    { zeme: 'pl2023', metoda: 1, seminko: 3, nastaveni: { poslancu: '460', minStrany: 2, minKoalice: 11, prahVKraji: false } },
    { situace, metoda: 3, seminko: 4294967295, nastaveni: { poslancu: '1a', minStrany: 0, minKoalice: 7, prahVKraji: true } },
  ];
  for (const s of scenare) {
    const fragment = await zakoduj(s);
    assert.match(fragment, /^#[A-Za-z0-9_=&%-]+$/);
    assert.deepEqual(await dekoduj(fragment), s);
  }
  assert.ok((await zakoduj(scenare[1])).length < 200, 'repeated lines compress');
  assert.equal(await dekoduj(''), null);
  assert.equal(await dekoduj('#'), null);
});

test('a damaged link is refused with its reason', async () => {
  const platna = await zakoduj({ situace: new TextEncoder().encode('[Rozdeleni]\r\nNazev=14 krajů\r\n[0]\r\n0=30\r\n'.repeat(20)), metoda: 0, seminko: 1 });
  const t = /t=([^&]+)/.exec(platna)![1];
  const pripady: [string, RegExp][] = [
    [`#t=${t.slice(0, t.length >> 1)}&m=0&s=1`, /useknutá nebo poškozená/],
    ['#t=@@@&m=1&s=1', /useknutá nebo poškozená/],
    ['#t=AAAA&m=1&s=1', /useknutá nebo poškozená/],
    ['#garbage', /sčítací metodu/],
    ['#m=1', /semínko/],
    ['#v=2025&m=x&s=1', /sčítací metodu/],
    ['#v=2025&m=1&s=-5', /semínko/],
    ['#v=2025&m=1&s=4294967296', /semínko.*4294967295/],
    ['#v=20x5&m=1&s=1', /volby „20x5“/],
    ['#m=1&s=1&n=200&ps=2&pk=3', /neuvádí volby ani situaci/],
    ['#v=2017&m=1&s=1&n=200%0D%0A%5B1%5D%0D%0A0%3D90&ps=2&pk=8', /počet poslanců/],
    ['#v=2017&m=1&s=1&n=200&ps=2', /minima/],
  ];
  for (const [fragment, duvod] of pripady) {
    const v = await dekoduj(fragment);
    assert.ok(v && jePoskozeny(v), fragment);
    assert.match((v as PoskozenyOdkaz).duvod, duvod, fragment);
  }
});

test('a link that inflates past the limit is refused without inflating it whole', async () => {
  // 64 MiB of one byte deflate to about 64 kB: the 87 kB link of a hostile page.
  const obri = deflateRawSync(Buffer.alloc(64 * 1024 * 1024, 0x31), { level: 9 });
  const fragment = `#t=${base64url(obri)}&m=0&s=1`;
  assert.ok(fragment.length > 80_000 && fragment.length < 100_000, String(fragment.length));
  const pred = process.memoryUsage().arrayBuffers;
  const v = await dekoduj(fragment);
  assert.match((v as PoskozenyOdkaz).duvod, /1 MB/);
  // What was held at once stays near the limit, far below the 64 MiB the link would give.
  assert.ok(process.memoryUsage().arrayBuffers - pred < 16 * MAX_SITUACE, String(process.memoryUsage().arrayBuffers - pred));
  // A situation just under the limit still opens.
  const velka = Buffer.alloc(MAX_SITUACE, 0x31);
  const otevrena = (await dekoduj(`#t=${base64url(deflateRawSync(velka))}&m=0&s=1`)) as Scenar;
  assert.equal(otevrena.situace?.length, MAX_SITUACE);
});
