// A simulation worker: its own core, the situation's files, and blocks of runs to compute.

import { nactiJadro } from '../jadro/nacteni';
import type { Jadro } from '../jadro/Jadro';
import type { ZpravaOdPracovnika, ZpravaPracovniku } from './zpravy';

let jadro: Jadro | null = null;
let argumenty: string[] = [];

function posli(zprava: ZpravaOdPracovnika): void {
  (self as unknown as Worker).postMessage(zprava);
}

self.addEventListener('message', async (udalost: MessageEvent<ZpravaPracovniku>) => {
  const z = udalost.data;
  try {
    if (z.typ === 'zacni') {
      jadro ??= await nactiJadro();
      for (const [nazev, bajty] of z.soubory) jadro.zapisSoubor(nazev, bajty);
      argumenty = z.argumenty;
      posli({ typ: 'pripraven' });
    } else if (z.typ === 'blok' && jadro) {
      posli({ typ: 'hotovo', cislo: z.cislo, data: jadro.simulujBlok(argumenty, z.od, z.po) });
    }
  } catch (e) {
    posli({ typ: 'chyba', text: String(e) });
  }
});
