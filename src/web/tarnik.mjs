// Tarnik's core in WebAssembly, for Node and for a browser page or its Web Workers.
//
//   import { nactiTarnik } from './tarnik.mjs';
//   const tarnik = await nactiTarnik();
//   tarnik.zapisSoubor('Strany.ini', bajty);            // the data files, Windows-1250 bytes
//   const { kod, vystup, chyby } = tarnik.cli(['-m', 'dhondt', '-f', 'json', 'Volby2017.trk']);
//
// Every instance has its own working folder in memory; the commands run there as tarnik-cli runs in
// the folder it is started in.

import VytvorJadro from './tarnik-jadro.mjs';

const SLOZKA = '/tarnik';

// A command that a block of a simulation could not run: its exit status and its messages.
export class TarnikChyba extends Error {
    constructor({ kod, chyby }) {
        super(chyby.trim());
        this.name = 'TarnikChyba';
        this.kod = kod;
        this.chyby = chyby;
    }
}

async function bajtyModulu(adresa) {
    if (adresa.protocol === 'file:') {
        // Node reads files itself; a name the bundler of a page does not try to resolve.
        const modul = 'node:fs/promises';
        const { readFile } = await import(/* @vite-ignore */ modul);
        return readFile(adresa);
    }
    const odpoved = await fetch(adresa);
    if (!odpoved.ok) throw new Error(`${adresa}: ${odpoved.status} ${odpoved.statusText}`);
    return new Uint8Array(await odpoved.arrayBuffer());
}

function texty(pole, co) {
    if (!Array.isArray(pole) || !pole.every((t) => typeof t === 'string'))
        throw new TypeError(`${co} musí být pole textů.`);
    return pole;
}

function cisloBehu(n, co) {
    if (!Number.isSafeInteger(n)) throw new TypeError(`${co} musí být celé číslo.`);
    return n;
}

