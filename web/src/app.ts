// The main view: the division and party list, the elections of the Chamber one click away, the
// entered shares and turnouts of the whole country or of a region, the rules, „Spočti!“ and the
// results with the map and the parliament. The state is the core's workbench; the page shows it.

import { dodaneVolby, jeDodany, jmenoSouboru, seznamyStran, type Region, type Rozdeleni, type Soubory, type Strana } from './data';
import { Pracoviste, zpravyZChyb, type Pravidla } from './pracoviste';
import type { OdpovedPracoviste, StavPracoviste, Zprava } from './jadro/Jadro';
import type { Nabidka, ZakonZeme } from './pravidla';
import type { Vysledek } from './jadro/vysledky';
import { dekoduj, jePoskozeny, zakoduj, type Scenar } from './odkaz';
import { el, posuvnik, procenta, stahni } from './ui/dom';
import { informuj, ukazZpravu, zeptejSe } from './ui/zpravy';
import { nakresliMapu, type DataMapy } from './ui/mapa';
import { nakresliParlament } from './ui/parlament';
import { TabulkaZadani } from './ui/tabulka';
import { tlacitkaGrafu } from './ui/graf';
import { Porovnani } from './ui/porovnani';
import { Simulace } from './ui/simulace';
import { Postup } from './ui/postup';

// The seat field of the window holds three digits.
const MAX_POSLANCU = 999;
// The name a situation carried in a link goes by.
const SOUBOR_ODKAZU = 'situace.trk';

// The records and the rules being edited, as the page's tables and controls show them.
export interface PrehledSituace {
  rozdeleni: string;
  poslancu: string;
  minStrany: number; // positions in the threshold lists
  minKoalice: number;
  prahVKraji: boolean;
  strany: string; // the party list as the situation names it
  zaznamy: { ucast: number; procenta: (number | null)[] }[]; // 0: the whole country, then the regions
}

export class Aplikace {
  zaznam = 0; // the record shown: 0 the whole country, then the regions
  // The rules the result shown was computed with, for the command lines of the steps.
  private pravidlaVysledku: Pravidla | null = null;
  private mapy = new Map<string, DataMapy | null>();

  private prvky!: {
    strany: HTMLSelectElement;
    rozdeleni: HTMLSelectElement;
    metoda: HTMLSelectElement;
    mandaty: HTMLInputElement;
    minStrany: HTMLSelectElement;
    minKoalice: HTMLSelectElement;
    prahVKraji: HTMLInputElement;
    zaznam: HTMLSelectElement;
    vlevo: HTMLButtonElement;
    vpravo: HTMLButtonElement;
    mapa: HTMLElement;
    celkem: HTMLElement;
    parlament: HTMLElement;
    kraje: HTMLElement;
    stav: HTMLElement;
    odkaz: HTMLInputElement;
    nadpisKraje: HTMLElement;
  };
  private tabulka!: TabulkaZadani;
  private porovnani!: Porovnani;
  private postupVypoctu: Postup | null = null;
  simulace!: Simulace;

  constructor(
    readonly koren: HTMLElement,
    readonly soubory: Soubory,
    readonly prac: Pracoviste,
    readonly nabidka: Nabidka,
    readonly postup: boolean,
  ) {}

  // ---- the state, as the workbench holds it ----

  private get stav(): StavPracoviste {
    return this.prac.stav;
  }

  get rozdeleni(): Rozdeleni[] {
    return this.stav.rozdeleni;
  }

  get regiony(): Region[] {
    return this.stav.regiony;
  }

  get strany(): Strana[] {
    return this.stav.strany.map((s) => ({ zkratka: s.zkratka, nazev: s.nazev, koalice: s.koalice, barva: s.barva, bezPrahu: s.bez_prahu }));
  }

  get prehled(): PrehledSituace {
    const n = this.stav.nastaveni;
    return {
      rozdeleni: this.rozdeleni[this.stav.rozdeleni_v_platnosti]?.nazev ?? '',
      poslancu: n.poslancu,
      minStrany: n.min_strany,
      minKoalice: n.min_koalice,
      prahVKraji: n.prah_v_kraji,
      strany: this.stav.soubor_stran,
      zaznamy: this.stav.zaznamy,
    };
  }

  // The situation as „Uložit…“ gives it.
  get situace(): { bajty: Uint8Array } {
    return { bajty: this.prac.bajty() };
  }

  get nazevSouboru(): string {
    return this.stav.situace.nazev;
  }

  get metoda(): number {
    return this.stav.nastaveni.metoda;
  }

  get seminko(): number {
    return this.stav.seminko;
  }

  set seminko(seminko: number) {
    this.prac.prijmi(this.prac.pracoviste.nastav({ seminko }));
  }

  get vysledek(): Vysledek | null {
    return this.prac.vysledek;
  }

  get pravidla(): Pravidla {
    const pravidla: Pravidla = { metoda: this.metoda, seminko: this.seminko };
    const n = this.stav.nastaveni;
    if (this.stav.pevne_mandaty !== null) pravidla.mandaty = n.poslancu;
    if (this.stav.zakon !== null)
      pravidla.zakon = { nazev: this.stav.zakon, minStrany: this.nabidka.minStrany[n.min_strany] ?? '', minKoalice: this.nabidka.minKoalice[n.min_koalice] ?? '', prahVKraji: n.prah_v_kraji };
    return pravidla;
  }

