// The core is a module of its own beside the page (jadro/tarnik.mjs with its .wasm), compiled once
// by the page; every simulation worker instantiates the page's compiled module. Each instance has
// its own working folder.

import type { Jadro } from './Jadro';

interface ModulJadra {
  nactiTarnik(moznosti?: { modul?: WebAssembly.Module }): Promise<Jadro>;
}

export async function nactiJadro(modul?: WebAssembly.Module): Promise<Jadro> {
  const js = (await import(new URL('./jadro/tarnik.mjs', import.meta.url).href)) as ModulJadra;
  return js.nactiTarnik({ modul });
}
