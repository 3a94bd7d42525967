// A scenario typed into the page: computed, reopened from its link, saved as a situation that
// tarnik-cli computes alike, exported as tarnik-cli's CSV; and a desktop situation opened.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { cli, DATA, docasnaSlozka, odkazNaScenar, otevriProhlizec, spocti, vysledkyCli, vysledkyStranky } from './spolecne.mjs';

let p;
before(async () => (p = await otevriProhlizec()));
after(() => p.konec());

// What a button of the page downloads, saved as `soubor`.
async function stahni(stranka, tlacitko, soubor) {
  const stazeni = stranka.waitForEvent('download');
  await stranka.click(tlacitko);
  await (await stazeni).saveAs(soubor);
  return soubor;
}

async function napis(stranka, selektor, text) {
  await stranka.fill(selektor, text);
  await stranka.press(selektor, 'Enter');
}

// Typed as a user types: the country's shares and turnout, then one region's own numbers.
async function napisScenar(stranka) {
  await stranka.click('#nove-volby');
  await stranka.selectOption('#rozdeleni', { label: '8 regionů soudržnosti' });
  await stranka.selectOption('#metoda', { label: 'Sainte-Laguë' });
  await stranka.selectOption('#min-koalice', '8');
  await stranka.fill('#mandaty', '180');
  const podily = ['30', '12,5', '9,75', '8', '6', '5,2', '4,99'];
  await stranka.locator('#tabulka-zadani input').first().focus();
  for (const podil of podily) {
    await stranka.keyboard.type(podil);
    await stranka.keyboard.press('Enter');
  }
  await napis(stranka, '#ucast', '64,3');
  await stranka.selectOption('#zaznam', { label: 'Jihovýchod' });
  await stranka.locator('#tabulka-zadani input').nth(1).fill('20');
  await stranka.locator('#tabulka-zadani input').nth(1).press('Enter');
  await napis(stranka, '#ucast', '58');
  await spocti(stranka);
}