  // The inputs of the result shown, for the command lines that explain it.
  get vstupVysledku(): { situace: Uint8Array; pravidla: Pravidla } | null {
    return this.vysledek && this.pravidlaVysledku ? { situace: this.situace.bajty, pravidla: this.pravidlaVysledku } : null;
  }

  // The view with the entered data first, the result a frame later: the first computation is the
  // first run of the core's code, which the browser compiles only then, and it would hold the view
  // back by a few hundred milliseconds.
  async spust(): Promise<void> {
    this.postavStranku();
    if (!this.prac.start.provedeno) await this.ukazZpravyJadra(this.prac.start.zpravy);
    const scenar = await dekoduj(location.hash);
    let poskozeny: string | null = null;
    let otevreno = false;
    if (scenar && jePoskozeny(scenar)) poskozeny = scenar.duvod;
    else if (scenar) {
      const vysledek = await this.otevriScenar(scenar, false);
      otevreno = vysledek === true;
      if (vysledek !== true) poskozeny = vysledek;
    }
    const volby = dodaneVolby(this.soubory);
    const rok = volby[volby.length - 1];
    if (!otevreno && rok !== undefined) otevreno = await this.otevriVolby(rok, false);
    if (!otevreno) this.vykresli();
    if (poskozeny !== null) {
      // The address no longer names what is shown: it gets the bare page's.
      history.replaceState(null, '', location.pathname + location.search);
      const misto = otevreno ? `jsou otevřeny volby do Sněmovny ${rok}` : 'je otevřena prázdná situace';
      void ukazZpravu('Poškozený odkaz', `Odkaz je poškozený: ${poskozeny}\n\nMísto něj ${misto}.`);
    }
    performance.mark('tarnik-zobrazeno');
    if (!otevreno) return;
    await new Promise((hotovo) => requestAnimationFrame(() => setTimeout(hotovo, 0)));
    this.spocti();
  }

  zrusVysledky(): void {
    this.pravidlaVysledku = null;
    this.porovnani?.zrus();
    this.postupVypoctu?.zrus();
  }

  // A change by the workbench: its messages shown, its question asked and the change made again
  // when the answer is Yes; a change made loses the result's explanations. `cekat`: the messages of
  // a change made hold the page up too. False when nothing changed.
  async zmenJadrem(zmena: (souhlas: boolean) => OdpovedPracoviste, cekat = true): Promise<boolean> {
    let odpoved = this.prac.prijmi(zmena(false));
    if (!odpoved.provedeno && odpoved.otazka && !odpoved.zpravy.length) {
      if (!(await zeptejSe(odpoved.otazka.titulek, odpoved.otazka.text))) {
        this.vykresli();
        return false;
      }
      odpoved = this.prac.prijmi(zmena(true));
    }
    if (odpoved.provedeno && !cekat) void this.ukazZpravyJadra(odpoved.zpravy);
    else await this.ukazZpravyJadra(odpoved.zpravy);
    if (odpoved.provedeno) this.zrusVysledky();
    return odpoved.provedeno;
  }

  // A situation from the user's file; a file the core refuses changes nothing here. The warnings of
  // a file that opens do not hold the page up.
  async otevriBajty(bajty: Uint8Array, nazev: string): Promise<boolean> {
    if (!(await this.zmenJadrem((souhlas) => this.prac.pracoviste.otevriBajty(bajty, nazev, souhlas), false))) return false;
    this.zaznam = 0;
    this.vykresli();
    return true;
  }

  // A shipped election with the method, the threshold items and the rule of regions of its law.
  async otevriVolby(rok: number, spocitat = true): Promise<boolean> {
    return this.otevriDodanou((souhlas) => this.prac.pracoviste.otevriVolby(rok, souhlas), spocitat);
  }

  // „Volby v jiných zemích“: a country's shipped election under the rules of its law.
  async otevriZemi(zakon: ZakonZeme): Promise<void> {
    await this.otevriDodanou((souhlas) => this.prac.pracoviste.otevriZemi(zakon.nazev, souhlas), true);
  }

  private async otevriDodanou(otevri: (souhlas: boolean) => OdpovedPracoviste, spocitat: boolean): Promise<boolean> {
    if (!(await this.zmenJadrem(otevri))) return false;
    this.zaznam = 0;
    this.vykresli();
    if (spocitat) this.spocti();
    return true;
  }

