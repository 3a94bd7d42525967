// The core is a module of its own beside the page (jadro/jadro.js with its .wasm), loaded once by
// the page and once by every simulation worker.

import type { Jadro } from './Jadro';

interface ModulJadra {
  vytvorJadro(): Promise<Jadro>;
}

export async function nactiJadro(): Promise<Jadro> {
  const modul = (await import(new URL('./jadro/jadro.js', import.meta.url).href)) as ModulJadra;
  return modul.vytvorJadro();
}
