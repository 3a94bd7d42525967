// Works offline after the first visit: every file of the page is cached when the worker is
// installed, and served from the cache first; a new build brings a new cache name.

declare const SOUBORY_STRANKY: string[];
declare const VERZE_STRANKY: string;

// The little of the service worker's scope this file uses (the page's types know the window only).
interface UdalostInstalace extends Event {
  waitUntil(p: Promise<unknown>): void;
}
interface UdalostPozadavku extends UdalostInstalace {
  request: Request;
  respondWith(r: Promise<Response>): void;
}
interface ProstorPracovnika {
  location: Location;
  skipWaiting(): Promise<void>;
  clients: { claim(): Promise<void> };
  addEventListener(typ: 'install' | 'activate', f: (u: UdalostInstalace) => void): void;
  addEventListener(typ: 'fetch', f: (u: UdalostPozadavku) => void): void;
}
const sw = self as unknown as ProstorPracovnika;

const CACHE = `tarnik-${VERZE_STRANKY}`;

sw.addEventListener('install', (udalost) => {
  udalost.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(SOUBORY_STRANKY))
      .then(() => sw.skipWaiting()),
  );
});

sw.addEventListener('activate', (udalost) => {
  udalost.waitUntil(
    caches
      .keys()
      .then((klice) => Promise.all(klice.filter((k) => k.startsWith('tarnik-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => sw.clients.claim()),
  );
});

sw.addEventListener('fetch', (udalost) => {
  const pozadavek = udalost.request;
  if (pozadavek.method !== 'GET' || new URL(pozadavek.url).origin !== sw.location.origin) return;
  udalost.respondWith(caches.match(pozadavek, { ignoreSearch: true }).then((ulozena) => ulozena ?? fetch(pozadavek)));
});