  // True when the scenario opened, else what is wrong with it; a scenario the page does not offer
  // changes nothing.
  private async otevriScenar(scenar: Scenar, spocitat: boolean): Promise<true | string> {
    if (scenar.metoda >= this.nabidka.metody.length) return `sčítací metoda ${scenar.metoda} neexistuje.`;
    const n = scenar.nastaveni;
    if (n && (n.minStrany >= this.nabidka.minStrany.length || n.minKoalice >= this.nabidka.minKoalice.length)) return 'minima pro strany a koalice nejsou v nabídce.';
    const zakon = scenar.zeme !== undefined ? this.nabidka.zakonZeme(scenar.zeme) : undefined;
    if (scenar.volby !== undefined && !dodaneVolby(this.soubory).includes(scenar.volby)) return `volby ${scenar.volby} nejsou mezi dodanými.`;
    if (scenar.zeme !== undefined && !(zakon && jeDodany(this.soubory, zakon.situace))) return `volby „${scenar.zeme}“ nejsou mezi dodanými.`;
    const pracoviste = this.prac.pracoviste;
    const otevri = (souhlas: boolean) =>
      scenar.volby !== undefined ? pracoviste.otevriVolby(scenar.volby, souhlas) : zakon ? pracoviste.otevriZemi(zakon.nazev, souhlas) : pracoviste.otevriBajty(scenar.situace ?? new Uint8Array(), SOUBOR_ODKAZU, souhlas);
    if (!(await this.zmenJadrem(otevri, false))) return 'situaci v něm nelze otevřít.';
    this.zaznam = 0;
    this.prac.prijmi(
      pracoviste.nastav({
        metoda: scenar.metoda,
        seminko: scenar.seminko,
        ...(n && { min_strany: n.minStrany, min_koalice: n.minKoalice, prah_v_kraji: n.prahVKraji }),
        // A seat text with a line break would be no seat count; the situation's stays.
        ...(n && !/[\x00-\x1f\x7f]/.test(n.poslancu) && { poslancu: n.poslancu }),
      }),
    );
    this.vykresli();
    if (spocitat) this.spocti();
    return true;
  }

  async odkaz(): Promise<string> {
    const prehled = this.prehled;
    const nastaveni = { poslancu: prehled.poslancu, minStrany: prehled.minStrany, minKoalice: prehled.minKoalice, prahVKraji: prehled.prahVKraji };
    const { dodana, rok: rokVoleb, udaje_zmeneny: zmeneno } = this.stav.situace;
    const rok = rokVoleb ?? undefined;
    // Another country's shipped election is opened under its law, which the core names.
    const zeme = dodana && rok === undefined ? (this.stav.zakon ?? undefined) : undefined;
    // A shipped situation goes by its name only while nothing but the settings changed.
    if (!dodana || zmeneno || (rok === undefined && zeme === undefined)) return zakoduj({ situace: this.situace.bajty, metoda: this.metoda, seminko: this.seminko, nastaveni });
    return zakoduj({ volby: rok, zeme, metoda: this.metoda, seminko: this.seminko, nastaveni });
  }

  // ---- actions ----

  spocti(): void {
    const pravidla = this.pravidla;
    const odpoved = this.prac.prijmi(this.prac.pracoviste.spocti());
    if (!odpoved.provedeno) {
      this.zrusVysledky();
      this.vykresli();
      void this.ukazZpravyJadra(odpoved.zpravy);
      return;
    }
    this.pravidlaVysledku = pravidla;
    this.vykresli();
    const v = this.vysledek!;
    this.prvky.stav.textContent = `Spočteno: ${v.metoda}, ${v.mandatu} mandátů.`;
  }

  // The messages of a command line of tarnik-cli.
  async ukazChyby(chyby: string): Promise<void> {
    await this.ukazZpravyJadra(zpravyZChyb(chyby));
  }

  async ukazZpravyJadra(zpravy: Zprava[]): Promise<void> {
    for (const z of zpravy) await ukazZpravu(z.titulek, z.text);
  }

  // Stores a typed number through the core's data entry; false when it was refused.
  async zadej(zaznam: number, strana: number | null, text: string): Promise<boolean> {
    if (text.trim() === '') return false;
    if (!(await this.zmenJadrem((souhlas) => this.prac.pracoviste.zadej(zaznam, strana, text, souhlas)))) return false;
    this.vykresli();
    return true;
  }

  // „Průzkum...“: the poll projected onto the regions becomes their entered shares.
  async promitniPruzkum(pruzkum: string): Promise<boolean> {
    if (!(await this.zmenJadrem((souhlas) => this.prac.pracoviste.promitniPruzkum(pruzkum, souhlas)))) return false;
    this.spocti();
    return true;
  }

  private async zmenRozdeleni(index: number): Promise<void> {
    if (await this.zmenJadrem((souhlas) => this.prac.pracoviste.zmenRozdeleni(index, souhlas))) this.zaznam = 0;
    this.vykresli();
  }

  // Another party list takes over the entered shares row by row.
  private async zmenStrany(seznam: string): Promise<void> {
    await this.zmenJadrem(() => this.prac.pracoviste.zmenStrany(`.\\${seznam}`));
    if (this.zaznam > this.regiony.length) this.zaznam = 0;
    this.vykresli();
  }

  noveVolby(): void {
    this.prac.prijmi(this.prac.pracoviste.noveVolby());
    this.zrusVysledky();
    this.vykresli();
  }

