// „Průzkum“ and „Simulace“: a poll's national shares projected onto the regions, and many
// elections drawn around the national shares, computed by the core in Web Workers on every core
// of the device.

import type { Aplikace } from '../app';
import { dodaneVolby } from '../data';
import type { SouhrnSimulace } from '../jadro/vysledky';
import { ChybaJadra, SOUBOR_SITUACE } from '../pracoviste';
import { PracovniciSimulace } from '../simulace/beh';
import { jeTabulka, rozeberVlozeni } from '../vlozeni';
import { el, posuvnik, procenta, stahni } from './dom';
import { tlacitkaGrafu } from './graf';
import { MAX_SEMINKO } from '../odkaz';
import { ukazZpravu } from './zpravy';
import { nakresliHistogram, rozdeleniMandatu } from './histogram';

const MAX_BEHU = 1_000_000;

// A share typed into the poll: a comma or a point, an optional per cent sign; empty is 0.
function podil(text: string): number | null {
  const t = text.trim().replace(/%$/, '').trim().replace(',', '.');
  if (t === '') return 0;
  return /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(t) ? Number(t) : null;
}

export class Simulace {
  readonly prvek: HTMLElement;
  // The poll last projected, to start the dialog with.
  private posledniPruzkum = new Map<string, string>();
  private behu = el('input', { id: 'sim-behu', type: 'number', min: 1, max: MAX_BEHU, step: 1, value: 10000 });
  private respondentu = el('input', { id: 'sim-respondentu', type: 'number', min: 1, step: 1, value: 1000 });
  private rozptyl = el('input', { id: 'sim-rozptyl', type: 'number', min: 0, step: 'any', value: 0 });
  private vlaken = el('input', { id: 'sim-vlaken', type: 'number', min: 1, max: 64, step: 1, value: Math.max(1, navigator.hardwareConcurrency || 2) });
  // The seed of the simulation and of the tie-breaks: the same seed draws the same runs again.
  private seminko = el('input', { id: 'seminko', type: 'text', inputmode: 'numeric', size: 11, autocomplete: 'off' });
  private spustit = el('button', { type: 'button', id: 'simulovat', class: 'hlavni' }, 'Simulovat');
  private zastavit = el('button', { type: 'button', id: 'zastavit', disabled: true }, 'Zastavit');
  private prubeh = el('progress', { id: 'sim-prubeh', max: 1, value: 0, 'aria-label': 'Průběh simulace' });
  private textPrubehu = el('span', { class: 'text-prubehu', role: 'status', 'aria-live': 'polite' });
  private vysledky = el('div', { class: 'vysledky-simulace' });
  private zastav: (() => void) | null = null;
  private pracovnici: PracovniciSimulace;
  souhrn: SouhrnSimulace | null = null;
  // The simulation shown: its words and blocks, from which its coalitions and its CSV come.
  private simulace: { argumenty: string[]; bloky: string[] } | null = null;

  constructor(private app: Aplikace) {
    // A new worker warms up on a few hundred runs of the latest shipped election.
    const volby = dodaneVolby(app.soubory);
    const behu = 300;
    const rozehrati = volby.length
      ? { argumenty: ['--simulace', String(behu), '--seminko', '1', `Volby${volby[volby.length - 1]}.trk`], behu }
      : null;
    this.pracovnici = new PracovniciSimulace(app.prac.jadro.modul, [...app.soubory], rozehrati);
    const tlacitkoPruzkumu = el('button', { type: 'button', id: 'pruzkum' }, 'Průzkum…');
    tlacitkoPruzkumu.addEventListener('click', () => this.dialogPruzkumu());
    this.spustit.addEventListener('click', () => void this.simuluj());
    this.seminko.addEventListener('change', () => void this.prevezmiSeminko());
    this.zastavit.addEventListener('click', () => this.zastav?.());
    const pole = (vstup: HTMLInputElement, popisek: string) => el('div', { class: 'pole' }, el('label', { for: vstup.id }, popisek), vstup);
    this.prvek = el(
      'section',
      { class: 'panel simulace', 'aria-labelledby': 'nadpis-simulace' },
      el('h2', { id: 'nadpis-simulace' }, 'Průzkum a simulace'),
      el('p', { class: 'napoveda' }, 'Průzkum promítne celostátní procenta do krajů podle jejich dosavadního profilu; simulace spočte mnoho voleb kolem celostátních procent situace.'),
      el('div', { class: 'pole-rada' }, tlacitkoPruzkumu),
      el(
        'div',
        { class: 'pole-rada' },
        pole(this.behu, 'Počet běhů'),
        pole(this.respondentu, 'Respondentů'),
        pole(this.rozptyl, 'Rozptyl krajů (%)'),
        pole(this.vlaken, 'Vláken'),
        pole(this.seminko, 'Semínko'),
        this.spustit,
        this.zastavit,
      ),
      el('div', { class: 'prubeh' }, this.prubeh, this.textPrubehu),
      this.vysledky,
    );
  }

