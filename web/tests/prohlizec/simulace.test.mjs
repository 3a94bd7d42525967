// The simulation in Web Workers: a seed gives tarnik-cli's numbers exactly, however the runs are
// shared out, and a poll typed into the page goes into every computation.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { cli, docasnaSlozka, otevriProhlizec } from './spolecne.mjs';

let p;
before(async () => (p = await otevriProhlizec()));
after(() => p.konec());

// The click starts the count again at once, so that „Hotovo“ is this simulation's.
async function simuluj(stranka, behu, vlaken) {
  await stranka.fill('#sim-behu', String(behu));
  await stranka.fill('#sim-vlaken', String(vlaken));
  await stranka.click('#simulovat');
  assert.doesNotMatch(await stranka.textContent('.text-prubehu'), /^Hotovo/);
  await stranka.waitForFunction(() => /^Hotovo/.test(document.querySelector('.text-prubehu').textContent), null, { timeout: 300000 });
  return stranka.evaluate(() => window.tarnik.simulace.souhrn);
}

test('20,000 runs with seed 1 on two workers equal tarnik-cli --simulace 20000 --seminko 1', async () => {
  const { stranka, chyby } = await p.stranka();
  await stranka.click('button[data-rok="2021"]');
  await stranka.waitForSelector('#tabulka-kraju');
  const souhrn = await simuluj(stranka, 20000, 2);
  const ocekavany = JSON.parse(cli(['-f', 'json', '--pravidla', '2021', '--seminko', '1', '--simulace', '20000', 'Volby2021.trk']));
  assert.deepEqual(souhrn, ocekavany);
  assert.ok(souhrn.koalice.length > 0);
  assert.ok(await stranka.locator('#tabulka-simulace tbody tr').count() > 3);
  // The minimal winning coalitions under the desktop dialog's caption and columns.
  assert.equal(await stranka.textContent('#tabulka-koalic caption'), 'Koalice');
  assert.deepEqual(await stranka.$$eval('#tabulka-koalic thead th', (t) => t.map((x) => x.textContent)), ['Koalice', 'Stran', 'Většina %', 'Minimální %']);
  const prvni = ocekavany.koalice[0];
  const bunky = (await stranka.$$eval('#tabulka-koalic tbody tr:first-child > *', (t) => t.map((x) => x.textContent)));
  assert.deepEqual(bunky, [prvni.strany.join(' + '), String(prvni.strany.length), (100 * prvni.vetsina_pst).toFixed(2).replace('.', ','), (100 * prvni.minimalni_pst).toFixed(2).replace('.', ',')]);
  assert.equal(await stranka.locator('#tabulka-koalic tbody tr').count(), ocekavany.koalice.length);
  // Three workers share the runs otherwise; the numbers do not change.
  assert.deepEqual(await simuluj(stranka, 20000, 3), ocekavany);
  assert.deepEqual(chyby, []);
});

test('a stopped simulation is the simulation of the runs it completed; the next runs on the kept workers', async () => {
  const { stranka, chyby } = await p.stranka();
  await stranka.click('button[data-rok="2017"]');
  await stranka.waitForSelector('#tabulka-kraju');
  await stranka.fill('#sim-behu', '1000000');
  await stranka.fill('#sim-vlaken', '2');
  await stranka.click('#simulovat');
  await stranka.waitForFunction(() => /^[1-9][\d\s]* z 1 000 000 běhů, zbývá asi \d+ s$/.test(document.querySelector('.text-prubehu').textContent.replace(/\u00a0/g, ' ')));
  await stranka.click('#zastavit');
  await stranka.waitForFunction(() => /^Hotovo/.test(document.querySelector('.text-prubehu').textContent), null, { timeout: 60000 });
  const behu = Number((await stranka.textContent('.text-prubehu')).replace(/\D/g, ''));
  assert.ok(behu > 0 && behu < 1000000, `${behu} běhů`);
  assert.equal(await stranka.isEnabled('#simulovat'), true);
  assert.equal(await stranka.isDisabled('#zastavit'), true);
  const dle = (n) => JSON.parse(cli(['-f', 'json', '--pravidla', '2000', '--seminko', '1', '--simulace', String(n), 'Volby2017.trk']));
  assert.deepEqual(await stranka.evaluate(() => window.tarnik.simulace.souhrn), dle(behu));
  assert.deepEqual(await simuluj(stranka, 3000, 2), dle(3000));
  assert.deepEqual(chyby, []);
});

test('a poll typed into the page is what tarnik-cli --pruzkum computes and simulates', async () => {
  const { stranka, chyby } = await p.stranka();
  await stranka.click('button[data-rok="2017"]');
  await stranka.waitForSelector('#tabulka-kraju');
  await stranka.click('#pruzkum');
  const pole = stranka.locator('.dialog-pruzkumu input');
  const pruzkum = { ANO: '28', ODS: '14,5', 'Piráti': '11', SPD: '9', KSČM: '6', 'ČSSD': '5,5', 'KDU-ČSL': '5', 'TOP 09': '5', STAN: '5' };
  const zkratky = await stranka.$$eval('.dialog-pruzkumu tbody th', (t) => t.map((x) => x.textContent));
  for (const [zkratka, podil] of Object.entries(pruzkum)) await pole.nth(zkratky.indexOf(zkratka)).fill(podil);
  await stranka.getByRole('button', { name: 'Promítnout do krajů' }).click();
  await stranka.waitForSelector('#tabulka-kraju');
  const soubor = join(docasnaSlozka(), 'pruzkum.csv');
  writeFileSync(soubor, Object.entries(pruzkum).map(([z, h]) => `${z};${h}`).join('\n'));
  const vysledek = JSON.parse(cli(['-f', 'json', '-s', '1', '--pravidla', '2000', '--pruzkum', soubor, 'Volby2017.trk']));
  const seats = await stranka.$$eval('#tabulka-celkem tbody tr', (r) => r.map((x) => Number(x.querySelectorAll('td')[1].textContent)));
  assert.deepEqual(seats, vysledek.strany.map((s) => s.mandaty));
  const souhrn = await simuluj(stranka, 4000, 2);
  assert.deepEqual(souhrn, JSON.parse(cli(['-f', 'json', '--pravidla', '2000', '--seminko', '1', '--pruzkum', soubor, '--simulace', '4000', 'Volby2017.trk'])));
  assert.deepEqual(chyby, []);
});