  private zmenPravidla(zmeny: Parameters<Pracoviste['pracoviste']['nastav']>[0], rusiVysledky: boolean): void {
    this.prac.prijmi(this.prac.pracoviste.nastav(zmeny));
    if (rusiVysledky) this.zrusVysledky();
    this.vykresli();
  }

  vyberZaznam(zaznam: number): void {
    this.zaznam = Math.max(0, Math.min(zaznam, this.regiony.length));
    this.vykresli();
  }

  // ---- the page ----

  private postavStranku(): void {
    const k = this.koren;
    const vyber = (id: string, popisek: string, polozky: string[]) => {
      const s = el('select', { id });
      polozky.forEach((p, i) => s.append(el('option', { value: i }, p)));
      return { prvek: s, pole: el('div', { class: 'pole' }, el('label', { for: id }, popisek), s) };
    };
    const rozdeleni = vyber('rozdeleni', 'Rozdělení na kraje', this.rozdeleni.map((r) => r.nazev));
    const seznamy = seznamyStran(this.soubory);
    const strany = vyber('strany', 'Seznam stran', seznamy);
    const metoda = vyber('metoda', 'Sčítací metoda', this.nabidka.metody);
    const minStrany = vyber('min-strany', 'Min. pro stranu (%)', this.nabidka.minStrany);
    const minKoalice = vyber('min-koalice', 'Min. pro koalici (%)', this.nabidka.minKoalice);
    const prahVKraji = el('input', { type: 'checkbox', id: 'prah-v-kraji' });
    const poleVKrajich = el(
      'div',
      { class: 'pole zaskrtnuti', title: 'Minima platí v každém kraji zvlášť: strana, která je v kraji nedosáhne, se v něm dělení mandátů neúčastní.' },
      prahVKraji,
      el('label', { for: 'prah-v-kraji' }, 'v krajích'),
    );
    const mandaty = el('input', { id: 'mandaty', type: 'text', inputmode: 'numeric', size: 4, autocomplete: 'off' });
    const spocti = el('button', { type: 'button', id: 'spocti', class: 'hlavni' }, 'Spočti!');

    const menu = el('nav', { class: 'menu', 'aria-label': 'Soubor' });
    const tlacitko = (text: string, id: string, akce: () => void) => {
      const b = el('button', { type: 'button', id }, text);
      b.addEventListener('click', akce);
      menu.append(b);
      return b;
    };
    const vstupSouboru = el('input', { type: 'file', accept: '.trk', id: 'soubor-trk', class: 'skryty', 'aria-label': 'Otevřít volební situaci' });
    tlacitko('Nové volby', 'nove-volby', () => this.noveVolby());
    tlacitko('Otevřít…', 'otevrit', () => vstupSouboru.click());
    tlacitko('Uložit…', 'ulozit', () => stahni(this.nazevSouboru.endsWith('.trk') ? this.nazevSouboru : 'situace.trk', this.situace.bajty as BlobPart, 'application/octet-stream'));
    tlacitko('Export CSV', 'export-csv', () => this.exportCsv());
    tlacitko('Odkaz', 'odkaz', () => void this.ukazOdkaz());
    tlacitko('O programu', 'o-programu', () => void informuj('O programu', this.nabidka.oProgramu + O_PROGRAMU_STRANKY));
    tlacitko('Nápověda', 'napoveda', () => void informuj('Nápověda', NAPOVEDA));
    menu.append(vstupSouboru);
    vstupSouboru.addEventListener('change', async () => {
      const soubor = vstupSouboru.files?.[0];
      vstupSouboru.value = '';
      if (soubor) await this.otevriBajty(new Uint8Array(await soubor.arrayBuffer()), soubor.name);
    });

    const volby = el('nav', { class: 'volby', 'aria-label': 'Dodané volby' });
    // The elections are one stop of the Tab key; the arrows move among them.
    volby.addEventListener('keydown', (e) => {
      const tlacitka = [...volby.querySelectorAll('button')];
      const i = tlacitka.indexOf(document.activeElement as HTMLButtonElement);
      const posun: Record<string, number> = { ArrowRight: i + 1, ArrowDown: i + 1, ArrowLeft: i - 1, ArrowUp: i - 1, Home: 0, End: tlacitka.length - 1 };
      if (i < 0 || !(e.key in posun)) return;
      e.preventDefault();
      const dalsi = tlacitka[Math.max(0, Math.min(tlacitka.length - 1, posun[e.key]))];
      tlacitka.forEach((b) => (b.tabIndex = b === dalsi ? 0 : -1));
      dalsi.focus();
    });
    const seznamVoleb = el('ul', {});
    for (const rok of dodaneVolby(this.soubory)) {
      const b = el('button', { type: 'button', 'data-rok': rok, 'data-soubor': `Volby${rok}.trk` }, String(rok));
      b.addEventListener('click', () => void this.otevriVolby(rok));
      seznamVoleb.append(el('li', {}, b));
    }
    volby.append(el('div', { class: 'skupina-voleb' }, el('h2', { id: 'nadpis-volby' }, 'Volby do Sněmovny'), seznamVoleb));
    const zeme = this.nabidka.jineZeme.filter((z) => jeDodany(this.soubory, z.situace));
    if (zeme.length) {
      const seznam = el('ul', {});
      for (const zakon of zeme) {
        const b = el('button', { type: 'button', 'data-zeme': zakon.nazev, 'data-soubor': jmenoSouboru(zakon.situace) }, zakon.popisek);
        b.addEventListener('click', () => void this.otevriZemi(zakon));
        seznam.append(el('li', {}, b));
      }
      volby.append(el('div', { class: 'skupina-voleb' }, el('h2', { id: 'nadpis-jinde' }, 'Volby v jiných zemích'), seznam));
    }

    const zaznam = el('select', { id: 'zaznam' });
    const vlevo = el('button', { type: 'button', class: 'sipka', 'aria-label': 'Předchozí kraj' }, '◀');
    const vpravo = el('button', { type: 'button', class: 'sipka', 'aria-label': 'Další kraj' }, '▶');
    const mapa = el('div', { class: 'obal-mapy' });
    const celkem = el('div', { class: 'celkem' });
    const parlament = el('div', { class: 'obal-parlamentu' });
    const kraje = el('div', { class: 'vysledky-kraju' });
    const stav = el('p', { class: 'stav', role: 'status', 'aria-live': 'polite' });
    const nadpisKraje = el('h2', { id: 'nadpis-zadani' }, 'Údaje v jednom volebním kraji');
    const odkaz = el('input', { type: 'text', id: 'text-odkazu', readonly: true, 'aria-label': 'Odkaz na tento scénář' });

    this.tabulka = new TabulkaZadani(this);
    this.porovnani = new Porovnani(this);
    this.simulace = new Simulace(this);
    if (this.postup) this.postupVypoctu = new Postup(this);

    const preskoc = el('a', { href: '#nadpis-nastaveni', class: 'preskoc' }, 'Přeskočit na zadání a výpočet');
    preskoc.addEventListener('click', (e) => {
      e.preventDefault();
      rozdeleni.prvek.focus();
    });
    k.append(
      preskoc,
      el('header', { class: 'hlava' }, el('h1', {}, 'Tarnik ', el('span', {}, '– simulace voleb')), menu),
      volby,
      el('div', { class: 'odkaz skryty', id: 'obal-odkazu' }, el('label', { for: 'text-odkazu' }, 'Odkaz na scénář'), odkaz),
      el(
        'main',
        { class: 'rozlozeni' },
        el(
          'section',
          { class: 'panel nastaveni', 'aria-labelledby': 'nadpis-nastaveni' },
          el('h2', { id: 'nadpis-nastaveni' }, 'Republikové údaje'),
          el('div', { class: 'pole-rada' }, rozdeleni.pole, strany.pole, metoda.pole, el('div', { class: 'pole' }, el('label', { for: 'mandaty' }, 'Celkem mandátů'), mandaty), minStrany.pole, minKoalice.pole, poleVKrajich, spocti),
          stav,
        ),
        el('section', { class: 'panel mapa-panel', 'aria-labelledby': 'nadpis-mapy' }, el('h2', { id: 'nadpis-mapy' }, 'Mapa krajů'), mapa),
        el(
          'section',
          { class: 'panel zadani', 'aria-labelledby': 'nadpis-zadani' },
          nadpisKraje,
          el('div', { class: 'navigace' }, vlevo, el('label', { for: 'zaznam', class: 'skryty-popisek' }, 'Kraj'), zaznam, vpravo),
          this.tabulka.prvek,
        ),
        el('section', { class: 'panel vysledky', 'aria-labelledby': 'nadpis-vysledku' }, el('h2', { id: 'nadpis-vysledku' }, 'Výsledky za celou republiku'), celkem),
        el(
          'section',
          { class: 'panel parlament-panel', 'aria-labelledby': 'nadpis-parlamentu' },
          el('h2', { id: 'nadpis-parlamentu' }, 'Parlament'),
          parlament,
          tlacitkaGrafu('parlament', 'Parlament', () => parlament.querySelector('svg')),
        ),
        el('section', { class: 'panel kraje', 'aria-labelledby': 'nadpis-kraju' }, el('h2', { id: 'nadpis-kraju' }, 'Mandáty po krajích'), kraje),
        this.porovnani.prvek,
        this.postupVypoctu?.prvek,
        this.simulace.prvek,
      ),
      el('footer', { class: 'pata' }, 'Hranice: © ČÚZK, RÚIAN (stav 06/2024), CC BY 4.0; zpracování RCzechia; zjednodušeno. Výsledky voleb: ČSÚ, volby.cz.'),
    );

    rozdeleni.prvek.addEventListener('change', () => void this.zmenRozdeleni(rozdeleni.prvek.selectedIndex));
    // Another party list takes over the entered shares row by row, as the window's command does.
    strany.prvek.addEventListener('change', () => void this.zmenStrany(seznamy[strany.prvek.selectedIndex]));
    metoda.prvek.addEventListener('change', () => this.zmenPravidla({ metoda: metoda.prvek.selectedIndex }, true));
    minStrany.prvek.addEventListener('change', () => this.zmenPravidla({ min_strany: minStrany.prvek.selectedIndex }, true));
    minKoalice.prvek.addEventListener('change', () => this.zmenPravidla({ min_koalice: minKoalice.prvek.selectedIndex }, true));
    prahVKraji.addEventListener('change', () => this.zmenPravidla({ prah_v_kraji: prahVKraji.checked }, true));
    // The seat field takes up to three digits and nothing else, as the window's; a fourth digit is
    // refused with a message rather than dropped unseen.
    let odmitnuti: Promise<boolean> | null = null;
    mandaty.addEventListener('input', () => {
      const cislice = mandaty.value.replace(/\D/g, '');
      if (cislice !== mandaty.value) mandaty.value = cislice.slice(0, 3);
      if (cislice.length > 3) {
        mandaty.value = cislice.slice(0, 3);
        odmitnuti ??= ukazZpravu('Špatný vstup', `Počet poslanců může být nejvýše ${MAX_POSLANCU}.`).finally(() => (odmitnuti = null));
      }
    });
    mandaty.addEventListener('change', () => this.zmenPravidla({ poslancu: mandaty.value }, false));
    mandaty.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        this.zmenPravidla({ poslancu: mandaty.value }, false);
        this.spocti();
      }
    });
    spocti.addEventListener('click', () => {
      if (document.activeElement === mandaty) this.zmenPravidla({ poslancu: mandaty.value }, false);
      this.spocti();
    });
    zaznam.addEventListener('change', () => this.vyberZaznam(zaznam.selectedIndex));
    vlevo.addEventListener('click', () => this.vyberZaznam(this.zaznam - 1));
    vpravo.addEventListener('click', () => this.vyberZaznam(this.zaznam + 1));

    this.prvky = { strany: strany.prvek, rozdeleni: rozdeleni.prvek, metoda: metoda.prvek, mandaty, minStrany: minStrany.prvek, minKoalice: minKoalice.prvek, prahVKraji, zaznam, vlevo, vpravo, mapa, celkem, parlament, kraje, stav, odkaz, nadpisKraje };
  }

  private exportCsv(): void {
    if (!this.vysledek) {
      void ukazZpravu('Export výsledků', 'Nejdříve spočti výsledek tlačítkem „Spočti!“.');
      return;
    }
    const csv = this.prac.pracoviste.csv();
    stahni('vysledky.csv', csv, 'text/csv;charset=utf-8');
  }

  private async ukazOdkaz(): Promise<void> {
    const odkaz = await this.odkaz();
    history.replaceState(null, '', odkaz);
    const obal = document.getElementById('obal-odkazu')!;
    obal.classList.remove('skryty');
    this.prvky.odkaz.value = location.href;
    this.prvky.odkaz.focus();
    this.prvky.odkaz.select();
    try {
      await navigator.clipboard.writeText(location.href);
      this.prvky.stav.textContent = 'Odkaz je ve schránce.';
    } catch {
      this.prvky.stav.textContent = 'Odkaz je v poli nahoře.';
    }
  }

  // Everything on screen from the state.
  vykresli(): void {
    const p = this.prvky;
    const prehled = this.prehled;
    p.rozdeleni.selectedIndex = this.stav.rozdeleni_v_platnosti;
    p.metoda.selectedIndex = this.metoda;
    const seznam = jmenoSouboru(prehled.strany || 'Strany.ini').toLocaleLowerCase('cs');
    p.strany.selectedIndex = [...p.strany.options].findIndex((o) => o.text.toLocaleLowerCase('cs') === seznam);
    if (document.activeElement !== p.mandaty) p.mandaty.value = prehled.poslancu;
    p.minStrany.selectedIndex = prehled.minStrany < this.nabidka.minStrany.length ? prehled.minStrany : -1;
    p.minKoalice.selectedIndex = prehled.minKoalice < this.nabidka.minKoalice.length ? prehled.minKoalice : -1;
    p.prahVKraji.checked = prehled.prahVKraji;
    if (!this.vysledek) p.stav.textContent = '';

    const nazvy = ['... Editace republiky ...', ...this.regiony.map((r) => r.nazev)];
    if (p.zaznam.options.length !== nazvy.length || [...p.zaznam.options].some((o, i) => o.text !== nazvy[i])) {
      p.zaznam.replaceChildren(...nazvy.map((n, i) => el('option', { value: i }, n)));
    }
    p.zaznam.selectedIndex = this.zaznam;
    const kraj = this.zaznam > 0 ? this.vysledek?.kraje?.[this.zaznam - 1] : undefined;
    p.nadpisKraje.textContent = kraj && this.stav.metoda_vysledku !== null && this.nabidka.jeMetoda2021(this.stav.metoda_vysledku) ? `Kraj: přiděleno ${kraj.prideleno}, zvoleno ${kraj.mandatu}` : 'Údaje v jednom volebním kraji';
    p.vlevo.disabled = this.zaznam === 0;
    this.oznacVolby();
    p.vpravo.disabled = this.zaznam >= this.regiony.length;

    this.tabulka.vykresli();
    this.vykresliMapu();
    this.vykresliCelkem();
    this.vykresliKraje();
    this.simulace.vykresli();
  }

  // The shipped election shown is marked, and is the list's stop of the Tab key.
  private oznacVolby(): void {
    const tlacitka = [...this.koren.querySelectorAll<HTMLButtonElement>('.volby button')];
    const zobrazene = tlacitka.find((b) => b.dataset.soubor === this.stav.situace.dodana);
    for (const b of tlacitka) {
      if (b === zobrazene) b.setAttribute('aria-current', 'true');
      else b.removeAttribute('aria-current');
      b.tabIndex = b === (zobrazene ?? tlacitka[0]) ? 0 : -1;
    }
  }

  barva(strana: number): string {
    return this.stav.strany[strana]?.barva ?? '#999999';
  }

  private vykresliMapu(): void {
    // The page draws the maps of the divisions whose catalogue entry names one.
    const klic = this.rozdeleni[this.stav.rozdeleni_v_platnosti]?.mapa ?? '';
    if (!klic) this.mapy.set(klic, null);
    const data = this.mapy.get(klic);
    if (data === undefined) {
      this.mapy.set(klic, null);
      fetch(`mapy/${klic}.json`)
        .then((o) => (o.ok ? (o.json() as Promise<DataMapy>) : null))
        .then((d) => {
          this.mapy.set(klic, d);
          if (d) this.vykresliMapu();
        })
        .catch(() => undefined);
      return;
    }
    if (!data) {
      this.prvky.mapa.replaceChildren(el('p', { class: 'poznamka' }, 'K tomuto rozdělení není mapa.'));
      return;
    }
    const v = this.vysledek;
    const regiony = this.regiony.map((r, i) => {
      let barva = r.barva;
      let popis = r.nazev;
      const kraj = v?.kraje?.[i];
      if (kraj) {
        let vitez = -1;
        for (const s of kraj.strany)
          if (s.mandaty > 0 && (vitez < 0 || s.mandaty > kraj.strany[vitez].mandaty || (s.mandaty === kraj.strany[vitez].mandaty && s.procenta > kraj.strany[vitez].procenta))) vitez = s.index;
        barva = vitez >= 0 ? this.barva(vitez) : '#eeeeee';
        if (vitez >= 0) popis += `: nejvíc mandátů ${this.strany[vitez]?.zkratka ?? ''} (${kraj.strany[vitez].mandaty} z ${kraj.mandatu})`;
      }
      return { kod: r.kod, nazev: r.nazev, barva, popis };
    });
    this.prvky.mapa.replaceChildren(nakresliMapu(data, regiony, this.zaznam, (z) => this.vyberZaznam(z)));
  }

  private vykresliCelkem(): void {
    const v = this.vysledek;
    const tabulka = el('table', { class: 'tabulka', id: 'tabulka-celkem' });
    tabulka.append(el('caption', { class: 'skryty-popisek' }, 'Celá republika'));
    tabulka.append(el('thead', {}, el('tr', {}, el('th', { scope: 'col' }, 'Strana'), el('th', { scope: 'col' }, '%'), el('th', { scope: 'col' }, 'Mandátů'), el('th', { scope: 'col' }, '% mand.'))));
    const telo = el('tbody', {});
    const zadane = this.prehled.zaznamy[0]?.procenta ?? [];
    this.strany.forEach((s, i) => {
      const r = v?.strany[i];
      const mandatu = v?.mandatu ?? 0;
      telo.append(
        el(
          'tr',
          { class: r && !r.prosla ? 'neprosla' : undefined },
          el('th', { scope: 'row', title: s.bezPrahu ? `${s.nazev} (bez prahu)` : s.nazev }, el('span', { class: 'tecka', style: `background:${this.barva(i)}`, 'aria-hidden': 'true' }), s.zkratka),
          el('td', {}, procenta(r ? r.procenta : (zadane[i] ?? 0))),
          el('td', {}, r ? String(r.mandaty) : '?'),
          el('td', {}, r ? (mandatu > 0 ? procenta((r.mandaty * 100) / mandatu) : '?') : '?'),
        ),
      );
    });
    tabulka.append(telo);
    const casti: Node[] = [posuvnik(tabulka, 'Celá republika')];
    if (v) {
      const i = v.indexy;
      casti.push(
        el('p', { class: 'indexy' }, `Gallagher ${procenta(i.gallagher)}, Loosemore–Hanby ${procenta(i.loosemore_hanby)}, efektivní počet stran podle hlasů ${procenta(i.enp_hlasy)}, podle mandátů ${procenta(i.enp_mandaty)}, bonus největší strany ${procenta(i.bonus_nejvetsi)} b.`),
      );
      for (const los of v.los)
        casti.push(el('p', { class: 'los' }, `${los.vracen ? 'Losem vrácen mandát' : 'Losem přidělen mandát'}: ${los.kraj === 0 ? this.nabidka.celostatniLos(this.stav.metoda_vysledku ?? 0, los.vracen) : (this.regiony[los.kraj - 1]?.nazev ?? '')}, ${this.strany[los.strana]?.zkratka ?? ''} (mezi ${los.kandidatu} stranami)`));
    }
    this.prvky.celkem.replaceChildren(...casti);
    this.prvky.parlament.replaceChildren(
      v ? nakresliParlament(this.strany.map((s, i) => ({ zkratka: s.zkratka, nazev: s.nazev, mandaty: v.strany[i]?.mandaty ?? 0, barva: this.barva(i) })), v.mandatu) : el('p', { class: 'poznamka' }, 'Parlament se ukáže po stisku „Spočti!“.'),
    );
  }

  private vykresliKraje(): void {
    const v = this.vysledek;
    if (!v?.kraje) {
      this.prvky.kraje.replaceChildren(el('p', { class: 'poznamka' }, 'Mandáty v krajích se ukážou po stisku „Spočti!“.'));
      return;
    }
    const strany = this.strany.map((s, i) => ({ s, i })).filter(({ i }) => (v.strany[i]?.mandaty ?? 0) > 0);
    const prideleni = v.kraje.some((k) => k.prideleno !== k.mandatu);
    const tabulka = el('table', { class: 'tabulka', id: 'tabulka-kraju' });
    tabulka.append(
      el(
        'thead',
        {},
        el('tr', {}, el('th', { scope: 'col' }, 'Kraj'), ...strany.map(({ s }) => el('th', { scope: 'col', title: s.nazev }, s.zkratka)), el('th', { scope: 'col' }, prideleni ? 'Zvoleno / přiděleno' : 'Celkem')),
      ),
    );
    const telo = el('tbody', {});
    v.kraje.forEach((k, n) => {
      const radek = el('tr', { class: n + 1 === this.zaznam ? 'vybrany' : undefined });
      const nazev = el('button', { type: 'button', class: 'odkaz-kraje' }, k.nazev);
      nazev.addEventListener('click', () => this.vyberZaznam(n + 1));
      radek.append(el('th', { scope: 'row' }, nazev), ...strany.map(({ s, i }) => el('td', {}, this.mandatyVKraji(n, i, `${s.zkratka}, ${k.nazev}`, k.strany[i]?.mandaty ?? 0))), el('td', {}, prideleni ? `${k.mandatu} / ${k.prideleno}` : String(k.mandatu)));
      telo.append(radek);
    });
    tabulka.append(telo);
    this.prvky.kraje.replaceChildren(posuvnik(tabulka, 'Tabulka mandátů po krajích'));
  }

  // A list's seats in region `n`; where the core tells the steps, a click shows its margins there.
  private mandatyVKraji(n: number, strana: number, popis: string, mandaty: number): Node | string {
    const postup = this.postupVypoctu;
    if (!postup) return String(mandaty);
    const tlacitko = el('button', { type: 'button', class: 'odkaz-hranic', title: `Hranice mandátů: ${popis}`, 'aria-label': `${mandaty}, hranice mandátů: ${popis}` }, String(mandaty));
    // The core's region 0 is the whole country.
    tlacitko.addEventListener('click', () => postup.ukaz(`hranice-${n + 1}-${strana}`));
    return tlacitko;
  }
}

