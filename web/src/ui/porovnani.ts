// All methods side by side on the inputs of the result shown, with the proportionality indices.

import type { Aplikace } from '../app';
import type { Vysledek } from '../jadro/vysledky';
import { el, posuvnik, procenta } from './dom';

export class Porovnani {
  readonly prvek: HTMLElement;
  private obsah = el('div', { class: 'obsah-porovnani' });

  constructor(private app: Aplikace) {
    const tlacitko = el('button', { type: 'button', id: 'porovnat' }, 'Porovnat metody');
    tlacitko.addEventListener('click', () => this.porovnej());
    this.prvek = el(
      'section',
      { class: 'panel porovnani', 'aria-labelledby': 'nadpis-porovnani' },
      el('h2', { id: 'nadpis-porovnani' }, 'Porovnání metod'),
      el('p', { class: 'napoveda' }, 'Spočte stejné hlasy všemi metodami, se stejnými minimy a počtem mandátů.'),
      tlacitko,
      this.obsah,
    );
  }

  zrus(): void {
    this.obsah.replaceChildren();
  }

  porovnej(): void {
    // Every method on the votes of the result shown, computed first when there is none.
    if (!this.app.vysledek) this.app.spocti();
    const v = this.app.prac.pracoviste.porovnani() as Vysledek | null;
    if (!v) return;
    const metody = v.metody ?? [];
    const strany = this.app.strany.map((s, i) => ({ s, i })).filter(({ i }) => metody.some((m) => (m.mandaty?.[i] ?? 0) > 0));
    const tabulka = el('table', { class: 'tabulka', id: 'tabulka-porovnani' });
    tabulka.append(
      el('caption', {}, `Mandáty podle metod (${v.mandatu} mandátů)`),
      el(
        'thead',
        {},
        el(
          'tr',
          {},
          el('th', { scope: 'col' }, 'Metoda'),
          ...strany.map(({ s }) => el('th', { scope: 'col', title: s.nazev }, s.zkratka)),
          el('th', { scope: 'col', title: 'Gallagherův index neproporcionality' }, 'Gallagher'),
          el('th', { scope: 'col', title: 'Loosemoreův–Hanbyho index' }, 'L–H'),
          el('th', { scope: 'col', title: 'Efektivní počet stran podle hlasů' }, 'ENP hlasy'),
          el('th', { scope: 'col', title: 'Efektivní počet stran podle mandátů' }, 'ENP mand.'),
          el('th', { scope: 'col', title: 'Bonus největší strany v procentních bodech' }, 'Bonus'),
        ),
      ),
    );
    const telo = el('tbody', {});
    for (const m of metody) {
      const i = m.indexy;
      telo.append(
        el(
          'tr',
          {},
          el('th', { scope: 'row' }, m.metoda),
          ...(m.mandaty ? strany.map(({ i: p }) => el('td', {}, String(m.mandaty![p]))) : [el('td', { colspan: strany.length }, m.zprava ?? '–')]),
          ...(i ? [i.gallagher, i.loosemore_hanby, i.enp_hlasy, i.enp_mandaty, i.bonus_nejvetsi].map((x) => el('td', {}, procenta(x))) : [el('td', { colspan: 5 }, '')]),
        ),
      );
    }
    tabulka.append(telo);
    this.obsah.replaceChildren(posuvnik(tabulka, 'Mandáty podle metod'));
  }
}
