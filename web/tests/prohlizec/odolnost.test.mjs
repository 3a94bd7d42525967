// Hostile and odd input: a situation with a byte-order mark, damaged and crafted links, a seat count
// beyond the field, numbers written with a point; each opens what the core reads, or is refused
// with a Czech message, and nothing freezes.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateRawSync } from 'node:zlib';
import { cli, DATA, docasnaSlozka, otevriProhlizec, spocti, vysledkyCli, vysledkyStranky, zpravaAZavri } from './spolecne.mjs';

let p;
before(async () => (p = await otevriProhlizec()));
after(() => p.konec());

// The tests' texts hold no letter beyond Latin-1 but „ů“.
const cp1250 = (text) => Buffer.from(text.replace(/ů/g, '\xF9'), 'latin1');
const odkazSituace = (bajty) => `t=${deflateRawSync(bajty).toString('base64url')}`;

async function otevriSoubor(stranka, nazev, bajty) {
  await stranka.setInputFiles('#soubor-trk', { name: nazev, mimeType: 'application/octet-stream', buffer: bajty });
}

test('a situation beginning with a UTF-8 byte-order mark opens as tarnik-cli reads it', async () => {
  const { stranka, chyby } = await p.stranka();
  const slozka = docasnaSlozka();
  const soubor = join(slozka, 'bom.trk');
  writeFileSync(soubor, Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), readFileSync(join(DATA, 'Volby2017.trk'))]));
  await otevriSoubor(stranka, 'bom.trk', readFileSync(soubor));
  await stranka.waitForFunction(() => document.querySelector('#rozdeleni').selectedOptions[0]?.textContent === '14 krajů');
  await stranka.selectOption('#metoda', { label: 'Hare' });
  await spocti(stranka);
  const ocekavane = vysledkyCli(cli(['-f', 'json', '-s', '1', '-m', 'hare', soubor]));
  assert.equal(ocekavane.celkem.length, 31);
  assert.deepEqual(await vysledkyStranky(stranka), ocekavane);
  // The seat field changes the file's own section, which the core then computes with.
  await stranka.fill('#mandaty', '150');
  await stranka.press('#mandaty', 'Enter');
  await stranka.waitForSelector('#tabulka-kraju');
  const soucet = (await vysledkyStranky(stranka)).celkem.reduce((a, [, m]) => a + m, 0);
  assert.equal(soucet, 150);
  assert.deepEqual(chyby, []);
});

const POSKOZENE = () => {
  const platny = odkazSituace(readFileSync(join(DATA, 'Volby2013.trk')));
  return [
    `#${platny.slice(0, platny.length >> 1)}&m=1&s=1`,
    '#t=@@@@&m=1&s=1',
    '#t=AAAA&m=1&s=1',
    '#v=2025&m=42&s=1',
    '#v=1999&m=1&s=1',
    '#z=xx2099&m=1&s=1',
    '#garbage',
    '#v=2025&m=1&s=-5',
    '#v=2025&m=1&s=4294967296',
    // A seat text that would add a region section read before the file's own.
    '#v=2017&m=1&s=1&n=200%0D%0A%5B1%5D%0D%0A0%3D90&ps=2&pk=8',
    '#v=2025&m=1&s=1&n=200&ps=99&pk=3',
  ];
};

test('a damaged link says so in Czech, opens the latest election instead and leaves the address without it', async () => {
  const ocekavane = vysledkyCli(cli(['-f', 'json', '-s', '1', '--pravidla', '2021', 'Volby2025.trk']));
  for (const fragment of POSKOZENE()) {
    const { stranka, kontext, chyby } = await p.stranka({ fragment });
    const zprava = await zpravaAZavri(stranka);
    assert.equal(zprava.titulek, 'Poškozený odkaz', fragment);
    assert.match(zprava.text, /^Odkaz je poškozený: .+\n\nMísto něj jsou otevřeny volby do Sněmovny 2025\.$/, fragment);
    assert.equal(await stranka.evaluate(() => location.hash), '', fragment);
    await stranka.waitForSelector('#tabulka-kraju');
    assert.deepEqual(await vysledkyStranky(stranka), ocekavane, fragment);
    assert.deepEqual(chyby, [], fragment);
    await kontext.close();
  }
});

test('a crafted link opens or is refused within a second of the core being ready', async () => {
  // Numbers of 200,000 digits that end in a letter: a backtracking pattern takes minutes over them.
  const cislice = '1'.repeat(200_000);
  const situace = cp1250(`[Rozdeleni]\r\nNazev=14 krajů\r\n[0]\r\nUcast=${cislice}x\r\n0=${cislice}x\r\n1=${cislice}.${cislice}x\r\n`);
  const fragment = `#${odkazSituace(situace)}&m=1&s=1`;
  assert.ok(fragment.length < 6000, String(fragment.length));
  const { stranka, kontext } = await p.stranka({ fragment });
  const doba = await stranka.evaluate(() => performance.getEntriesByName('tarnik-pripraveno')[0].startTime - performance.getEntriesByName('tarnik-jadro')[0].startTime);
  assert.ok(doba < 1000, `${doba} ms`);
  await kontext.close();
});

