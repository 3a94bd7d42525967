// Every shipped election with every method: the page's national and regional seats are
// tarnik-cli's, under the thresholds of the election's law; the elections abroad alike under theirs.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { CLI, cli, DATA, docasnaSlozka, otevriProhlizec, spocti, vysledkyCli, vysledkyStranky, zpravaAZavri } from './spolecne.mjs';

const ZAKON = (rok) => (rok >= 2021 ? '2021' : rok >= 2002 ? '2000' : '1995');
const volby = readdirSync(DATA)
  .map((n) => /^Volby(\d{4})\.trk$/.exec(n)?.[1])
  .filter(Boolean)
  .map(Number)
  .sort();

let p, stranka;
before(async () => {
  p = await otevriProhlizec();
  ({ stranka } = await p.stranka());
});
after(() => p.konec());

test('nine shipped elections', () => assert.equal(volby.length, 9));

for (const rok of volby)
  test(`${rok}: every method as tarnik-cli --pravidla ${ZAKON(rok)}`, async () => {
    await stranka.click(`button[data-rok="${rok}"]`);
    await stranka.waitForSelector('#tabulka-kraju');
    const metody = await stranka.$$eval('#metoda option', (o) => o.map((x) => x.textContent));
    assert.equal(metody.length, 9);
    assert.equal(metody[8], 'Hagenbach-Bischoff (SR)');
    for (let m = 0; m < metody.length; ++m) {
      await stranka.selectOption('#metoda', String(m));
      await spocti(stranka);
      const ocekavane = vysledkyCli(cli(['-f', 'json', '-s', '1', '--pravidla', ZAKON(rok), '-m', String(m), `Volby${rok}.trk`]));
      assert.deepEqual(await vysledkyStranky(stranka), ocekavane, `${rok}, ${metody[m]}`);
    }
  });

test('2025 under its law: Karlovarský kraj was allotted 5 seats and elected 4, its caption says so, a click on the map shows it', async () => {
  await stranka.click('button[data-rok="2025"]');
  await stranka.waitForSelector('#tabulka-kraju');
  await stranka.click('.mapa path[data-kod="CZ041"]', { force: true });
  assert.equal(await stranka.$eval('#zaznam', (s) => s.selectedOptions[0].textContent), 'Karlovarský kraj');
  assert.equal(await stranka.textContent('#nadpis-zadani'), 'Kraj: přiděleno 5, zvoleno 4');
  await stranka.selectOption('#metoda', { label: 'Hare' });
  await stranka.click('#spocti');
  assert.equal(await stranka.textContent('#nadpis-zadani'), 'Údaje v jednom volebním kraji');
});

test('another party list takes the entered shares row by row, as the situation names it for tarnik-cli', async () => {
  await stranka.click('button[data-rok="2025"]');
  await stranka.waitForSelector('#tabulka-kraju');
  await stranka.selectOption('#strany', { label: 'Strany2017.ini' });
  assert.equal(await stranka.textContent('#tabulka-zadani tbody tr:first-child th'), 'ODS');
  await spocti(stranka);
  const slozka = docasnaSlozka();
  for (const n of readdirSync(DATA)) if (/\.ini$/.test(n)) copyFileSync(join(DATA, n), join(slozka, n));
  const trk = readFileSync(join(DATA, 'Volby2025.trk'), 'latin1').replace('Strany=.\\Strany2025.ini', 'Strany=.\\Strany2017.ini');
  writeFileSync(join(slozka, 'jina.trk'), trk, 'latin1');
  assert.deepEqual(await vysledkyStranky(stranka), vysledkyCli(cli(['-f', 'json', '-s', '1', '--pravidla', '2021', 'jina.trk'], slozka)));
});

// The laws abroad as tarnik-cli's --pravidla names them, with the sums of their districts' fixed seats.
const ZEME = [
  { zakon: 'pl2023', situace: 'Polsko2023.trk', mandatu: 460, obvodu: 41, bezPrahu: ['MN'] },
  { zakon: 'pt2024', situace: 'Portugalsko2024.trk', mandatu: 230, obvodu: 22, bezPrahu: [] },
];

