// The entered shares and the turnout of the record shown, as a table to type into: the arrow keys
// move between the parties, Enter stores and goes to the next one, Escape takes back what was
// typed, and a column pasted from a spreadsheet fills the rows from the one with the focus.

import type { Aplikace } from '../app';
import { jeTabulka, rozeberVlozeni } from '../vlozeni';
import { el, posuvnik, procenta } from './dom';

interface Radek {
  vstup: HTMLInputElement;
  efektivni: HTMLTableCellElement;
  mandaty: HTMLTableCellElement;
  tr: HTMLTableRowElement;
}

export class TabulkaZadani {
  readonly prvek: HTMLElement;
  private telo = el('tbody', {});
  private radky: Radek[] = [];
  private ucast: HTMLInputElement;
  private klic = '';
  // A value being stored, and the text last refused in each field: a field left after a refusal
  // does not ask again; Enter does.
  private uklada = false;
  private odmitnute = new WeakMap<HTMLInputElement, string>();

  constructor(private app: Aplikace) {
    this.ucast = el('input', { type: 'text', id: 'ucast', inputmode: 'decimal', autocomplete: 'off', size: 7 });
    this.ucast.addEventListener('focus', () => this.ucast.select());
    this.ucast.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        e.preventDefault();
        void this.uloz(this.ucast, null);
      } else if (e.key === 'Escape') this.ucast.value = procenta(this.app.prehled.zaznamy[this.app.zaznam].ucast);
    });
    this.ucast.addEventListener('change', () => void this.ulozPriOdchodu(this.ucast, null));
    const tabulka = el(
      'table',
      { class: 'tabulka zadavani', id: 'tabulka-zadani' },
      el('caption', { class: 'skryty-popisek', id: 'popis-zadani' }, 'Procenta stran'),
      el('thead', {}, el('tr', {}, el('th', { scope: 'col' }, 'Strana'), el('th', { scope: 'col' }, 'Zadáno %'), el('th', { scope: 'col' }, '%'), el('th', { scope: 'col' }, 'Mandátů'))),
      this.telo,
    );
    this.prvek = el(
      'div',
      { class: 'obal-zadani' },
      el('p', { class: 'napoveda', id: 'napoveda-zadani' }, 'Napiš číslo bez znaku % a zmáčkni Enter. Šipky přecházejí mezi stranami, sloupec čísel lze vložit z tabulkového procesoru.'),
      posuvnik(tabulka, 'Procenta stran'),
      el('div', { class: 'pole ucast' }, el('label', { for: 'ucast' }, 'Volební účast (%)'), this.ucast),
    );
  }

  private postavRadky(): void {
    this.radky = this.app.strany.map((s, i) => {
      const vstup = el('input', { type: 'text', inputmode: 'decimal', autocomplete: 'off', size: 7, 'aria-label': `${s.zkratka}: zadaná procenta`, 'aria-describedby': 'napoveda-zadani', 'data-strana': i });
      const efektivni = el('td', {});
      const mandaty = el('td', {});
      const tr = el('tr', {}, el('th', { scope: 'row', title: s.nazev }, el('span', { class: 'tecka', style: `background:${this.app.barva(i)}`, 'aria-hidden': 'true' }), s.zkratka), el('td', {}, vstup), efektivni, mandaty);
      vstup.addEventListener('focus', () => vstup.select());
      vstup.addEventListener('change', () => void this.ulozPriOdchodu(vstup, i));
      vstup.addEventListener('keydown', (e) => this.klavesa(e, i));
      vstup.addEventListener('paste', (e) => {
        const text = e.clipboardData?.getData('text/plain') ?? '';
        if (!jeTabulka(text)) return;
        e.preventDefault();
        void this.vloz(text, i);
      });
      return { vstup, efektivni, mandaty, tr };
    });
    this.telo.replaceChildren(...this.radky.map((r) => r.tr));
  }

  private klavesa(e: KeyboardEvent, i: number): void {
    const posun = (j: number) => {
      const cil = this.radky[Math.max(0, Math.min(j, this.radky.length - 1))];
      cil?.vstup.focus();
    };
    if (e.key === 'ArrowDown') {
      e.preventDefault();
      posun(i + 1);
    } else if (e.key === 'ArrowUp') {
      e.preventDefault();
      posun(i - 1);
    } else if (e.key === 'Home' && e.ctrlKey) {
      e.preventDefault();
      posun(0);
    } else if (e.key === 'End' && e.ctrlKey) {
      e.preventDefault();
      posun(this.radky.length - 1);
    } else if (e.key === 'Escape') {
      this.radky[i].vstup.value = this.zobrazene(i);
    } else if (e.key === 'Enter') {
      e.preventDefault();
      void this.uloz(this.radky[i].vstup, i).then((ulozeno) => {
        if (ulozeno && i + 1 < this.radky.length) posun(i + 1);
      });
    }
  }

  private zobrazene(strana: number): string {
    const h = this.app.prehled.zaznamy[this.app.zaznam]?.procenta[strana];
    return h === null || h === undefined ? '' : procenta(h);
  }

  private ulozPriOdchodu(vstup: HTMLInputElement, strana: number | null): Promise<boolean> {
    if (this.uklada || this.odmitnute.get(vstup) === vstup.value) return Promise.resolve(false);
    return this.uloz(vstup, strana);
  }

  // A refused value stays in its field, with the focus, for the user to mend.
  private async uloz(vstup: HTMLInputElement, strana: number | null): Promise<boolean> {
    const zobrazene = strana === null ? procenta(this.app.prehled.zaznamy[this.app.zaznam].ucast) : this.zobrazene(strana);
    if (vstup.value === zobrazene || this.uklada) return vstup.value === zobrazene;
    this.uklada = true;
    let ulozeno = false;
    try {
      ulozeno = await this.app.zadej(this.app.zaznam, strana, vstup.value);
    } finally {
      this.uklada = false;
    }
    if (ulozeno) this.odmitnute.delete(vstup);
    else if (vstup.value.trim() !== '') {
      this.odmitnute.set(vstup, vstup.value);
      vstup.focus();
    } else vstup.value = zobrazene;
    return ulozeno;
  }

  private async vloz(text: string, od: number): Promise<void> {
    let dalsi = od;
    for (const h of rozeberVlozeni(text, this.app.strany.map((s) => s.zkratka))) {
      const strana = h.strana ?? dalsi;
      if (strana >= this.radky.length) break;
      const vstup = this.radky[strana].vstup;
      vstup.value = h.text;
      if (!(await this.uloz(vstup, strana)) && vstup.value !== this.zobrazene(strana)) return;
      dalsi = strana + 1;
    }
  }

  vykresli(): void {
    const klic = this.app.strany.map((s) => s.zkratka).join('\u0001');
    if (klic !== this.klic) {
      this.klic = klic;
      this.postavRadky();
    }
    const zaznam = this.app.zaznam;
    const v = this.app.vysledek;
    const vysledky = zaznam === 0 ? v?.strany : v?.kraje?.[zaznam - 1]?.strany;
    const prosla = v?.strany;
    this.radky.forEach((r, i) => {
      if (document.activeElement !== r.vstup) r.vstup.value = this.zobrazene(i);
      const s = vysledky?.[i];
      r.efektivni.textContent = s ? procenta(s.procenta) : '';
      r.mandaty.textContent = s ? String(s.mandaty) : '?';
      r.tr.classList.toggle('neprosla', !!prosla && !prosla[i]?.prosla);
    });
    if (document.activeElement !== this.ucast) this.ucast.value = procenta(this.app.prehled.zaznamy[zaznam]?.ucast ?? 0);
  }
}
