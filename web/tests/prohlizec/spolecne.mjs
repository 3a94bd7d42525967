// What the browser tests share: the built page served on this machine, Debian's Chromium, the
// native tarnik-cli to hold the page against, and reading the page's results from its tables.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { spustServer } from '../../scripts/server.mjs';
import { novaStranka, spustProhlizec } from '../prohlizec.mjs';

export const WEB = resolve(process.env.TARNIK_WEB ?? process.cwd());
export const KOREN = resolve(WEB, '..');
export const DATA = join(KOREN, 'data');
export const CLI = resolve(process.env.TARNIK_CLI ?? join(KOREN, 'build', 'tarnik-cli'));

if (!existsSync(CLI)) throw new Error(`tarnik-cli není sestaven: ${CLI} (nastav TARNIK_CLI)`);

// The page at an address given from outside, or dist/ served here.
export async function pripravStranku() {
  if (process.env.TARNIK_WEB_ADRESA) return { adresa: process.env.TARNIK_WEB_ADRESA, zastav: async () => undefined };
  const server = await spustServer(join(WEB, 'dist'), 0);
  return { adresa: `http://127.0.0.1:${server.address().port}/`, zastav: () => new Promise((h) => server.close(h)) };
}

export async function otevriProhlizec() {
  const web = await pripravStranku();
  const prohlizec = await spustProhlizec();
  return {
    ...web,
    prohlizec,
    async stranka(moznosti = {}) {
      const s = await novaStranka(prohlizec, web.adresa, moznosti);
      await s.stranka.goto(web.adresa + (moznosti.fragment ?? ''));
      await pripravena(s.stranka);
      return s;
    },
    async konec() {
      await prohlizec.close();
      await web.zastav();
    },
  };
}

export async function pripravena(stranka) {
  await stranka.waitForSelector('html[data-pripraveno]', { timeout: 30000 });
}

// tarnik-cli in the shipped data folder; its JSON.
export function cli(argumenty, slozka = DATA) {
  const r = spawnSync(CLI, ['-C', slozka, ...argumenty], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`tarnik-cli ${argumenty.join(' ')}: ${r.status} ${r.stderr}`);
  return r.stdout;
}

export function docasnaSlozka() {
  return mkdtempSync(join(tmpdir(), 'tarnik-web-'));
}

// The seats the page shows: every party nationally, every region's seats of the parties that won
// any, and the seats each region elected and was allotted.
export async function vysledkyStranky(stranka) {
  return stranka.evaluate(() => {
    const text = (e) => e.textContent.trim();
    const celkem = [...document.querySelectorAll('#tabulka-celkem tbody tr')].map((r) => [text(r.querySelector('th')), Number(text(r.querySelectorAll('td')[1]))]);
    const hlavicka = [...document.querySelectorAll('#tabulka-kraju thead th')].map(text);
    const strany = hlavicka.slice(1, -1);
    const prideleni = hlavicka[hlavicka.length - 1] !== 'Celkem';
    const kraje = [...document.querySelectorAll('#tabulka-kraju tbody tr')].map((r) => {
      const bunky = [...r.querySelectorAll('td')].map(text);
      const [zvoleno, prideleno] = bunky[bunky.length - 1].split(' / ').map(Number);
      return { nazev: text(r.querySelector('th')), mandaty: Object.fromEntries(strany.map((s, i) => [s, Number(bunky[i])])), zvoleno, prideleno: prideleni ? prideleno : zvoleno };
    });
    return { celkem, kraje };
  });
}

export function vysledkyCli(json) {
  const v = typeof json === 'string' ? JSON.parse(json) : json;
  const vitezove = v.strany.filter((s) => s.mandaty > 0);
  return {
    celkem: v.strany.map((s) => [s.zkratka, s.mandaty]),
    kraje: v.kraje.map((k) => ({
      nazev: k.nazev,
      mandaty: Object.fromEntries(vitezove.map((s) => [s.zkratka, k.strany[s.index].mandaty])),
      zvoleno: k.mandatu,
      prideleno: k.prideleno,
    })),
  };
}

export async function spocti(stranka) {
  await stranka.click('#spocti');
  await stranka.waitForSelector('#tabulka-kraju');
}

// The scenario's link: the button fills the field once the state is packed, which takes a moment.
export async function odkazNaScenar(stranka) {
  await stranka.click('#odkaz');
  await stranka.waitForFunction(() => document.querySelector('#text-odkazu').value !== '');
  return stranka.inputValue('#text-odkazu');
}

// The core's message box shown now: its title and text; it is closed with its first button.
export async function zpravaAZavri(stranka) {
  const dialog = stranka.locator('dialog.zprava');
  await dialog.waitFor();
  const zprava = { titulek: await dialog.locator('h2').textContent(), text: await dialog.locator('.zprava-text').textContent() };
  await dialog.locator('button').first().click();
  await dialog.waitFor({ state: 'detached' });
  return zprava;
}

export { novaStranka };
