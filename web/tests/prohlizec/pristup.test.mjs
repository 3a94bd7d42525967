// The page on a phone and by the keyboard, and what the window's simulation offers: the tables fit
// their boxes, the result comes within the first screen, one Tab stop for the elections and a skip
// link, the election shown marked, no accessibility violation; a seed, a ticked coalition's chance of
// a majority, the summary as CSV, the charts as SVG and PNG, and help.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { cli, DATA, docasnaSlozka, odkazNaScenar, otevriProhlizec, WEB, zpravaAZavri } from './spolecne.mjs';

let p;
before(async () => (p = await otevriProhlizec()));
after(() => p.konec());

async function stahni(stranka, tlacitko) {
  const stazeni = stranka.waitForEvent('download');
  await stranka.click(tlacitko);
  const soubor = join(docasnaSlozka(), (await stazeni).suggestedFilename());
  await (await stazeni).saveAs(soubor);
  return soubor;
}

for (const sirka of [1280, 390, 360])
  test(`${sirka} px: the tables fit their boxes, the result within the first screen, no accessibility violation`, async () => {
    const vyska = 844;
    const { stranka } = await p.stranka({ sirka, vyska });
    await stranka.waitForSelector('#tabulka-kraju');
    const presahy = await stranka.evaluate(() =>
      ['tabulka-celkem', 'tabulka-zadani'].map((id) => {
        const t = document.getElementById(id);
        return `${id} ${t.getBoundingClientRect().width - t.closest('.posuvnik').clientWidth}`;
      }),
    );
    if (sirka < 900) assert.deepEqual(presahy, ['tabulka-celkem 0', 'tabulka-zadani 0']);
    const vysledek = await stranka.evaluate(() => document.querySelector('#tabulka-celkem').getBoundingClientRect().top + scrollY);
    assert.ok(vysledek < vyska, `${vysledek} px`);
    await stranka.click('#porovnat');
    await stranka.waitForSelector('#tabulka-porovnani');
    await stranka.addScriptTag({ path: join(WEB, 'node_modules', 'axe-core', 'axe.min.js') });
    const axe = await stranka.evaluate(() => window.axe.run(document, { runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] }));
    const porusene = axe.violations.filter((v) => v.impact !== 'minor');
    assert.deepEqual(porusene.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', ')}`), []);
  });

test('the keyboard: a skip link first, the elections one Tab stop moved by arrows, the election shown marked', async () => {
  const { stranka } = await p.stranka();
  await stranka.waitForSelector('#tabulka-kraju');
  const aktivni = () => stranka.evaluate(() => document.activeElement.id || document.activeElement.className || document.activeElement.textContent);
  const poradi = [];
  do {
    await stranka.keyboard.press('Tab');
    poradi.push(await aktivni());
  } while (poradi.at(-1) !== 'spocti' && poradi.length < 40);
  assert.ok(poradi.length <= 17, `${poradi.length} stisků Tab před „Spočti!“`);
  // The skip link, the first stop, goes straight to the controls.
  assert.equal(poradi[0], 'preskoc');
  await stranka.focus('.preskoc');
  await stranka.keyboard.press('Enter');
  assert.equal(await aktivni(), 'rozdeleni');
  // The newest election is shown and is the list's stop; the arrows go to the others.
  const oznacene = () => stranka.$$eval('.volby button[aria-current="true"]', (b) => b.map((x) => x.textContent));
  assert.deepEqual(await oznacene(), ['2025']);
  await stranka.focus('.volby button[tabindex="0"]');
  assert.equal(await aktivni(), '2025');
  await stranka.keyboard.press('ArrowLeft');
  assert.equal(await aktivni(), '2021');
  await stranka.keyboard.press('Enter');
  await stranka.waitForFunction(() => document.querySelector('.volby button[aria-current="true"]')?.textContent === '2021');
  assert.equal(await stranka.$$eval('.volby button[tabindex="0"]', (b) => b.length), 1);
  await stranka.keyboard.press('Home');
  assert.equal(await aktivni(), '1996');
  // A file of the user's is no shipped election.
  await stranka.setInputFiles('#soubor-trk', join(DATA, 'Volby2013.trk'));
  await stranka.waitForFunction(() => !document.querySelector('.volby button[aria-current]'));
});

test('the simulation: a seed refused out of range and used in range, a ticked coalition, the summary as CSV, the charts, help', async () => {
  const { stranka, chyby } = await p.stranka();
  await stranka.click('button[data-rok="2021"]');
  await stranka.waitForSelector('#tabulka-kraju');
  assert.equal(await stranka.inputValue('#seminko'), '1');
  await stranka.fill('#seminko', '4294967296');
  await stranka.press('#seminko', 'Tab');
  assert.deepEqual(await zpravaAZavri(stranka), { titulek: 'Špatný vstup', text: 'Semínko musí být celé číslo od 0 do 4294967295.' });
  assert.equal(await stranka.inputValue('#seminko'), '1');
  await stranka.fill('#seminko', '7');
  await stranka.fill('#sim-behu', '2000');
  await stranka.fill('#sim-vlaken', '2');
  await stranka.click('#simulovat');
  await stranka.waitForFunction(() => /^Hotovo/.test(document.querySelector('.text-prubehu').textContent), null, { timeout: 120000 });
  const argumenty = ['--pravidla', '2021', '--seminko', '7', '--simulace', '2000', 'Volby2021.trk'];
  const ocekavany = JSON.parse(cli(['-f', 'json', ...argumenty]));
  assert.deepEqual(await stranka.evaluate(() => window.tarnik.simulace.souhrn), ocekavany);
  assert.match(await odkazNaScenar(stranka), /&s=7&/);

  assert.equal(readFileSync(await stahni(stranka, '#sim-csv'), 'utf8'), cli(['-f', 'csv', ...argumenty]));

  // A minimal winning coalition ticked has the majority the summary gives it; one party less, less.
  const koalice = ocekavany.koalice[0];
  const radek = (zkratka) => stranka.locator('#tabulka-simulace tbody tr', { has: stranka.locator(`th:text-is("${zkratka}")`) });
  for (const zkratka of koalice.strany) await radek(zkratka).locator('input.do-koalice').check();
  const procent = (x) => (100 * x).toFixed(2).replace('.', ',');
  assert.equal(await stranka.textContent('#sim-koalice'), `Koalice ${koalice.strany.join(' + ')}: většina v ${procent(koalice.vetsina_pst)} % běhů.`);
  await radek(koalice.strany[0]).locator('input.do-koalice').uncheck();
  const mene = Number(/v ([\d,]+) %/.exec(await stranka.textContent('#sim-koalice'))[1].replace(',', '.'));
  assert.ok(mene < 100 * koalice.vetsina_pst, String(mene));

  const svg = readFileSync(await stahni(stranka, '.histogram-panel .ulozit-svg'), 'utf8');
  assert.match(svg, /^<\?xml[^>]*>\n<svg [^>]*xmlns="http:\/\/www.w3.org\/2000\/svg"/);
  assert.ok((svg.match(/<rect /g) ?? []).length > 0);
  const png = readFileSync(await stahni(stranka, '.histogram-panel .ulozit-png'));
  assert.deepEqual([...png.subarray(1, 4)].map((b) => String.fromCharCode(b)).join(''), 'PNG');
  assert.equal(png.readUInt32BE(16), 1200);
  const parlament = readFileSync(await stahni(stranka, '.parlament-panel .ulozit-svg'), 'utf8');
  assert.equal((parlament.match(/<circle /g) ?? []).length, 200);

  await stranka.click('#napoveda');
  const napoveda = await zpravaAZavri(stranka);
  assert.equal(napoveda.titulek, 'Nápověda');
  assert.match(napoveda.text, /„Spočti!“/);
  assert.deepEqual(chyby, []);
});
