// The browser edition's speed, measured in headless Chromium on the built page, beside the native
// tarnik-cli: the first view (and what it waits for), one computation of the 2025 election, the
// comparison of methods, the steps document in the page's worker, and 100,000 simulation runs on
// two workers against tarnik-cli --vlaken 2.
//
//   TARNIK_CLI=../build/tarnik-cli node bench/rychlost.mjs [--jen-start | --jen-postup]   (after scripts/sestav.mjs)
//   --jen-start: the first view only; --jen-postup: the steps only
import { spawnSync } from 'node:child_process';
import { otevriProhlizec, DATA, CLI, novaStranka, pripravena } from '../tests/prohlizec/spolecne.mjs';

const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const p = await otevriProhlizec();
try {
  if (process.argv.includes('--jen-postup')) await postup();
  else {
    await prvniZobrazeni();
    if (!process.argv.includes('--jen-start')) {
      await zbytek();
      await postup();
    }
  }
} finally {
  await p.konec();
}

// tarnik-cli as a whole process, in milliseconds.
function mereni(argumenty) {
  const start = process.hrtime.bigint();
  const r = spawnSync(CLI, ['-C', DATA, ...argumenty], { encoding: 'utf8', maxBuffer: 64 << 20 });
  if (r.status !== 0) throw new Error(r.stderr);
  return Number(process.hrtime.bigint() - start) / 1e6;
}

// The steps document: from „Vysvětlit mandáty“ to the document shown, the worker computing it, and
// the longest the page's main thread was held meanwhile (building the document from the core's page
// holds it once); beside tarnik-cli --postup and the computation without steps. The median of three.
async function postup() {
  const { stranka } = await p.stranka();
  for (const { rok, zakon, mandaty } of [
    { rok: '2025', zakon: '2021', mandaty: null },
    { rok: '2017', zakon: '2000', mandaty: '999' },
  ]) {
    await stranka.click(`button[data-rok="${rok}"]`);
    await stranka.waitForSelector('#tabulka-kraju');
    if (mandaty) {
      await stranka.fill('#mandaty', mandaty);
      await stranka.press('#mandaty', 'Enter');
      await stranka.waitForSelector('#tabulka-kraju');
    }
    const web = [];
    for (let i = 0; i < 3; ++i)
      web.push(
        await stranka.evaluate(
          () =>
            new Promise((hotovo) => {
              // A timer of the page: the longest gap between its ticks is the longest the main thread was held.
              let nejdelsi = 0;
              let posledni = performance.now();
              const tik = () => {
                const ted = performance.now();
                nejdelsi = Math.max(nejdelsi, ted - posledni);
                posledni = ted;
              };
              const casovac = setInterval(tik, 10);
              const stav = document.getElementById('postup-stav');
              const zacatek = performance.now();
              new MutationObserver((_, o) => {
                if (stav.textContent !== 'Hotovo.') return;
                o.disconnect();
                // The frame that shows the document.
                requestAnimationFrame(() => {
                  const celkem = performance.now() - zacatek;
                  setTimeout(() => {
                    tik();
                    clearInterval(casovac);
                    hotovo({ celkem, nejdelsi });
                  });
                });
              }).observe(stav, { childList: true, characterData: true, subtree: true });
              document.getElementById('vysvetlit').click();
            }),
        ),
      );
    const argumenty = ['-s', '1', '--pravidla', zakon, ...(mandaty ? ['--mandaty', mandaty] : []), `Volby${rok}.trk`];
    const nativni = median([1, 2, 3].map(() => mereni(['-f', 'html', '--postup', ...argumenty])));
    const bezPostupu = median([1, 2, 3].map(() => mereni(['-f', 'json', ...argumenty])));
    const m = (klic) => median(web.map((w) => w[klic])).toFixed(0);
    console.log(`postup výpočtu ${rok}${mandaty ? ` při ${mandaty} mandátech` : ''} v pracovníku stránky: ${m('celkem')} ms, hlavní vlákno nejdéle stálo ${m('nejdelsi')} ms; tarnik-cli --postup -f html ${nativni.toFixed(0)} ms, bez postupu ${bezPostupu.toFixed(0)} ms`);
  }
}

