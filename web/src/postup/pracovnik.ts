// The worker of the steps: its own core with the data files, so that the page answers while the
// margins are computed, each of which is many whole computations. The page stops it by terminating it.

import { nactiJadro } from '../jadro/nacteni';
import type { Jadro } from '../jadro/Jadro';
import type { ZpravaOdPracovnikaPostupu, ZpravaPracovnikuPostupu } from './zpravy';

// The progress goes out at most this often (and once all is done), so that its messages cost little.
const HLASENI_PO_MS = 100;

let jadro: Jadro | null = null;
let fronta = Promise.resolve();

function posli(zprava: ZpravaOdPracovnikaPostupu): void {
  (self as unknown as Worker).postMessage(zprava);
}

async function zpracuj(z: ZpravaPracovnikuPostupu): Promise<void> {
  try {
    if (z.typ === 'priprav') {
      jadro = await nactiJadro(z.modul);
      for (const [nazev, bajty] of z.soubory) jadro.zapisSoubor(nazev, bajty);
      return;
    }
    if (!jadro) throw new Error('Jádro pracovníka není načtené.');
    for (const [nazev, bajty] of z.soubory) jadro.zapisSoubor(nazev, bajty);
    let odeslano = -Infinity;
    const vystup = jadro.cli(z.argumenty, (hotovo, celkem) => {
      const ted = performance.now();
      if (hotovo < celkem && ted - odeslano < HLASENI_PO_MS) return;
      odeslano = ted;
      posli({ typ: 'prubeh', hotovo, celkem });
    });
    posli({ typ: 'hotovo', vystup });
  } catch (e) {
    posli({ typ: 'chyba', text: String(e) });
  }
}

self.addEventListener('message', (udalost: MessageEvent<ZpravaPracovnikuPostupu>) => {
  fronta = fronta.then(() => zpracuj(udalost.data));
});
