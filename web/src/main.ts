// The page's start: the shipped data files, the core, then the main view.

import { Aplikace } from './app';
import { nactiJadro } from './jadro/nacteni';
import { Pracoviste } from './pracoviste';
import { Nabidka } from './pravidla';
import type { Soubory } from './data';

async function nactiData(): Promise<Soubory> {
  const odpoved = await fetch('data/soubory.json');
  if (!odpoved.ok) throw new Error(`data/soubory.json: ${odpoved.status}`);
  const data = (await odpoved.json()) as Record<string, string>;
  return new Map(Object.entries(data).map(([nazev, base64]) => [nazev, Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))]));
}

async function start(): Promise<void> {
  const koren = document.getElementById('aplikace')!;
  try {
    const [soubory, jadro] = await Promise.all([nactiData(), nactiJadro()]);
    performance.mark('tarnik-jadro');
    const prac = new Pracoviste(jadro, soubory);
    const nabidka = new Nabidka(jadro.nabidky());
    // Every seat explained appears once the core can tell it.
    const postup = jadro.cli(['--help']).vystup.includes('--postup');
    koren.replaceChildren();
    const app = new Aplikace(koren, soubory, prac, nabidka, postup);
    (window as unknown as { tarnik: Aplikace }).tarnik = app;
    await app.spust();
    performance.mark('tarnik-pripraveno');
    document.documentElement.dataset.pripraveno = 'ano';
    const pozdeji = window.requestIdleCallback ?? ((f: () => void) => setTimeout(f, 200));
    pozdeji(() => app.simulace.pripravPracovniky());
  } catch (e) {
    koren.textContent = `Tarnik se nepodařilo spustit: ${String(e)}`;
    throw e;
  }
  if ('serviceWorker' in navigator && location.protocol !== 'file:') void navigator.serviceWorker.register('sw.js').catch(() => undefined);
}

void start();
