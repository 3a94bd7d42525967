// A simulation worker: its own core, the data files, and blocks of runs to compute. Messages are
// handled one after another in the order they came, the loading of the core included.

import { nactiJadro } from '../jadro/nacteni';
import type { Jadro } from '../jadro/Jadro';
import type { ZpravaOdPracovnika, ZpravaPracovniku } from './zpravy';

let jadro: Jadro | null = null;
let argumenty: string[] = [];
let fronta = Promise.resolve();

function posli(zprava: ZpravaOdPracovnika): void {
  (self as unknown as Worker).postMessage(zprava);
}

async function zpracuj(z: ZpravaPracovniku): Promise<void> {
  try {
    if (z.typ === 'priprav') {
      jadro = await nactiJadro(z.modul);
      for (const [nazev, bajty] of z.soubory) jadro.zapisSoubor(nazev, bajty);
      if (z.rozehrati) jadro.simulujBlok(z.rozehrati.argumenty, 0, z.rozehrati.behu);
    } else if (!jadro) {
      throw new Error('Jádro pracovníka není načtené.');
    } else if (z.typ === 'zacni') {
      for (const [nazev, bajty] of z.soubory) jadro.zapisSoubor(nazev, bajty);
      argumenty = z.argumenty;
      posli({ typ: 'pripraven' });
    } else {
      posli({ typ: 'hotovo', od: z.od, po: z.po, data: jadro.simulujBlok(argumenty, z.od, z.po) });
    }
  } catch (e) {
    posli({ typ: 'chyba', text: String(e) });
  }
}

self.addEventListener('message', (udalost: MessageEvent<ZpravaPracovniku>) => {
  fronta = fronta.then(() => zpracuj(udalost.data));
});
