// The core's message boxes as modal dialogs: a refusal with its title and text, or a question
// answered „Ano“ or „Ne“. The focus comes back to where it was.

import { el } from './dom';

function dialog(titulek: string, text: string, tlacitka: { text: string; hodnota: boolean }[], ikona: 'chyba' | 'otazka' | 'info'): Promise<boolean> {
  return new Promise((hotovo) => {
    const predtim = document.activeElement as HTMLElement | null;
    const nadpis = el('h2', { id: 'zprava-titulek' }, titulek);
    const telo = el('p', { id: 'zprava-text', class: 'zprava-text' }, text);
    const rada = el('div', { class: 'tlacitka' });
    const d = el('dialog', { class: `zprava ${ikona}`, 'aria-labelledby': 'zprava-titulek', 'aria-describedby': 'zprava-text' }, nadpis, telo, rada);
    let vysledek = false;
    for (const t of tlacitka) {
      const b = el('button', { type: 'button' }, t.text);
      b.addEventListener('click', () => {
        vysledek = t.hodnota;
        d.close();
      });
      rada.append(b);
    }
    d.addEventListener('close', () => {
      d.remove();
      predtim?.focus();
      hotovo(vysledek);
    });
    document.body.append(d);
    d.showModal();
    (rada.firstElementChild as HTMLElement).focus();
  });
}

export function ukazZpravu(titulek: string, text: string): Promise<boolean> {
  return dialog(titulek, text, [{ text: 'OK', hodnota: true }], 'chyba');
}

export function informuj(titulek: string, text: string): Promise<boolean> {
  return dialog(titulek, text, [{ text: 'OK', hodnota: true }], 'info');
}

export function zeptejSe(titulek: string, text: string): Promise<boolean> {
  return dialog(titulek, text, [{ text: 'Ano', hodnota: true }, { text: 'Ne', hodnota: false }], 'otazka');
}
