// „Každý mandát vysvětlen“: the steps and margins of the computation as the core writes them for the
// window (tarnik-cli --postup -f html): its headings, paragraphs and tables with the seats at the
// margin highlighted, each table scrolling in its own box, and the page itself saved as HTML. The
// section is there only when the core can tell them.

import type { Aplikace } from '../app';
import { el, posuvnik, stahni } from './dom';

// The page's element for each of the core's; anything else, and every attribute but the highlight,
// is left out. The document's own title is the panel's heading.
const PRVKY: Record<string, keyof HTMLElementTagNameMap> = {
  h2: 'h3',
  p: 'p',
  table: 'table',
  thead: 'thead',
  tbody: 'tbody',
  tr: 'tr',
  th: 'th',
  td: 'td',
};

// The id of the core's anchor `kotva` ("kraj-K", "hranice-K-J", "prahy") on the page.
export function idKotvy(kotva: string): string {
  return `postup-${kotva}`;
}

// The core's page rebuilt from its elements and texts: nothing of it goes in as markup.
function prevedDokument(html: string): Node[] {
  const zdroj = new DOMParser().parseFromString(html, 'text/html');
  const tabulek = { n: 0 };
  let nadpis = '';
  const preved = (uzel: Node): Node | null => {
    if (uzel.nodeType === Node.TEXT_NODE) return document.createTextNode(uzel.textContent ?? '');
    if (uzel.nodeType !== Node.ELEMENT_NODE) return null;
    const prvek = uzel as Element;
    const tag = PRVKY[prvek.localName];
    if (!tag) return null;
    const novy = el(tag, { class: prvek.localName === 'td' && prvek.classList.contains('hranice') ? 'hranice' : undefined });
    for (const dite of prvek.childNodes) {
      const kopie = preved(dite);
      if (kopie) novy.append(kopie);
    }
    // An anchor names its heading, or its row: the row is where the margins of a list are.
    const kotva = prvek.querySelector(':scope > a[name], :scope > td > a[name]')?.getAttribute('name');
    if (kotva && /^[a-z0-9-]+$/.test(kotva) && (tag === 'h3' || tag === 'tr')) {
      novy.id = idKotvy(kotva);
      novy.tabIndex = -1;
    }
    if (tag === 'h3') nadpis = novy.textContent ?? '';
    if (tag === 'table') {
      novy.className = 'tabulka';
      return posuvnik(novy, `${nadpis}, tabulka ${++tabulek.n}`);
    }
    return novy;
  };
  return [...zdroj.body.childNodes].map(preved).filter((u): u is Node => u !== null);
}

export class Postup {
  readonly prvek: HTMLElement;
  private obsah = el('div', { class: 'postup', id: 'postup' });
  private ulozit = el('button', { type: 'button', id: 'ulozit-postup', disabled: true }, 'Uložit HTML');
  private html: string | null = null;

  constructor(private app: Aplikace) {
    const tlacitko = el('button', { type: 'button', id: 'vysvetlit' }, 'Vysvětlit mandáty');
    tlacitko.addEventListener('click', () => this.vysvetli());
    this.ulozit.addEventListener('click', () => {
      if (this.html !== null) stahni(`postup-${this.app.nazevSouboru.replace(/\.trk$/i, '')}.html`, this.html, 'text/html;charset=utf-8');
    });
    this.prvek = el(
      'section',
      { class: 'panel postup-panel', 'aria-labelledby': 'nadpis-postupu' },
      el('h2', { id: 'nadpis-postupu' }, 'Každý mandát vysvětlen'),
      el('p', { class: 'napoveda' }, 'Kroky výpočtu a rozdíly, o které se rozhodl každý mandát, pro výsledek zobrazený nahoře. Klepnutí na mandáty strany v tabulce krajů ukáže její hranice v tom kraji.'),
      el('div', { class: 'tlacitka' }, tlacitko, this.ulozit),
      this.obsah,
    );
  }

  zrus(): void {
    this.obsah.replaceChildren();
    this.html = null;
    this.ulozit.disabled = true;
  }

  // The document at the core's anchor `kotva`, computed first when it is not shown yet.
  ukaz(kotva: string): void {
    if (this.html === null && !this.vysvetli()) return;
    const cil = document.getElementById(idKotvy(kotva));
    if (!cil) return;
    for (const drivejsi of this.obsah.querySelectorAll('.cil')) drivejsi.classList.remove('cil');
    cil.classList.add('cil');
    cil.scrollIntoView({ block: 'center' });
    // On a narrow screen the table's box scrolls on to the row's seats at the margin.
    cil.querySelector('td.hranice')?.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    cil.focus({ preventScroll: true });
  }

  private vysvetli(): boolean {
    const vstup = this.app.vstupVysledku ?? { situace: this.app.situace.bajty, pravidla: this.app.pravidla };
    const argumenty = this.app.prac.argumenty(vstup.situace, vstup.pravidla);
    const v = this.app.prac.jadro.cli(['-f', 'html', '--postup', ...argumenty]);
    if (v.kod !== 0) {
      void this.app.ukazChyby(v.chyby);
      return false;
    }
    this.html = v.vystup;
    this.obsah.replaceChildren(...prevedDokument(v.vystup));
    this.ulozit.disabled = false;
    return true;
  }
}
