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

// The worker of the steps that the page starts next.
function dalsiPracovnik(stranka) {
  return stranka.waitForEvent('worker', { predicate: (w) => w.url().includes('pracovnik-postupu') });
}

const stavPostupu = (stranka) =>
  stranka.evaluate(() => ({
    prubeh: document.getElementById('postup-prubeh').value,
    text: document.getElementById('postup-stav').textContent,
    vysvetlit: !document.getElementById('vysvetlit').disabled,
    zastavit: !document.getElementById('zastavit-postup').disabled,
    nadpisu: document.querySelectorAll('#postup h3').length,
  }));

test('the steps of a large case are computed in a worker: the page answers meanwhile, shows how far they got, and „Zastavit“ ends them', async () => {
  const { stranka, chyby } = await p.stranka();
  // 2017 at 999 seats under its law: seconds of margins even natively.
  await stranka.click('button[data-rok="2017"]');
  await stranka.waitForSelector('#tabulka-kraju');
  await stranka.fill('#mandaty', '999');
  await stranka.press('#mandaty', 'Enter');
  await stranka.waitForFunction(() => [...document.querySelectorAll('#tabulka-celkem tbody tr')].reduce((a, r) => a + Number(r.querySelectorAll('td')[1].textContent), 0) === 999);
  const json = JSON.parse(cli(['-f', 'json', '-s', '1', '--pravidla', '2000', '--mandaty', '999', 'Volby2017.trk']));
  const celkem = json.kraje.length * json.strany.length;

  // A timer of the page: the longest its main thread was held while the margins were computed.
  await stranka.evaluate(() => {
    window.mereni = { posledni: performance.now(), nejdelsi: 0 };
    setInterval(() => {
      const ted = performance.now();
      window.mereni.nejdelsi = Math.max(window.mereni.nejdelsi, ted - window.mereni.posledni);
      window.mereni.posledni = ted;
    }, 20);
  });
  const prvni = dalsiPracovnik(stranka);
  await stranka.click('#vysvetlit');
  const pracovnik = await prvni;
  // The keyboard's focus goes on to „Zastavit“, and back when it ends.
  assert.equal(await stranka.evaluate(() => document.activeElement.id), 'zastavit-postup');
  await stranka.waitForFunction(() => document.getElementById('postup-prubeh').value > 0, null, { timeout: 60000 });
  const zacatek = await stavPostupu(stranka);
  // The page answers a click meanwhile: a region chosen in the table of regions shows its data.
  await stranka.locator('#tabulka-kraju .odkaz-kraje').nth(3).click();
  await stranka.waitForFunction(() => document.getElementById('zaznam').value === '4');
  await stranka.waitForFunction((p) => document.getElementById('postup-prubeh').value > p, zacatek.prubeh, { timeout: 60000 });
  const behem = await stavPostupu(stranka);
  const [, hotovo, zCelkem] = /^Hranice mandátů: spočteno (\d+) z (\d+)$/.exec(behem.text) ?? [];
  assert.deepEqual([Number(zCelkem), Number(hotovo) > 0 && Number(hotovo) < celkem, behem.vysvetlit, behem.zastavit, behem.nadpisu], [celkem, true, false, true, 0], behem.text);
  assert.ok(behem.prubeh > 0 && behem.prubeh < 1, `${behem.prubeh}`);
  const nejdelsi = await stranka.evaluate(() => window.mereni.nejdelsi);
  assert.ok(nejdelsi < 2000, `hlavní vlákno stálo ${nejdelsi} ms`);

  // „Zastavit“ ends the worker; the next document starts another.
  const konec = new Promise((hotovo) => pracovnik.once('close', hotovo));
  await stranka.click('#zastavit-postup');
  await konec;
  const zastaveno = await stavPostupu(stranka);
  assert.deepEqual([zastaveno.text, zastaveno.vysvetlit, zastaveno.zastavit, zastaveno.nadpisu], ['Zastaveno.', true, false, 0]);
  assert.equal(await stranka.evaluate(() => document.activeElement.id), 'vysvetlit');

  // A new result while the steps are computed ends them too.
  const druhy = dalsiPracovnik(stranka);
  await stranka.click('#vysvetlit');
  const pracovnik2 = await druhy;
  await stranka.waitForFunction(() => document.getElementById('postup-prubeh').value > 0, null, { timeout: 60000 });
  const konec2 = new Promise((hotovo) => pracovnik2.once('close', hotovo));
  await stranka.click('button[data-rok="1996"]');
  await konec2;
  assert.equal(await stranka.locator('#postup-prubeh').isVisible(), false);

  const treti = dalsiPracovnik(stranka);
  await stranka.click('#vysvetlit');
  await treti;
  await stranka.waitForSelector('#postup h3', { timeout: 60000 });
  const html = cli(['-f', 'html', '-s', '1', '--pravidla', '1995', '--postup', 'Volby1996.trk']);
  const [naStrance, vJadru] = await stranka.evaluate((html) => {
    const nadpisy = (koren, tag) => [...koren.querySelectorAll(tag)].map((e) => e.textContent);
    return [nadpisy(document.getElementById('postup'), 'h3'), nadpisy(new DOMParser().parseFromString(html, 'text/html').body, 'h2')];
  }, html);
  assert.deepEqual(naStrance, vJadru);
  const hotovy = await stavPostupu(stranka);
  assert.deepEqual([hotovy.text, hotovy.prubeh, hotovy.vysvetlit, hotovy.zastavit], ['Hotovo.', 1, true, false]);
  assert.deepEqual(chyby, []);
});
