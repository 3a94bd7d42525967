// The browser edition's speed, measured in headless Chromium on the built page, beside the native
// tarnik-cli: the first view, one computation of the 2025 election, the comparison of methods, and
// 100,000 simulation runs on two workers against tarnik-cli --vlaken 2.
//
//   TARNIK_CLI=../build/tarnik-cli node bench/rychlost.mjs   (after scripts/sestav.mjs)
import { spawnSync } from 'node:child_process';
import { otevriProhlizec, DATA, CLI, pripravena } from '../tests/prohlizec/spolecne.mjs';

const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const p = await otevriProhlizec();
try {
  const prvni = [];
  for (let i = 0; i < 5; ++i) {
    const { stranka, kontext } = await p.stranka();
    const t0 = Date.now();
    await stranka.reload();
    await pripravena(stranka);
    prvni.push(await stranka.evaluate(() => performance.now()));
    void t0;
    await kontext.close();
  }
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

  const mereni = (argumenty) => {
    const start = process.hrtime.bigint();
    const r = spawnSync(CLI, ['-C', DATA, ...argumenty], { encoding: 'utf8' });
    if (r.status !== 0) throw new Error(r.stderr);
    return Number(process.hrtime.bigint() - start) / 1e6;
  };
  const nativniVypocet = median([1, 2, 3, 4, 5].map(() => mereni(['-f', 'json', '-s', '1', '--pravidla', '2021', 'Volby2025.trk'])));
  const nativniSim = 100000 / (mereni(['-f', 'json', '--pravidla', '2021', '--seminko', '1', '--simulace', '100000', '--vlaken', '2', 'Volby2025.trk']) / 1000);
  console.log(`první zobrazení (medián z 5): ${median(prvni).toFixed(0)} ms`);
  console.log(`jeden výpočet voleb 2025 v prohlížeči: ${vypocet.toFixed(2)} ms (tarnik-cli celý proces: ${nativniVypocet.toFixed(1)} ms)`);
  console.log(`porovnání metod v prohlížeči: ${porovnani.toFixed(2)} ms`);
  console.log(`simulace 100 000 běhů, 2 pracovníci: ${webBehu.toFixed(0)} běhů/s; tarnik-cli --vlaken 2: ${nativniSim.toFixed(0)} běhů/s (${((100 * webBehu) / nativniSim).toFixed(0)} %)`);
} finally {
  await p.konec();
}
