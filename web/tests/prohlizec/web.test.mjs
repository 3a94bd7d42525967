// A good web citizen: nothing fetched from another host, a small transfer, no serious accessibility
// violation, a phone's width without sideways scrolling, and a reload without a network.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { KOREN, novaStranka, otevriProhlizec, pripravena, spocti, WEB } from './spolecne.mjs';

let p;
before(async () => (p = await otevriProhlizec()));
after(() => p.konec());

const MB = 1024 * 1024;

test('the first view: every request to this host only, under 2 MB compressed in all', async () => {
  // A fresh profile: nothing cached, no service worker yet.
  const { stranka, cizi, chyby, kontext } = await novaStranka(p.prohlizec, p.adresa);
  const velikosti = [];
  kontext.on('requestfinished', (r) => velikosti.push(r.sizes().then((v) => Math.max(0, v.responseBodySize))));
  await stranka.goto(p.adresa);
  await pripravena(stranka);
  await stranka.click('#porovnat');
  await stranka.waitForSelector('#tabulka-porovnani');
  const mapy = ['Kraje14', 'Kraje1996', 'RegionySoudrznosti', 'Okresy77', 'Republika'];
  for (const m of mapy) await stranka.evaluate((m) => fetch(`mapy/${m}.json`).then((o) => o.text()), m);
  const doba = await stranka.evaluate(() => performance.getEntriesByName('tarnik-pripraveno')[0].startTime);
  const prenos = (await Promise.all(velikosti)).reduce((a, b) => a + b, 0);
  console.log(`přenos ${(prenos / 1024).toFixed(0)} kB, načtení ${doba.toFixed(0)} ms`);
  assert.ok(prenos > 0 && prenos < 2 * MB, `${prenos} B`);
  assert.deepEqual(cizi, []);
  assert.deepEqual(chyby, []);
});

for (const sirka of [1280, 390, 360])
  test(`${sirka} px: no serious accessibility violation, no sideways scrolling`, async () => {
    const { stranka } = await p.stranka({ sirka, vyska: 900 });
    await stranka.click('button[data-rok="2025"]');
    await stranka.waitForSelector('#tabulka-kraju');
    await stranka.click('#porovnat');
    await stranka.waitForSelector('#tabulka-porovnani');
    assert.ok((await stranka.evaluate(() => document.documentElement.scrollWidth)) <= sirka);
    await stranka.addScriptTag({ path: join(WEB, 'node_modules', 'axe-core', 'axe.min.js') });
    const vysledek = await stranka.evaluate(() => window.axe.run(document, { runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] }));
    const vazne = vysledek.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
    assert.deepEqual(vazne.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', ')}`), []);
    if (process.env.TARNIK_SNIMKY && sirka !== 360) {
      await stranka.evaluate(() => window.scrollTo(0, 0));
      await stranka.screenshot({ path: join(KOREN, 'docs', sirka === 1280 ? 'web.png' : 'web-390.png'), fullPage: sirka !== 1280 ? false : true });
    }
  });

test('the keyboard reaches the controls in reading order, and the shares table by arrows', async () => {
  const { stranka } = await p.stranka();
  await stranka.focus('#rozdeleni');
  const poradi = [];
  for (let i = 0; i < 7; ++i) {
    await stranka.keyboard.press('Tab');
    poradi.push(await stranka.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(poradi, ['strany', 'metoda', 'mandaty', 'min-strany', 'min-koalice', 'prah-v-kraji', 'spocti']);
  const prvni = stranka.locator('#tabulka-zadani input').first();
  await prvni.focus();
  await stranka.keyboard.press('ArrowDown');
  await stranka.keyboard.press('ArrowDown');
  assert.equal(await stranka.evaluate(() => document.activeElement.dataset.strana), '2');
});

test('offline after the first visit: the page reloads and computes from the service worker', async () => {
  const { stranka, kontext } = await p.stranka();
  await stranka.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) await new Promise((h) => navigator.serviceWorker.addEventListener('controllerchange', h, { once: true }));
  });
  await kontext.setOffline(true);
  await stranka.reload();
  await pripravena(stranka);
  await stranka.click('button[data-rok="2010"]');
  await stranka.waitForSelector('#tabulka-kraju');
  await spocti(stranka);
  assert.equal(await stranka.evaluate(() => navigator.onLine), false);
  await kontext.setOffline(false);
});
