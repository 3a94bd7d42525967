// „Každý mandát vysvětlen“: the steps and margins of the computation as the core writes them for the
// window (tarnik-cli --postup -f html): its headings, paragraphs and tables with the seats at the
// margin highlighted, each table scrolling in its own box, and the page itself saved as HTML. The
// section is there only when the core can tell them. The margins are many whole computations each,
// so the document is computed in a worker, with its progress and „Zastavit“, while the page answers.

import type { Aplikace } from '../app';
import { SOUBOR_SITUACE } from '../pracoviste';
import { PracovnikPostupu } from '../postup/beh';
import { el, posuvnik, stahni } from './dom';
import { ukazZpravu } from './zpravy';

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
  private vysvetlit = el('button', { type: 'button', id: 'vysvetlit' }, 'Vysvětlit mandáty');
  private ulozit = el('button', { type: 'button', id: 'ulozit-postup', disabled: true }, 'Uložit HTML');
  private zastavit = el('button', { type: 'button', id: 'zastavit-postup', disabled: true }, 'Zastavit');
  private prubeh = el('progress', { id: 'postup-prubeh', max: 1, value: 0, 'aria-label': 'Průběh výpočtu hranic mandátů' });
  private textPrubehu = el('span', { id: 'postup-stav', role: 'status', 'aria-live': 'polite' });
  private radaPrubehu = el('div', { class: 'prubeh', hidden: true }, this.prubeh, this.textPrubehu);
  private html: string | null = null;
  private pracovnik: PracovnikPostupu | null = null;
  // The computation under way, and the anchor to show when its document is there.
  private beh: { zastav: () => void } | null = null;
  private cekajiciKotva: string | null = null;

  constructor(private app: Aplikace) {
    this.vysvetlit.addEventListener('click', () => void this.vysvetli());
    this.zastavit.addEventListener('click', () => {
      this.zastav();
      this.textPrubehu.textContent = 'Zastaveno.';
    });
    this.ulozit.addEventListener('click', () => {
      if (this.html !== null) stahni(`postup-${this.app.nazevSouboru.replace(/\.trk$/i, '')}.html`, this.html, 'text/html;charset=utf-8');
    });
    this.prvek = el(
      'section',
      { class: 'panel postup-panel', 'aria-labelledby': 'nadpis-postupu' },
      el('h2', { id: 'nadpis-postupu' }, 'Každý mandát vysvětlen'),
      el('p', { class: 'napoveda' }, 'Kroky výpočtu a rozdíly, o které se rozhodl každý mandát, pro výsledek zobrazený nahoře. Klepnutí na mandáty strany v tabulce krajů ukáže její hranice v tom kraji.'),
      el('div', { class: 'tlacitka' }, this.vysvetlit, this.ulozit, this.zastavit),
      this.radaPrubehu,
      this.obsah,
    );
  }

  // The result shown changed: its document, and its computation under way, are gone.
  zrus(): void {
    this.zastav();
    this.radaPrubehu.hidden = true;
    this.obsah.replaceChildren();
    this.html = null;
    this.ulozit.disabled = true;
  }

  // The document at the core's anchor `kotva`, once it is computed.
  ukaz(kotva: string): void {
    if (this.html !== null) return this.jdiNa(kotva);
    this.cekajiciKotva = kotva;
    if (!this.beh) void this.vysvetli();
  }

  private jdiNa(kotva: string): void {
    const cil = document.getElementById(idKotvy(kotva));
    if (!cil) return;
    for (const drivejsi of this.obsah.querySelectorAll('.cil')) drivejsi.classList.remove('cil');
    cil.classList.add('cil');
    cil.scrollIntoView({ block: 'center' });
    // On a narrow screen the table's box scrolls on to the row's seats at the margin.
    cil.querySelector('td.hranice')?.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    cil.focus({ preventScroll: true });
  }

  // The buttons trade places as the computation starts and ends, and so does the keyboard's focus.
  private zastav(): void {
    this.beh?.zastav();
    this.beh = null;
    this.cekajiciKotva = null;
    this.vysvetlit.disabled = false;
    if (document.activeElement === this.zastavit) this.vysvetlit.focus();
    this.zastavit.disabled = true;
  }

  private async vysvetli(): Promise<void> {
    const vstup = this.app.vstupVysledku ?? { situace: this.app.situace.bajty, pravidla: this.app.pravidla };
    const argumenty = ['-f', 'html', '--postup', ...this.app.prac.argumenty(vstup.situace, vstup.pravidla)];
    this.pracovnik ??= new PracovnikPostupu(this.app.prac.jadro.modul, [...this.app.soubory]);
    const beh = this.pracovnik.spocti([[SOUBOR_SITUACE, vstup.situace]], argumenty, (hotovo, celkem) => {
      this.prubeh.value = hotovo / celkem;
      this.textPrubehu.textContent = hotovo < celkem ? `Hranice mandátů: spočteno ${hotovo.toLocaleString('cs')} z ${celkem.toLocaleString('cs')}` : 'Sestavuje se dokument…';
    });
    this.beh = beh;
    this.zastavit.disabled = false;
    if (document.activeElement === this.vysvetlit) this.zastavit.focus();
    this.vysvetlit.disabled = true;
    this.radaPrubehu.hidden = false;
    this.prubeh.value = 0;
    this.textPrubehu.textContent = 'Počítají se kroky výpočtu…';
    try {
      const v = await beh.vysledek;
      // Stopped, or the result changed meanwhile.
      if (v === null || this.beh !== beh) return;
      const kotva = this.cekajiciKotva;
      this.zastav();
      if (v.kod !== 0) {
        this.radaPrubehu.hidden = true;
        await this.app.ukazChyby(v.chyby);
        return;
      }
      this.html = v.vystup;
      this.obsah.replaceChildren(...prevedDokument(v.vystup));
      this.ulozit.disabled = false;
      this.prubeh.value = 1;
      this.textPrubehu.textContent = 'Hotovo.';
      if (kotva !== null) this.jdiNa(kotva);
    } catch (e) {
      if (this.beh !== beh) return;
      this.zastav();
      this.radaPrubehu.hidden = true;
      await ukazZpravu('Každý mandát vysvětlen', String(e));
    }
  }
}