test('a typed scenario: its link reopens the same result, its situation computes alike in tarnik-cli', async () => {
  const { stranka, kontext, cizi, chyby } = await p.stranka();
  await napisScenar(stranka);
  const vysledek = await vysledkyStranky(stranka);
  assert.equal(vysledek.kraje.length, 8);
  assert.equal(vysledek.celkem.reduce((a, [, m]) => a + m, 0), 180);

  const slozka = docasnaSlozka();
  const trk = await stahni(stranka, '#ulozit', join(slozka, 'scenar.trk'));
  // What was typed is in the file, in the desktop's words: a decimal comma, -1 for a share not entered.
  const ulozena = new TextDecoder('windows-1250').decode(readFileSync(trk));
  assert.match(ulozena, /^\[Rozdeleni\]\r\nNazev=8 regionů soudržnosti\r\nPoslancu=180\r\nMinStrany=2\r\nMinKoalice=8\r\n/);
  assert.match(ulozena, /\r\n\[0\]\r\nUcast=64,3\r\n0=30\r\n1=12,5\r\n2=9,75\r\n3=8\r\n4=6\r\n5=5,2\r\n6=4,99\r\n/);
  assert.match(ulozena, /\r\n\[6\]\r\nUcast=58\r\n0=30\r\n1=20\r\n/);
  assert.deepEqual(vysledkyCli(cli(['-f', 'json', '-s', '1', '-m', 'sainte-lague', trk])), vysledek);

  const souborCsv = await stahni(stranka, '#export-csv', join(slozka, 'vysledky.csv'));
  assert.equal(readFileSync(souborCsv, 'utf8'), cli(['-f', 'csv', '-s', '1', '-m', 'sainte-lague', trk]));

  const odkaz = await odkazNaScenar(stranka);
  assert.match(odkaz, /#t=/);
  const druha = await kontext.newPage();
  await druha.goto(odkaz);
  await druha.waitForSelector('#tabulka-kraju');
  assert.deepEqual(await vysledkyStranky(druha), vysledek);
  assert.equal(await druha.inputValue('#mandaty'), '180');
  assert.equal(await druha.$eval('#metoda', (s) => s.selectedOptions[0].textContent), 'Sainte-Laguë');
  assert.deepEqual(cizi, []);
  assert.deepEqual(chyby, []);
});

const KRATKE_ODKAZY = [
  { tlacitko: 'button[data-rok="2017"]', odkaz: /#v=2017&m=1&s=1&n=200&ps=2&pk=8$/, cli: ['--pravidla', '2000', 'Volby2017.trk'] },
  { tlacitko: 'button[data-zeme="pl2023"]', odkaz: /#z=pl2023&m=1&s=1&n=460&ps=2&pk=11$/, cli: ['--pravidla', 'pl2023', 'Polsko2023.trk'] },
];

for (const { tlacitko, odkaz: tvar, cli: argumenty } of KRATKE_ODKAZY)
  test(`a shipped election under its law (${argumenty[1]}): a short link, reopened to the same seats`, async () => {
    const { stranka, kontext } = await p.stranka();
    await stranka.click(tlacitko);
    await stranka.waitForSelector('#tabulka-kraju');
    const odkaz = await odkazNaScenar(stranka);
    assert.match(odkaz, tvar);
    const druha = await kontext.newPage();
    await druha.goto(odkaz);
    await druha.waitForSelector('#tabulka-kraju');
    assert.deepEqual(await vysledkyStranky(druha), vysledkyCli(cli(['-f', 'json', '-s', '1', ...argumenty])));
  });

test('a situation saved by the desktop program opens in the page and computes as in tarnik-cli', async () => {
  const { stranka } = await p.stranka();
  await stranka.setInputFiles('#soubor-trk', join(DATA, 'Volby2013.trk'));
  await stranka.waitForFunction(() => document.querySelector('#rozdeleni').selectedOptions[0]?.textContent === '14 krajů');
  await stranka.selectOption('#metoda', { label: 'Hare' });
  await spocti(stranka);
  assert.deepEqual(await vysledkyStranky(stranka), vysledkyCli(cli(['-f', 'json', '-s', '1', '-m', 'hare', 'Volby2013.trk'])));
  // Saved again unchanged, it is the very file.
  const trk = await stahni(stranka, '#ulozit', join(docasnaSlozka(), 'Volby2013.trk'));
  assert.deepEqual(readFileSync(trk), readFileSync(join(DATA, 'Volby2013.trk')));
});

test('the thresholds in each region: through the link and the saved situation, and from a desktop file', async () => {
  const { stranka, kontext, chyby } = await p.stranka();
  await stranka.click('button[data-rok="2013"]');
  await stranka.waitForSelector('#tabulka-kraju');
  await stranka.check('#prah-v-kraji');
  await spocti(stranka);
  const vysledek = await vysledkyStranky(stranka);
  assert.deepEqual(vysledek, vysledkyCli(cli(['-f', 'json', '-s', '1', '--pravidla', '2000', '--prah-v-kraji', 'Volby2013.trk'])));

  const odkaz = await odkazNaScenar(stranka);
  assert.match(odkaz, /#v=2013&m=1&s=1&n=200&ps=2&pk=8&pv=1$/);
  const druha = await kontext.newPage();
  await druha.goto(odkaz);
  await druha.waitForSelector('#tabulka-kraju');
  assert.equal(await druha.isChecked('#prah-v-kraji'), true);
  assert.deepEqual(await vysledkyStranky(druha), vysledek);

  // The desktop's key in the file: tarnik-cli reads the rule from it alone.
  const slozka = docasnaSlozka();
  const trk = await stahni(stranka, '#ulozit', join(slozka, 'vkrajich.trk'));
  const text = new TextDecoder('windows-1250').decode(readFileSync(trk));
  assert.match(text, /^\[Rozdeleni\]\r\nNazev=14 krajů\r\n(.+\r\n)*PrahVKraji=1\r\n\[/);
  assert.deepEqual(vysledkyCli(cli(['-f', 'json', '-s', '1', '-m', '1', trk])), vysledek);

  // Opened again, the box is ticked; unticked, the file keeps the key with 0.
  const treti = await kontext.newPage();
  await treti.goto(p.adresa);
  await treti.waitForSelector('html[data-pripraveno]');
  await treti.setInputFiles('#soubor-trk', trk);
  await treti.waitForFunction(() => document.querySelector('#prah-v-kraji').checked);
  await treti.uncheck('#prah-v-kraji');
  const trk0 = await stahni(treti, '#ulozit', join(slozka, 'nevkrajich.trk'));
  assert.equal(readFileSync(trk0, 'latin1'), readFileSync(trk, 'latin1').replace('PrahVKraji=1', 'PrahVKraji=0'));
  assert.deepEqual(chyby, []);
});
