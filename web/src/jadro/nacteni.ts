// The core is a module of its own beside the page (jadro/tarnik.mjs with its .wasm), loaded once by
// the page and once by every simulation worker; each load has its own working folder.

import type { Jadro } from './Jadro';

interface ModulJadra {
  nactiTarnik(): Promise<Jadro>;
}

export async function nactiJadro(): Promise<Jadro> {
  const modul = (await import(new URL('./jadro/tarnik.mjs', import.meta.url).href)) as ModulJadra;
  return modul.nactiTarnik();
}
