import { test } from 'node:test';
import assert from 'node:assert/strict';
import { dekoduj, zakoduj } from '../../src/odkaz';

test('a scenario in the fragment comes back whole; a damaged one is no scenario', async () => {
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
  for (const zly of ['', '#m=1', '#t=@@@&m=1&s=1', '#t=AAAA&m=1&s=1', '#v=2025&m=x&s=1', '#v=2025&m=1&s=-1'])
    assert.equal(await dekoduj(zly), null, zly);
});