for (const { zakon, situace, mandatu, obvodu, bezPrahu } of ZEME)
  test(`${situace}: one click opens it under its law, with no map; every method as tarnik-cli --pravidla ${zakon}`, async () => {
    await stranka.click(`button[data-zeme="${zakon}"]`);
    await stranka.waitForSelector('#tabulka-kraju');
    assert.equal(await stranka.$eval('#metoda', (s) => s.selectedOptions[0].textContent), 'd´Hondt (od r.2002)');
    assert.equal(await stranka.inputValue('#mandaty'), String(mandatu));
    assert.equal(await stranka.isChecked('#prah-v-kraji'), false);
    assert.equal(await stranka.textContent('.obal-mapy'), 'K tomuto rozdělení není mapa.');
    const ocekavane = vysledkyCli(cli(['-f', 'json', '-s', '1', '--pravidla', zakon, situace]));
    const vysledek = await vysledkyStranky(stranka);
    assert.deepEqual(vysledek, ocekavane);
    assert.equal(vysledek.kraje.length, obvodu);
    // The German minority's list, at 0.12 % nationally, takes part (it won no seat in 2023): not shown as failed.
    assert.deepEqual(await stranka.$$eval('#tabulka-celkem tbody tr:not(.neprosla) th[title$="(bez prahu)"]', (t) => t.map((x) => x.textContent)), bezPrahu);
    // Each method gives tarnik-cli's seats, parliament the districts' sum under every one.
    const metody = await stranka.$$eval('#metoda option', (o) => o.length);
    for (let m = 0; m < metody; ++m) {
      await stranka.selectOption('#metoda', String(m));
      await spocti(stranka);
      const podleCli = vysledkyCli(cli(['-f', 'json', '-s', '1', '--pravidla', zakon, '-m', String(m), situace]));
      assert.deepEqual(await vysledkyStranky(stranka), podleCli, `${zakon}, -m ${m}`);
      assert.equal(podleCli.celkem.reduce((a, [, n]) => a + n, 0), mandatu, `${zakon}, -m ${m}`);
    }
  });

test("fixed district seats: another seat count is refused with the core's message naming the sum, and nothing is shown", async () => {
  await stranka.click('button[data-zeme="pt2024"]');
  await stranka.waitForSelector('#tabulka-kraju');
  await stranka.fill('#mandaty', '200');
  await stranka.click('#spocti');
  const z = await zpravaAZavri(stranka);
  const r = spawnSync(CLI, ['-C', DATA, '-f', 'json', '--pravidla', 'pt2024', '--mandaty', '200', 'Portugalsko2024.trk'], { encoding: 'utf8' });
  assert.equal(r.status, 2);
  assert.match(z.text, /230/);
  assert.equal(`${z.titulek}: ${z.text}\n`, r.stderr);
  assert.equal(await stranka.$('#tabulka-kraju'), null);
  // The sum computes again.
  await stranka.fill('#mandaty', '230');
  await spocti(stranka);
  assert.deepEqual(await vysledkyStranky(stranka), vysledkyCli(cli(['-f', 'json', '-s', '1', '--pravidla', 'pt2024', 'Portugalsko2024.trk'])));
});

test('the Slovak quota with „7/7/10“ and the thresholds in each region, on a Czech election, as tarnik-cli', async () => {
  await stranka.click('button[data-rok="2021"]');
  await stranka.waitForSelector('#tabulka-kraju');
  await stranka.selectOption('#metoda', { label: 'Hagenbach-Bischoff (SR)' });
  await stranka.selectOption('#min-koalice', { label: '7/7/10' });
  const argumenty = ['-f', 'json', '-s', '1', '-m', 'hagenbach-bischoff', '--min-strany', '5', '--min-koalice', '7/7/10', 'Volby2021.trk'];
  await spocti(stranka);
  const celostatni = vysledkyCli(cli(argumenty));
  assert.deepEqual(await vysledkyStranky(stranka), celostatni);
  await stranka.check('#prah-v-kraji');
  assert.equal(await stranka.$('#tabulka-kraju'), null, 'a change of the rule drops the result shown');
  await spocti(stranka);
  const vKrajich = vysledkyCli(cli(['--prah-v-kraji', ...argumenty]));
  assert.deepEqual(await vysledkyStranky(stranka), vKrajich);
  // ČSSD and PŘÍSAHA, under 5 % nationally, pass in some regions and win seats there.
  const zaStranu = (v, zkratka) => v.celkem.find(([z]) => z === zkratka)[1];
  assert.deepEqual([zaStranu(celostatni, 'ČSSD'), zaStranu(celostatni, 'PŘÍSAHA')], [0, 0]);
  assert.ok(zaStranu(vKrajich, 'ČSSD') > 0 && zaStranu(vKrajich, 'PŘÍSAHA') > 0);
});