test('a fourth digit of the seat field is refused with the message, and nothing is computed with it', async () => {
  const { stranka, chyby } = await p.stranka();
  await stranka.waitForSelector('#tabulka-kraju');
  const pred = await vysledkyStranky(stranka);
  await stranka.fill('#mandaty', '');
  await stranka.locator('#mandaty').pressSequentially('1000');
  assert.deepEqual(await zpravaAZavri(stranka), { titulek: 'Špatný vstup', text: 'Počet poslanců může být nejvýše 999.' });
  assert.equal(await stranka.evaluate(() => document.activeElement.id), 'mandaty');
  assert.equal(await stranka.inputValue('#mandaty'), '100');
  assert.deepEqual(await vysledkyStranky(stranka), pred);
  // Pasted at once, too.
  await stranka.fill('#mandaty', '2500');
  assert.equal((await zpravaAZavri(stranka)).text, 'Počet poslanců může být nejvýše 999.');
  await stranka.fill('#mandaty', '999');
  await stranka.press('#mandaty', 'Enter');
  await stranka.waitForSelector('#tabulka-kraju');
  assert.equal((await vysledkyStranky(stranka)).celkem.reduce((a, [, m]) => a + m, 0), 999);
  assert.deepEqual(chyby, []);
});

test('numbers written with a point or where a whole number belongs: the page shows what the core computes with', async () => {
  const { stranka } = await p.stranka();
  await stranka.waitForSelector('#tabulka-kraju');
  const text = (minStrany) =>
    `[Rozdeleni]\r\nNazev=14 krajů\r\nPoslancu=200\r\nMinStrany=${minStrany}\r\nMinKoalice=3\r\nStrany=.\\Strany2017.ini\r\n` +
    Array.from({ length: 14 }, (_, i) => `[${i + 1}]\r\nUcast=45.5\r\n0=40.25\r\n1=30\r\n2=8\r\n3=6\r\n4=4\r\n`).join('');
  const slozka = docasnaSlozka();
  const soubor = join(slozka, 'tecky.trk');
  writeFileSync(soubor, cp1250(text('4,5')));
  await otevriSoubor(stranka, 'tecky.trk', readFileSync(soubor));
  // „4,5“ is no item of the list: the core keeps its default and says so, naming the file and the key.
  const varovani = await zpravaAZavri(stranka);
  assert.equal(varovani.titulek, 'Chybná hodnota v souboru');
  assert.match(varovani.text, /MinStrany/);
  await stranka.selectOption('#zaznam', '1');
  const jadro = JSON.parse(cli(['-f', 'json', '-s', '1', soubor]));
  const kraj = jadro.kraje[0];
  assert.equal(await stranka.inputValue('#ucast'), kraj.ucast.toFixed(2).replace('.', ','));
  const podil = await stranka.locator('#tabulka-zadani input').first().inputValue();
  if (podil !== '') assert.equal(podil, kraj.strany[0].procenta.toFixed(2).replace('.', ','));
  else assert.notEqual(kraj.strany[0].procenta, 40.25);
  // The threshold item the page shows computes in tarnik-cli as the file's own text does.
  const polozka = await stranka.$eval('#min-strany', (s) => s.selectedIndex);
  const jakoStranka = join(slozka, 'polozka.trk');
  writeFileSync(jakoStranka, cp1250(text(String(polozka))));
  assert.deepEqual(JSON.parse(cli(['-f', 'json', '-s', '1', jakoStranka])).strany, jadro.strany);
  // A party of 6 % in the file: items 2 (5 %) and 4 (10 %) decide differently.
  const jinaPolozka = join(slozka, 'jina.trk');
  writeFileSync(jinaPolozka, cp1250(text(String(polozka === 4 ? 2 : 4))));
  assert.notDeepEqual(JSON.parse(cli(['-f', 'json', '-s', '1', jinaPolozka])).strany, jadro.strany);
});

test("the core's messages in the page's terms: no desktop settings or quitting, the user's own file named", async () => {
  const { stranka } = await p.stranka();
  await stranka.waitForSelector('#tabulka-kraju');
  await otevriSoubor(stranka, 'moje.trk', cp1250('[Rozdeleni]\r\nNazev=Celá republika\r\nStrany=.\\Chybi.ini\r\n'));
  // Two boxes one after the other: each closed before the next shows.
  const chybi = [];
  for (let i = 0; i < 2; ++i) {
    const d = await stranka.waitForSelector('dialog.zprava');
    chybi.push({ titulek: await (await d.$('h2')).textContent(), text: await (await d.$('.zprava-text')).textContent() });
    await (await d.$('button')).click();
    await d.waitForElementState('hidden');
  }
  assert.deepEqual(chybi.map((z) => z.titulek), ['Soubor nenalezen', 'Chyba při otevírání']);
  assert.equal(chybi[0].text, 'Nejde najít soubor se stranami .\\Chybi.ini nebo je prázdný.');
  await otevriSoubor(stranka, 'opakovana.trk', cp1250('[Rozdeleni]\r\nNazev=Celá republika\r\n[1]\r\nUcast=50\r\n[1]\r\n'));
  const opakovana = await zpravaAZavri(stranka);
  assert.match(opakovana.text, /^V souboru opakovana\.trk se opakuje sekce \[1\]/);
  await stranka.click('#o-programu');
  const oProgramu = await zpravaAZavri(stranka);
  assert.doesNotMatch(oProgramu.text, /readme\.txt|Strany\.ini|Rozdel\.ini/);
});
