// „Každý mandát vysvětlen“: the steps and margins of the computation as the core tells them
// (tarnik-cli --postup). The section is there only when the core can tell them.

import type { Aplikace } from '../app';
import { el } from './dom';

export class Postup {
  readonly prvek: HTMLElement;
  private obsah = el('pre', { class: 'postup', tabindex: 0, role: 'region', 'aria-label': 'Postup výpočtu' });

  constructor(private app: Aplikace) {
    const tlacitko = el('button', { type: 'button', id: 'vysvetlit' }, 'Vysvětlit mandáty');
    tlacitko.addEventListener('click', () => this.vysvetli());
    this.prvek = el(
      'section',
      { class: 'panel postup-panel', 'aria-labelledby': 'nadpis-postupu' },
      el('h2', { id: 'nadpis-postupu' }, 'Každý mandát vysvětlen'),
      el('p', { class: 'napoveda' }, 'Kroky výpočtu a rozdíly, o které se rozhodl každý mandát, pro výsledek zobrazený nahoře.'),
      tlacitko,
      this.obsah,
    );
  }

  zrus(): void {
    this.obsah.textContent = '';
  }

  private vysvetli(): void {
    const vstup = this.app.vstupVysledku ?? { situace: this.app.situace.bajty, pravidla: this.app.pravidla };
    const argumenty = this.app.prac.argumenty(vstup.situace, vstup.pravidla);
    const v = this.app.prac.jadro.cli(['-f', 'text', '--postup', ...argumenty]);
    if (v.kod !== 0) void this.app.ukazChyby(v.chyby);
    else this.obsah.textContent = v.vystup;
  }
}