  vykresli(): void {
    if (document.activeElement !== this.seminko) this.seminko.value = String(this.app.seminko);
  }

  // A seed the core would refuse is refused here, and the field shows the seed in force again.
  private async prevezmiSeminko(): Promise<boolean> {
    const text = this.seminko.value.trim();
    if (/^\d{1,10}$/.test(text) && Number(text) <= MAX_SEMINKO) {
      this.app.seminko = Number(text);
      this.seminko.value = text;
      return true;
    }
    await ukazZpravu('Špatný vstup', `Semínko musí být celé číslo od 0 do ${MAX_SEMINKO}.`);
    this.seminko.value = String(this.app.seminko);
    this.seminko.focus();
    return false;
  }

  private dialogPruzkumu(): void {
    const strany = this.app.strany;
    const nyni = this.app.prehled.zaznamy[0]?.procenta ?? [];
    const stavajici = this.posledniPruzkum;
    const vstupy = strany.map((s) => el('input', { type: 'text', inputmode: 'decimal', size: 7, autocomplete: 'off', 'aria-label': `${s.zkratka}: průzkum %`, value: stavajici.get(s.zkratka) ?? '' }));
    const soucet = el('p', { class: 'soucet', 'aria-live': 'polite' });
    const obnovSoucet = () => {
      const hodnoty = vstupy.map((v) => podil(v.value));
      if (hodnoty.some((h) => h === null)) soucet.textContent = 'Součet: některá procenta nejsou číslo.';
      else {
        const s = (hodnoty as number[]).reduce((a, b) => a + b, 0);
        soucet.textContent = `Součet: ${procenta(s)} %, zbytek ${procenta(Math.max(0, 100 - s))} % připadne stranám mimo seznam.`;
      }
    };
    vstupy.forEach((v, i) => {
      v.addEventListener('input', obnovSoucet);
      v.addEventListener('keydown', (e) => {
        if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
          e.preventDefault();
          vstupy[Math.max(0, Math.min(vstupy.length - 1, i + (e.key === 'ArrowDown' ? 1 : -1)))].focus();
        }
      });
      v.addEventListener('paste', (e) => {
        const text = e.clipboardData?.getData('text/plain') ?? '';
        if (!jeTabulka(text)) return;
        e.preventDefault();
        let dalsi = i;
        for (const h of rozeberVlozeni(text, strany.map((s) => s.zkratka))) {
          const j = h.strana ?? dalsi;
          if (j >= vstupy.length) break;
          vstupy[j].value = h.text;
          dalsi = j + 1;
        }
        obnovSoucet();
      });
    });
    obnovSoucet();
    const tabulka = el(
      'table',
      { class: 'tabulka' },
      el('thead', {}, el('tr', {}, el('th', { scope: 'col' }, 'Strana'), el('th', { scope: 'col' }, 'Nyní %'), el('th', { scope: 'col' }, 'Průzkum %'))),
      el('tbody', {}, ...strany.map((s, i) => el('tr', {}, el('th', { scope: 'row', title: s.nazev }, s.zkratka), el('td', {}, procenta(nyni[i] ?? 0)), el('td', {}, vstupy[i])))),
    );
    const promitnout = el('button', { type: 'button', class: 'hlavni' }, 'Promítnout do krajů');
    const storno = el('button', { type: 'button' }, 'Storno');
    const dialog = el(
      'dialog',
      { class: 'dialog-pruzkumu', 'aria-labelledby': 'nadpis-pruzkumu' },
      el('h2', { id: 'nadpis-pruzkumu' }, 'Průzkum'),
      el('p', { class: 'napoveda' }, 'Zadej celostátní procenta stran podle průzkumu, nebo je vlož z tabulky (zkratka a procenta ve dvou sloupcích, nebo sloupec procent). Každý kraj si ponechá svůj profil ze současných údajů.'),
      posuvnik(tabulka, 'Průzkum'),
      soucet,
      el('div', { class: 'tlacitka' }, promitnout, storno),
    );
    storno.addEventListener('click', () => dialog.close());
    dialog.addEventListener('close', () => dialog.remove());
    promitnout.addEventListener('click', async () => {
      const hodnoty: number[] = [];
      for (let i = 0; i < strany.length; ++i) {
        const h = podil(vstupy[i].value);
        if (h === null || !(h >= 0 && h <= 100)) {
          await ukazZpravu('Špatný vstup', `Procenta strany ${strany[i].zkratka} („${vstupy[i].value}“) musí být číslo od 0 do 100.`);
          vstupy[i].focus();
          return;
        }
        hodnoty.push(h);
      }
      if (hodnoty.reduce((a, b) => a + b, 0) > 100) {
        await ukazZpravu('Špatný vstup', 'Procenta stran v průzkumu dávají dohromady víc než 100 %.');
        return;
      }
      if (!hodnoty.some((h) => h > 0)) {
        await ukazZpravu('Špatný vstup', 'Průzkum je prázdný: zadej procenta aspoň jedné strany.');
        vstupy[0]?.focus();
        return;
      }
      const text = strany.map((s, i) => `${s.zkratka};${String(hodnoty[i])}`).join('\n') + '\n';
      if (!(await this.app.promitniPruzkum(text))) return;
      this.posledniPruzkum = new Map(strany.map((s, i) => [s.zkratka, vstupy[i].value]));
      dialog.close();
    });
    document.body.append(dialog);
    dialog.showModal();
    vstupy[0]?.focus();
  }

  // tarnik-cli's arguments of the simulation with the inputs of the form.
  argumentySimulace(behu: number): string[] | null {
    const respondentu = Number(this.respondentu.value), rozptyl = Number(this.rozptyl.value);
    if (!(respondentu > 0) || !(rozptyl >= 0)) return null;
    const argumenty = this.app.prac.argumenty(this.app.situace.bajty, this.app.pravidla);
    return ['-f', 'json', '--simulace', String(behu), '--respondentu', String(respondentu), '--rozptyl-kraju', String(rozptyl), ...argumenty];
  }

  // Loads the workers of a simulation while the page is idle, so that „Simulovat“ starts at once;
  // a few at most, since every one holds a core of its own.
  pripravPracovniky(): void {
    this.pracovnici.priprav(Math.min(Number(this.vlaken.value) || 1, 4));
  }

  async simuluj(): Promise<void> {
    if (this.seminko.value !== String(this.app.seminko) && !(await this.prevezmiSeminko())) return;
    const behu = Number(this.behu.value);
    if (!Number.isInteger(behu) || behu < 1 || behu > MAX_BEHU) {
      await ukazZpravu('Špatný vstup', `Počet běhů musí být celé číslo od 1 do ${MAX_BEHU.toLocaleString('cs')}.`);
      this.behu.focus();
      return;
    }
    const argumenty = this.argumentySimulace(behu);
    if (!argumenty) {
      await ukazZpravu('Špatný vstup', 'Počet respondentů musí být kladné číslo a rozptyl krajů nezáporné číslo.');
      return;
    }
    // The core checks the inputs once before any worker starts.
    const zkouska = this.app.prac.jadro.cli(argumenty.map((a, i) => (argumenty[i - 1] === '--simulace' ? '1' : a)));
    if (zkouska.kod !== 0) {
      await this.app.ukazChyby(zkouska.chyby);
      return;
    }
    const soubory: [string, Uint8Array][] = [[SOUBOR_SITUACE, this.app.situace.bajty]];
    this.spustit.disabled = true;
    this.zastavit.disabled = false;
    this.prubeh.value = 0;
    this.textPrubehu.textContent = `0 z ${behu.toLocaleString('cs')} běhů`;
    const beh = this.pracovnici.simuluj(soubory, argumenty, behu, Number(this.vlaken.value) || 1, (p) => {
      this.prubeh.value = p.hotovo / p.behu;
      this.textPrubehu.textContent = `${p.hotovo.toLocaleString('cs')} z ${p.behu.toLocaleString('cs')} běhů` + (p.zbyvaSekund !== null ? `, zbývá asi ${Math.ceil(p.zbyvaSekund)} s` : '');
    });
    this.zastav = beh.zastav;
    try {
      const { bloky, behu: hotovo } = await beh.vysledek;
      if (hotovo > 0) {
        const argumentyHotovych = argumenty.map((a, i) => (argumenty[i - 1] === '--simulace' ? String(hotovo) : a));
        this.souhrn = this.app.prac.simulaceSouhrn(argumentyHotovych, bloky);
        this.simulace = { argumenty: argumentyHotovych, bloky };
        this.ukazSouhrn(this.souhrn, rozdeleniMandatu(bloky, this.souhrn.strany.length));
      }
      this.textPrubehu.textContent = `Hotovo: ${hotovo.toLocaleString('cs')} běhů.`;
    } catch (e) {
      if (e instanceof ChybaJadra) await this.app.ukazChyby(e.chyby);
      else await ukazZpravu('Simulace', String(e));
    } finally {
      this.spustit.disabled = false;
      this.zastavit.disabled = true;
      this.zastav = null;
    }
  }

  private ukazSouhrn(s: SouhrnSimulace, rozdeleni: number[][]): void {
    const pct = (p: number) => procenta(100 * p);
    const strany = s.strany.map((st, i) => ({ st, i })).filter(({ st }) => st.pruzkum > 0);
    const tabulka = el(
      'table',
      { class: 'tabulka', id: 'tabulka-simulace' },
      el('caption', {}, `${s.simulace.behu.toLocaleString('cs')} běhů, ${s.simulace.respondentu} respondentů, semínko ${s.simulace.seminko}, ${s.simulace.metoda}`),
      el(
        'thead',
        {},
        el('tr', {}, ...['Strana', 'Průzkum %', 'Průměr', 'Medián', '90% interval', 'Vstup %', 'Největší %', 'Koalice'].map((t) => el('th', { scope: 'col' }, t))),
      ),
      el(
        'tbody',
        {},
        ...strany.map(({ st, i }) =>
          el(
            'tr',
            {},
            el('th', { scope: 'row' }, el('span', { class: 'tecka', style: `background:${this.app.barva(i)}`, 'aria-hidden': 'true' }), st.zkratka),
            el('td', {}, procenta(st.pruzkum)),
            el('td', {}, st.prumer.toFixed(1).replace('.', ',')),
            el('td', {}, String(st.median)),
            el('td', {}, `${st.interval90[0]}–${st.interval90[1]}`),
            el('td', {}, pct(st.prosla_pst)),
            el('td', {}, pct(st.nejvetsi_pst)),
            el('td', {}, el('input', { type: 'checkbox', class: 'do-koalice', 'data-strana': i, 'aria-label': `${st.zkratka} v koalici` })),
          ),
        ),
      ),
    );
    // The desktop's simulation dialog calls this table „Koalice“ and tells what it lists in its tip.
    const koalice = el(
      'table',
      { class: 'tabulka', id: 'tabulka-koalic', 'aria-describedby': 'popis-koalic' },
      el('caption', {}, 'Koalice'),
      el('thead', {}, el('tr', {}, ...['Koalice', 'Stran', 'Většina %', 'Minimální %'].map((t) => el('th', { scope: 'col' }, t)))),
      el(
        'tbody',
        {},
        ...s.koalice.map((k) =>
          el('tr', {}, el('th', { scope: 'row' }, k.strany.join(' + ')), el('td', {}, String(k.strany.length)), el('td', {}, pct(k.vetsina_pst)), el('td', {}, pct(k.minimalni_pst))),
        ),
      ),
    );
    const popisKoalic = el(
      'p',
      { class: 'napoveda', id: 'popis-koalic' },
      'Minimální vítězné koalice: kombinace stran, které aspoň v 1 % běhů měly většinu mandátů a potřebovaly k ní každou svou stranu (Minimální %).',
    );
    const exportovat = el('button', { type: 'button' }, 'Export souhrnu (JSON)');
    exportovat.addEventListener('click', () => stahni('simulace.json', JSON.stringify(s, null, 2), 'application/json'));
    const exportCsv = el('button', { type: 'button', id: 'sim-csv' }, 'Uložit souhrn CSV');
    exportCsv.addEventListener('click', () => this.ulozCsv());
    // The parties ticked in the table: their coalition's chance of a majority, as the window tells it.
    const koaliceText = el('p', { class: 'koalice-simulace', id: 'sim-koalice', role: 'status', 'aria-live': 'polite' }, 'Zaškrtni strany koalice v tabulce stran.');
    tabulka.addEventListener('change', () => {
      const zaskrtnute = [...tabulka.querySelectorAll<HTMLInputElement>('input.do-koalice:checked')].map((v) => Number(v.dataset.strana));
      koaliceText.textContent = this.textKoalice(zaskrtnute);
    });
    const vyberStrany = el('select', { id: 'sim-strana' });
    strany.forEach(({ st, i }) => vyberStrany.append(el('option', { value: i }, st.zkratka)));
    const nejvetsi = strany.reduce((a, b) => (b.st.prumer > a.st.prumer ? b : a), strany[0]);
    if (nejvetsi) vyberStrany.value = String(nejvetsi.i);
    const histogram = el('div', {});
    const ukazHistogram = () => {
      const i = Number(vyberStrany.value);
      histogram.replaceChildren(nakresliHistogram(rozdeleni[i] ?? [], s.strany[i]?.zkratka ?? '', this.app.barva(i)));
    };
    vyberStrany.addEventListener('change', ukazHistogram);
    ukazHistogram();
    this.vysledky.replaceChildren(
      posuvnik(tabulka, 'Strany v simulaci'),
      koaliceText,
      el(
        'div',
        { class: 'histogram-panel' },
        el('div', { class: 'pole' }, el('label', { for: 'sim-strana' }, 'Rozdělení mandátů strany'), vyberStrany),
        histogram,
        tlacitkaGrafu('simulace', 'Rozdělení mandátů', () => histogram.querySelector('svg')),
      ),
      posuvnik(koalice, 'Koalice'),
      popisKoalic,
      el('div', { class: 'pole-rada' }, exportovat, exportCsv),
    );
  }

  private textKoalice(strany: number[]): string {
    if (!strany.length || !this.simulace || !this.souhrn) return 'Zaškrtni strany koalice v tabulce stran.';
    const nazev = strany.map((i) => this.souhrn!.strany[i]?.zkratka ?? '').join(' + ');
    const vetsina = this.app.prac.vetsinaKoalice(this.simulace.argumenty, this.simulace.bloky, strany);
    if (typeof vetsina === 'string') return vetsina;
    return `Koalice ${nazev}: většina v ${procenta(100 * vetsina)} % běhů.`;
  }

  // The summary as tarnik-cli writes it in CSV.
  private ulozCsv(): void {
    if (!this.simulace) return;
    const argumenty = this.simulace.argumenty.map((a, i, vse) => (vse[i - 1] === '-f' ? 'csv' : a));
    stahni('simulace.csv', this.app.prac.simulaceText(argumenty, this.simulace.bloky), 'text/csv;charset=utf-8');
  }
}