// `wasm`: the module's bytes or their address; tarnik-jadro.wasm beside this file by default.
// `modul`: the module compiled already, as another instance's `modul` gives it (a page hands it to
// its workers, which then neither fetch nor compile it).
export async function nactiTarnik({ wasm, modul } = {}) {
    if (!(modul instanceof WebAssembly.Module)) {
        const bajty =
            wasm instanceof Uint8Array || wasm instanceof ArrayBuffer
                ? wasm
                : await bajtyModulu(new URL(wasm ?? 'tarnik-jadro.wasm', import.meta.url));
        modul = await WebAssembly.compile(bajty);
    }
    const jadro = await VytvorJadro({
        instantiateWasm(importy, prijmi) {
            WebAssembly.instantiate(modul, importy).then((instance) => prijmi(instance, modul));
            return {};
        },
    });
    const { FS } = jadro;
    FS.mkdirTree(SLOZKA);
    const cesta = (nazev) => `${SLOZKA}/${nazev}`;
    // Counts what may have changed the folder's files, so that the blocks of one simulation open its
    // situation once.
    let verzeSouboru = 0;
    // A command may leave the working folder (-C); the next starts in it again.
    const veSlozce = (prikaz) => {
        FS.chdir(SLOZKA);
        return prikaz();
    };

    return {
        modul,
        zapisSoubor(nazev, bajty) {
            const soubor = cesta(nazev);
            const slozka = soubor.slice(0, soubor.lastIndexOf('/'));
            if (slozka !== SLOZKA) FS.mkdirTree(slozka);
            FS.writeFile(soubor, bajty);
            ++verzeSouboru;
        },
        ctiSoubor(nazev) {
            const soubor = FS.analyzePath(cesta(nazev));
            if (!soubor.exists || FS.isDir(soubor.object.mode)) return null;
            return FS.readFile(cesta(nazev));
        },
        nabidky() {
            return JSON.parse(jadro.nabidky());
        },
        pracoviste() {
            const p = veSlozce(() => new jadro.PracovisteStranky());
            const odpoved = (volani) => veSlozce(() => JSON.parse(volani()));
            const text = (t, co) => {
                if (typeof t !== 'string') throw new TypeError(`${co} musí být text.`);
                return t;
            };
            const cislo = (n, co) => {
                if (typeof n !== 'number') throw new TypeError(`${co} musí být číslo.`);
                return n;
            };
            return {
                spust: () => odpoved(() => p.spust()),
                stav: () => odpoved(() => p.stav()),
                otevriBajty(bajty, nazev, souhlas = false) {
                    if (!(bajty instanceof Uint8Array)) throw new TypeError('Situace musí být bajty.');
                    return odpoved(() => p.otevriBajty(bajty, text(nazev, 'Název'), !!souhlas));
                },
                otevriVolby: (rok, souhlas = false) =>
                    odpoved(() => p.otevriVolby(Number.isInteger(rok) ? rok : 0, !!souhlas)),
                otevriZemi: (zakon, souhlas = false) => odpoved(() => p.otevriZemi(text(zakon, 'Zákon'), !!souhlas)),
                zmenRozdeleni: (i, souhlas = false) =>
                    odpoved(() => p.zmenRozdeleni(Number.isInteger(i) ? i : -1, !!souhlas)),
                zmenStrany: (soubor) => odpoved(() => p.zmenStrany(text(soubor, 'Seznam stran'))),
                noveVolby: () => odpoved(() => p.noveVolby()),
                zadej(kraj, strana, hodnota, souhlas = false) {
                    if (strana !== null) cislo(strana, 'Strana');
                    return odpoved(() => p.zadej(cislo(kraj, 'Kraj'), strana, text(hodnota, 'Text'), !!souhlas));
                },
                promitniPruzkum: (pruzkum, souhlas = false) =>
                    odpoved(() => p.promitniPruzkum(text(pruzkum, 'Průzkum'), !!souhlas)),
                nastav: (nastaveni) => odpoved(() => p.nastav(JSON.stringify(nastaveni))),
                spocti: () => odpoved(() => p.spocti()),
                porovnani() {
                    const v = veSlozce(() => p.porovnani());
                    return v ? JSON.parse(v) : null;
                },
                csv: () => veSlozce(() => p.csv()),
                postupHtml: () => veSlozce(() => p.postupHtml()),
                uloz() {
                    const { odpoved: o, bajty } = veSlozce(() => p.uloz());
                    return { ...JSON.parse(o), bajty };
                },
            };
        },
        cli(argumenty, prubeh) {
            texty(argumenty, 'Argumenty');
            if (prubeh !== undefined && typeof prubeh !== 'function') throw new TypeError('Průběh musí být funkce.');
            ++verzeSouboru;
            return veSlozce(() => (prubeh ? jadro.cliSPrubehem(argumenty, prubeh) : jadro.cli(argumenty)));
        },
        simulujBlok(argumenty, od, po) {
            texty(argumenty, 'Argumenty');
            cisloBehu(od, 'Začátek bloku');
            cisloBehu(po, 'Konec bloku');
            const vysledek = veSlozce(() => jadro.simulujBlok(argumenty, od, po, verzeSouboru));
            if (vysledek.kod !== 0) throw new TarnikChyba(vysledek);
            return vysledek.vystup;
        },
        souhrnSimulace(argumenty, bloky) {
            texty(argumenty, 'Argumenty');
            texty(bloky, 'Bloky');
            return veSlozce(() => jadro.souhrnSimulace(argumenty, bloky));
        },
        vetsinaKoalice(argumenty, bloky, strany) {
            texty(argumenty, 'Argumenty');
            texty(bloky, 'Bloky');
            if (!Array.isArray(strany) || !strany.every((j) => Number.isInteger(j) && j >= 0 && j < 2 ** 31))
                throw new TypeError('Strany musí být pole indexů stran.');
            return veSlozce(() => jadro.vetsinaKoalice(argumenty, bloky, strany));
        },
    };
}
