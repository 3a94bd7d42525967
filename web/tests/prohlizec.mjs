// Debian's Chromium, headless, driven by playwright-core: no browser is downloaded, nothing but
// this machine is contacted, and every launch starts from a fresh profile.
import { chromium } from 'playwright-core';

export const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';

export function spustProhlizec() {
  return chromium.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      // Containers give /dev/shm a few megabytes; the renderers would crash there.
      '--disable-dev-shm-usage',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
    ],
  });
}

// A page that fails the test on any request to another host and on any error in the page.
export async function novaStranka(prohlizec, adresa, { sirka = 1280, vyska = 900, kontext } = {}) {
  const k = kontext ?? (await prohlizec.newContext({ viewport: { width: sirka, height: vyska }, locale: 'cs-CZ', serviceWorkers: 'allow' }));
  const cizi = [];
  const chyby = [];
  const hostitel = new URL(adresa).host;
  k.on('request', (r) => {
    const u = new URL(r.url());
    if (!['data:', 'blob:'].includes(u.protocol) && u.host !== hostitel) cizi.push(r.url());
  });
  const stranka = await k.newPage();
  stranka.on('pageerror', (e) => chyby.push(String(e)));
  return { kontext: k, stranka, cizi, chyby };
}
