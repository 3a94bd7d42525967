// „Každý mandát vysvětlen“: the page shows the core's document of the steps (tarnik-cli --postup
// -f html) as headings, paragraphs and tables with the seats at the margin highlighted, nothing of it
// taken in as markup; a list's seats in a region open its margins there; on a phone the tables scroll
// in their boxes and the page never sideways; the document is saved as the core's page.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { cli, docasnaSlozka, otevriProhlizec, WEB } from './spolecne.mjs';

const ARGUMENTY = ['-s', '1', '--pravidla', '2021', '--postup', 'Volby2025.trk'];

let p;
before(async () => (p = await otevriProhlizec()));
after(() => p.konec());

async function vysvetli(stranka) {
  await stranka.click('button[data-rok="2025"]');
  await stranka.waitForSelector('#tabulka-kraju');
  await stranka.click('#vysvetlit');
  await stranka.waitForSelector('#postup h3');
}

// The headings, paragraphs, table rows and highlighted cells of a document, by their texts; `nadpis`
// is the element of its section headings.
function obsah(koren, nadpis) {
  const text = (e) => e.textContent;
  return {
    nadpisy: [...koren.querySelectorAll(nadpis)].map(text),
    odstavce: [...koren.querySelectorAll('p')].map(text),
    radky: [...koren.querySelectorAll('tr')].map((r) => [...r.cells].map(text)),
    zvyraznene: [...koren.querySelectorAll('td.hranice')].map(text),
  };
}

test('the steps are the core’s document: its sections, tables and highlighted seats, and nothing else', async () => {
  const { stranka } = await p.stranka();
  await vysvetli(stranka);
  const html = cli(['-f', 'html', ...ARGUMENTY]);
  const [naStrance, vJadru, cizi] = await stranka.evaluate(
    ([html, obsahText]) => {
      const obsah = new Function(`return ${obsahText}`)();
      const postup = document.getElementById('postup');
      const jadro = new DOMParser().parseFromString(html, 'text/html').body;
      const povolene = new Set(['H3', 'P', 'DIV', 'TABLE', 'THEAD', 'TBODY', 'TR', 'TH', 'TD']);
      return [obsah(postup, 'h3'), obsah(jadro, 'h2'), [...postup.querySelectorAll('*')].map((e) => e.tagName).filter((t) => !povolene.has(t))];
    },
    [html, obsah.toString()],
  );
  assert.ok(vJadru.nadpisy.length > 14 && vJadru.zvyraznene.length > 0, JSON.stringify(vJadru.nadpisy));
  assert.deepEqual(naStrance, vJadru);
  assert.deepEqual(cizi, []);
});

test('a list’s seats in a region open its margins there, and the document saves as the core’s page', async () => {
  const { stranka } = await p.stranka();
  await stranka.click('button[data-rok="2025"]');
  await stranka.waitForSelector('#tabulka-kraju');
  // STAN in Karlovarský kraj, before the document was asked for.
  const sloupec = await stranka.$$eval('#tabulka-kraju thead th', (h) => h.findIndex((x) => x.textContent === 'STAN'));
  const radek = stranka.locator('#tabulka-kraju tbody tr', { hasText: 'Karlovarský kraj' });
  await radek.locator('td').nth(sloupec - 1).locator('button').click();
  await stranka.waitForSelector('#postup tr.cil');
  const cil = await stranka.evaluate(() => {
    const r = document.activeElement;
    const box = r.getBoundingClientRect();
    return { id: r.id, strana: r.cells[0].textContent, videt: box.top >= 0 && box.bottom <= innerHeight, oddil: r.closest('.posuvnik').previousElementSibling.textContent };
  });
  const json = JSON.parse(cli(['-f', 'json', ...ARGUMENTY]));
  const kraj = json.kraje.findIndex((k) => k.nazev === 'Karlovarský kraj') + 1;
  const strana = json.strany.findIndex((s) => s.zkratka === 'STAN');
  assert.deepEqual([cil.id, cil.strana, cil.videt], [`postup-hranice-${kraj}-${strana}`, 'STAN', true]);
  assert.match(cil.oddil, /^Hranice: /);

  const stazeni = stranka.waitForEvent('download');
  await stranka.click('#ulozit-postup');
  const soubor = join(docasnaSlozka(), (await stazeni).suggestedFilename());
  await (await stazeni).saveAs(soubor);
  assert.match(soubor, /\.html$/);
  assert.equal(readFileSync(soubor, 'utf8'), cli(['-f', 'html', ...ARGUMENTY]));
});

for (const sirka of [390, 360])
  test(`${sirka} px: the document's tables scroll in their boxes, the page never sideways, no serious accessibility violation`, async () => {
    const { stranka } = await p.stranka({ sirka, vyska: 844 });
    await vysvetli(stranka);
    const miry = await stranka.evaluate(() => {
      const boxy = [...document.querySelectorAll('#postup .posuvnik')];
      return {
        stranka: document.documentElement.scrollWidth,
        sirsiNezBox: boxy.filter((b) => b.scrollWidth > b.clientWidth).length,
        presahujiStranku: boxy.filter((b) => b.getBoundingClientRect().right > innerWidth).length,
        pismo: parseFloat(getComputedStyle(document.querySelector('#postup td')).fontSize),
      };
    });
    assert.ok(miry.stranka <= sirka, `${miry.stranka}`);
    assert.ok(miry.sirsiNezBox > 0);
    assert.equal(miry.presahujiStranku, 0);
    assert.ok(miry.pismo >= 12, `${miry.pismo}`);
    await stranka.addScriptTag({ path: join(WEB, 'node_modules', 'axe-core', 'axe.min.js') });
    const vysledek = await stranka.evaluate(() => window.axe.run('#postup', { runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] }));
    const vazne = vysledek.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
    assert.deepEqual(vazne.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', ')}`), []);
  });
