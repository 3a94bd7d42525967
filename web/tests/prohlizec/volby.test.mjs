// Every shipped election with every method: the page's national and regional seats are
// tarnik-cli's, under the thresholds of the election's law.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { cli, DATA, docasnaSlozka, otevriProhlizec, spocti, vysledkyCli, vysledkyStranky } from './spolecne.mjs';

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
    assert.equal(metody.length, 8);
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

test('the elections abroad open with their districts and compute as tarnik-cli', async () => {
  for (const nazev of readdirSync(DATA).filter((n) => /\.trk$/.test(n) && !/^Volby\d{4}\.trk$/.test(n))) {
    await stranka.click(`button[data-situace="${nazev}"]`);
    await stranka.selectOption('#metoda', '1');
    await spocti(stranka);
    assert.equal(await stranka.textContent('.obal-mapy'), 'K tomuto rozdělení není mapa.');
    assert.deepEqual(await vysledkyStranky(stranka), vysledkyCli(cli(['-f', 'json', '-s', '1', '-m', '1', nazev])), nazev);
  }
});

test('every seat explained: the steps of the result shown, as tarnik-cli --postup tells them', async () => {
  await stranka.click('button[data-rok="2025"]');
  await stranka.waitForSelector('#tabulka-kraju');
  await stranka.click('#vysvetlit');
  await stranka.waitForFunction(() => document.querySelector('pre.postup').textContent.length > 0);
  const text = await stranka.textContent('pre.postup');
  assert.match(text, /Uzavírací klauzule/);
  assert.equal(text, cli(['-f', 'text', '-s', '1', '--pravidla', '2021', '--postup', 'Volby2025.trk']));
});