// The page's lines after the core's about text, which the window shows too.
const O_PROGRAMU_STRANKY = [
  'S programem se dodávají možné situace v ČR. Pro modelování situací',
  'v jiném státě si ulož situaci a uprav ji v programu Tarnik pro počítač.',
  'Nápovědu otevře tlačítko „Nápověda“.',
].join('\n');

const NAPOVEDA = [
  'Tarnik ukáže, jak se hlasy v parlamentních volbách mění v mandáty.',
  '',
  'Volby: tlačítko roku otevře volby do Sněmovny, tlačítko země volby v jiné zemi, obojí s pravidly svého zákona. Šipky přecházejí mezi tlačítky voleb.',
  '',
  'Zadání: v „Republikových údajích“ vyber rozdělení na kraje, seznam stran, sčítací metodu, počet mandátů (nejvýše 999) a minima pro strany a koalice. V tabulce zadej procenta stran a účast pro celou republiku, nebo po výběru kraje (seznam, šipky ◀ ▶ nebo klepnutí do mapy) pro jednotlivý kraj. Desetinnou část odděl čárkou. Enter a šipky nahoru a dolů přecházejí mezi řádky; sloupec čísel lze vložit z tabulkového procesoru.',
  '',
  '„Spočti!“ rozdělí mandáty: výsledky za republiku, parlament, mandáty po krajích a mapa. „Porovnat metody“ spočte tutéž situaci všemi metodami.',
  '',
  'Průzkum a simulace: „Průzkum…“ promítne celostátní procenta do krajů. „Simulovat“ spočte mnoho voleb kolem zadaných procent; semínko dává pokaždé stejné losování. Zaškrtnutím stran v tabulce simulace se ukáže pravděpodobnost většiny jejich koalice. Souhrn lze uložit jako CSV, grafy jako SVG nebo PNG.',
  '',
  'Soubory: „Otevřít…“ načte situaci (.trk) uloženou tímto programem nebo Tarnikem pro počítač, „Uložit…“ ji stáhne, „Export CSV“ stáhne výsledek. „Odkaz“ dá adresu, která otevře tentýž scénář.',
].join('\n');