async function zbytek() {
  const { stranka } = await p.stranka();
  await stranka.click('button[data-rok="2025"]');
  await stranka.waitForSelector('#tabulka-kraju');
  const { vypocet, porovnani } = await stranka.evaluate(() => {
    const app = window.tarnik;
    const mer = (f, n) => {
      const casy = [];
      for (let i = 0; i < n; ++i) {
        const t = performance.now();
        f();
        casy.push(performance.now() - t);
      }
      return casy.sort((a, b) => a - b)[Math.floor(n / 2)];
    };
    return {
      vypocet: mer(() => app.prac.spocti(app.situace.bajty, app.pravidla), 50),
      porovnani: mer(() => app.prac.porovnej(app.situace.bajty, app.pravidla), 20),
    };
  });
  await stranka.fill('#sim-behu', '100000');
  await stranka.fill('#sim-vlaken', '2');
  const t = Date.now();
  await stranka.click('#simulovat');
  await stranka.waitForFunction(() => /^Hotovo/.test(document.querySelector('.text-prubehu').textContent), null, { timeout: 600000 });
  const webBehu = 100000 / ((Date.now() - t) / 1000);

  const nativniVypocet = median([1, 2, 3, 4, 5].map(() => mereni(['-f', 'json', '-s', '1', '--pravidla', '2021', 'Volby2025.trk'])));
  const nativniSim = 100000 / (mereni(['-f', 'json', '--pravidla', '2021', '--seminko', '1', '--simulace', '100000', '--vlaken', '2', 'Volby2025.trk']) / 1000);
  console.log(`jeden výpočet voleb 2025 v prohlížeči: ${vypocet.toFixed(2)} ms (tarnik-cli celý proces: ${nativniVypocet.toFixed(1)} ms)`);
  console.log(`porovnání metod v prohlížeči: ${porovnani.toFixed(2)} ms`);
  console.log(`simulace 100 000 běhů, 2 pracovníci: ${webBehu.toFixed(0)} běhů/s; tarnik-cli --vlaken 2: ${nativniSim.toFixed(0)} běhů/s (${((100 * webBehu) / nativniSim).toFixed(0)} %)`);
}

// The first view: a fresh profile each time (nothing cached, no service worker), from the start of
// the navigation to the frame that shows the 2025 election's data, and to the frame that shows it
// computed; with what the start waits for on the way and the bytes it moves.
async function prvniZobrazeni() {
  const prvni = [];
  for (let i = 0; i < 7; ++i) {
    const { stranka, kontext } = await novaStranka(p.prohlizec, p.adresa);
    const prenos = [];
    // The workers loaded at idle may still be fetching when the profile closes.
    kontext.on('requestfinished', (r) => prenos.push(r.sizes().then((v) => Math.max(0, v.responseBodySize), () => 0)));
    // The frame after the page's mark of being ready, timed in the page itself.
    await stranka.addInitScript(() => {
      window.tarnikSnimky = {};
      const mark = performance.mark.bind(performance);
      performance.mark = (nazev, ...dalsi) => {
        requestAnimationFrame(() => (window.tarnikSnimky[nazev] = performance.now()));
        return mark(nazev, ...dalsi);
      };
    });
    // The main thread's own time, which other programs on the machine do not stretch as they do the wall clock.
    const cdp = await kontext.newCDPSession(stranka);
    await cdp.send('Performance.enable', { timeDomain: 'threadTicks' });
    await stranka.goto(p.adresa);
    await pripravena(stranka);
    await stranka.waitForFunction(() => window.tarnikSnimky['tarnik-pripraveno'] !== undefined);
    const { metrics } = await cdp.send('Performance.getMetrics');
    const casy = await stranka.evaluate(
      () =>
        new Promise((hotovo) =>
          // The view is shown when the browser paints the first large content after the page's mark.
          new PerformanceObserver((seznam) => {
            const mark = (n) => performance.getEntriesByName(n)[0]?.startTime ?? NaN;
            const zdroj = (konec) => performance.getEntriesByType('resource').find((r) => r.name.endsWith(konec))?.responseEnd ?? NaN;
            hotovo({
              zobrazeno: seznam.getEntries().find((z) => z.startTime >= mark('tarnik-zobrazeno'))?.startTime ?? NaN,
              spocteno: window.tarnikSnimky['tarnik-pripraveno'],
              vykresleno: mark('first-contentful-paint'),
              html: performance.getEntriesByType('navigation')[0].responseEnd,
              wasm: zdroj('tarnik-jadro.wasm'),
              data: zdroj('soubory.json'),
              jadro: mark('tarnik-jadro'),
            });
          }).observe({ type: 'largest-contentful-paint', buffered: true }),
        ),
    );
    casy.prenos = (await Promise.all(prenos)).reduce((a, b) => a + b, 0);
    casy.vlakno = 1000 * metrics.find((m) => m.name === 'TaskDuration').value;
    prvni.push(casy);
    await kontext.close();
  }
  const m = (klic) => median(prvni.map((c) => c[klic])).toFixed(0);
  console.log(`první zobrazení (medián ze 7 čerstvých profilů): ${m('zobrazeno')} ms, se spočtenými volbami 2025 ${m('spocteno')} ms; první vykreslení ${m('vykresleno')} ms, HTML ${m('html')} ms, data ${m('data')} ms, .wasm ${m('wasm')} ms, jádro připraveno ${m('jadro')} ms; hlavní vlákno pracovalo ${m('vlakno')} ms; přenos ${(median(prvni.map((c) => c.prenos)) / 1024).toFixed(0)} kB`);
}
