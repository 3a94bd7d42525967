// A Worker of jadro.test.mjs, as a page's Web Worker: its own core with the data files, one block of runs.

import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parentPort, workerData } from 'node:worker_threads';

const { modul, data, soubory, argumenty, od, po } = workerData;
const { nactiTarnik } = await import(modul);
const tarnik = await nactiTarnik();
for (const f of soubory) tarnik.zapisSoubor(f, readFileSync(join(data, f)));
parentPort.postMessage(tarnik.simulujBlok(argumenty, od, po));
