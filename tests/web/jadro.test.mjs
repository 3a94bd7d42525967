// The core in WebAssembly against the native tarnik-cli: the same arguments give the same output byte
// for byte, the same exit status and the same messages. A simulation shared out among Workers in
// blocks gives the summary of the whole. Run by ctest (skipped when there is no WebAssembly build)
// and by `scripts/wasm --test`.
//
// TARNIK_CLI: the native tarnik-cli; TARNIK_WASM: the folder with tarnik.mjs; TARNIK_DATA: the data.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { test } from 'node:test';
import { Worker } from 'node:worker_threads';

const koren = resolve(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '../..');
const cli = process.env.TARNIK_CLI ?? join(koren, 'build/tarnik-cli');
const slozkaWasm = process.env.TARNIK_WASM ?? join(koren, 'build-wasm');
const data = process.env.TARNIK_DATA ?? join(koren, 'data');
const modul = join(slozkaWasm, 'tarnik.mjs');
if (!existsSync(modul)) {
    console.log(`${modul} chybí: test přeskočen (sestaví ho scripts/wasm).`);
    process.exit(77);
}
const { nactiTarnik } = await import(modul);

// The data files as a page gives them to the core: every file but the maps and the help.
const datoveSoubory = readdirSync(data).filter((f) => /\.(ini|trk)$/i.test(f));
const volby = datoveSoubory.filter((f) => /\.trk$/i.test(f)).sort();

async function tarnikSDaty() {
    const tarnik = await nactiTarnik();
    for (const f of datoveSoubory) tarnik.zapisSoubor(f, readFileSync(join(data, f)));
    return tarnik;
}

// The native program in the data folder, with the C locale's decimal point as in WebAssembly.
function nativni(argumenty) {
    const beh = spawnSync(cli, ['-C', data, ...argumenty], {
        encoding: 'utf8',
        env: { ...process.env, LC_ALL: 'C' },
        maxBuffer: 64 << 20,
    });
    assert.equal(beh.error, undefined);
    return { kod: beh.status, vystup: beh.stdout, chyby: beh.stderr };
}

test("the about box's text comes from the core, without a contact address", async () => {
    const tarnik = await tarnikSDaty();
    const text = tarnik.nabidky().o_programu;
    assert.ok(text.startsWith('Tarnik, Verze 1.20\n\nToto je program'), text);
    assert.ok(!text.includes('@'), text);
});

test('shipped elections × methods, JSON', async (t) => {
    assert.ok(volby.length >= 9, `volby v ${data}: ${volby}`);
    const tarnik = await tarnikSDaty();
    const metody = tarnik.nabidky().metody.map((m) => m.klic);
    assert.ok(metody.length >= 8);
    for (const soubor of volby)
        for (const metoda of metody) {
            const argumenty = ['-m', metoda, '-s', '1', '-f', 'json', soubor];
            await t.test(argumenty.join(' '), () => {
                const cekano = nativni(argumenty);
                assert.equal(cekano.kod, 0, cekano.chyby);
                assert.deepEqual(tarnik.cli(argumenty), cekano);
            });
        }
});

test('other commands: text, CSV, comparison, rules, steps, help and refusals', async () => {
    const tarnik = await tarnikSDaty();
    const prikazy = [
        ['-m', 'dhondt', '-s', '3', 'Volby2017.trk'],
        ['-m', 'hare', '-f', 'csv', 'Volby2013.trk'],
        ['--porovnat', '-s', '1', '-f', 'json', 'Volby2021.trk'],
        ['--porovnat', '-s', '1', 'Volby2025.trk'],
        ['--pravidla', '2021', '-s', '1', '-f', 'json', 'Volby2025.trk'],
        ['--pravidla', '1995', '--min-koalice', '10', '--mandaty', '150', '-s', '1', 'Volby1996.trk'],
        ['--postup', '--pravidla', '2021', '-s', '1', '-f', 'json', 'Volby2025.trk'],
        ['--postup', '-m', 'sainte-lague', '-s', '1', 'Volby2017.trk'],
        ['-s', '1', '-f', 'json'],
        ['--help'],
        ['-m', 'nic'],
        ['Neni.trk'],
        ['--mandaty', '20', '-s', '1', 'Volby2017.trk'],
    ];
    for (const argumenty of prikazy) assert.deepEqual(tarnik.cli(argumenty), nativni(argumenty), argumenty.join(' '));
});

test('the steps with their progress: tarnik-cli\'s output, and every list in every region counted once, in order', async () => {
    const tarnik = await tarnikSDaty();
    const argumenty = ['--postup', '--pravidla', '1995', '-s', '1', '-f', 'html', 'Volby1996.trk'];
    const hlaseni = [];
    assert.deepEqual(
        tarnik.cli(argumenty, (hotovo, celkem) => hlaseni.push([hotovo, celkem])),
        nativni(argumenty),
    );
    const { kraje, strany } = JSON.parse(nativni(['--pravidla', '1995', '-s', '1', '-f', 'json', 'Volby1996.trk']).vystup);
    const celkem = kraje.length * strany.length;
    assert.ok(celkem > 50, `${celkem}`);
    assert.deepEqual(hlaseni, Array.from({ length: celkem }, (_, i) => [i + 1, celkem]));
    assert.throws(() => tarnik.cli(argumenty, 'průběh'), TypeError);
});

test('the laws on offer, at home and abroad: their method and items give what --pravidla gives', async () => {
    const tarnik = await tarnikSDaty();
    const { pravidla, jine_zeme: jineZeme } = tarnik.nabidky();
    assert.deepEqual(jineZeme.map((z) => [z.nazev, z.popisek, z.situace]), [
        ['pl2023', 'Polsko 2023', '.\\Polsko2023.trk'],
        ['pt2024', 'Portugalsko 2024', '.\\Portugalsko2024.trk'],
    ]);
    for (const z of [...pravidla, ...jineZeme]) {
        const situace = z.situace?.slice(2) ?? `Volby${z.prvni_volby}.trk`;
        const rozepsane = ['-m', z.metoda, '--min-strany', z.min_strany, '--min-koalice', z.min_koalice];
        if (z.prah_v_kraji) rozepsane.push('--prah-v-kraji');
        const vysledek = tarnik.cli([...rozepsane, '-s', '1', '-f', 'json', situace]);
        assert.equal(vysledek.kod, 0, vysledek.chyby);
        assert.deepEqual(vysledek, nativni(['--pravidla', z.nazev, '-s', '1', '-f', 'json', situace]), z.nazev);
    }
});

test('a simulation of 100,000 runs in 4 blocks on 4 Workers equals the native one', async () => {
    const argumenty = ['--pravidla', '2021', '--simulace', '100000', '--seminko', '7', '-f', 'json', 'Volby2025.trk'];
    const hranice = [0, 25000, 50000, 75000, 100000];
    const bloky = await Promise.all(
        hranice.slice(1).map(
            (po, i) =>
                new Promise((hotovo, chyba) => {
                    const w = new Worker(new URL('blok.mjs', import.meta.url), {
                        workerData: { modul, data, soubory: datoveSoubory, argumenty, od: hranice[i], po },
                    });
                    w.once('message', hotovo);
                    w.once('error', chyba);
                }),
        ),
    );
    const tarnik = await tarnikSDaty();
    const cekano = nativni(argumenty);
    assert.equal(cekano.kod, 0, cekano.chyby);
    // The blocks in any order.
    assert.deepEqual(tarnik.souhrnSimulace(argumenty, bloky.reverse()), cekano);
});

test('blocks that do not make up the simulation are refused', async () => {
    const tarnik = await tarnikSDaty();
    const argumenty = ['--simulace', '100', '--seminko', '7', 'Volby2017.trk'];
    const blok = (od, po, a = argumenty) => tarnik.simulujBlok(a, od, po);
    const bezSeminka = ['--simulace', '100', 'Volby2017.trk'];
    assert.throws(() => blok(0, 100, bezSeminka), { name: 'TarnikChyba', kod: 2 });
    assert.throws(() => blok(50, 101), { name: 'TarnikChyba', kod: 2 });
    assert.throws(() => blok(0.5, 10), TypeError);
    const prvni = blok(0, 50);
    assert.deepEqual(tarnik.souhrnSimulace(argumenty, [prvni]), {
        kod: 2,
        vystup: '',
        chyby: 'tarnik-cli: Bloky nepokrývají běhy 0 až 99 právě jednou.\n',
    });
    const jinySeminko = blok(50, 100, ['--simulace', '100', '--seminko', '8', 'Volby2017.trk']);
    assert.equal(tarnik.souhrnSimulace(argumenty, [prvni, jinySeminko]).chyby,
        'tarnik-cli: Blok 2 není výsledkem této simulace.\n');
    assert.deepEqual(tarnik.souhrnSimulace(argumenty, [prvni, blok(50, 100)]), tarnik.cli(argumenty));
});

test('a block after a file is written again simulates the new file', async () => {
    const tarnik = await tarnikSDaty();
    const argumenty = ['--simulace', '100', '--seminko', '7', 'Volby2017.trk'];
    const pred = tarnik.simulujBlok(argumenty, 0, 100);
    assert.equal(tarnik.simulujBlok(argumenty, 0, 100), pred);
    tarnik.zapisSoubor('Volby2017.trk', readFileSync(join(data, 'Volby2021.trk')));
    const po = tarnik.simulujBlok(argumenty, 0, 100);
    assert.notEqual(po, pred);
    assert.deepEqual(tarnik.souhrnSimulace(argumenty, [po]), nativni(['--simulace', '100', '--seminko', '7', 'Volby2021.trk']));
});

test("the page's workbench: a shipped election computed as tarnik-cli --pravidla, the window's data entry and poll", async () => {
    const tarnik = await tarnikSDaty();
    const p = tarnik.pracoviste();
    assert.equal(p.spust().provedeno, true);
    const otevreno = p.otevriVolby(2017);
    assert.equal(otevreno.provedeno, true);
    assert.equal(otevreno.stav.zakon, '2000');
    assert.deepEqual(p.spocti().stav.vysledek, JSON.parse(nativni(['-f', 'json', '-s', '1', '--pravidla', '2000', 'Volby2017.trk']).vystup));
    // Messages by their code, worded for the page; numbers as JavaScript gives them reach the core whole.
    const spatne = p.zadej(1, 0, '12.5');
    assert.equal(spatne.provedeno, false);
    assert.deepEqual(spatne.zpravy.map((z) => z.kod), ['SpatnyFormatCisla']);
    assert.match(spatne.zpravy[0].text, /Desetinnou část odděl čárkou/);
    assert.equal(p.zadej(2 ** 32 + 1, 0, '5').zpravy[0].text, 'V situaci není kraj 4294967297 nebo strana 0.');
    assert.throws(() => p.zadej(0, 'ODS', '5'), TypeError);
    // A region edited first: the country's value asks, and Yes sets every region's turnout.
    assert.equal(p.zadej(1, null, '60').provedeno, true);
    assert.equal(p.zadej(0, null, '50').otazka.kod, 'PrepsatKraje');
    assert.ok(p.zadej(0, null, '50', true).stav.zaznamy.every((z) => z.ucast === 50));
    // The poll: the window's question and messages, then tarnik-cli --pruzkum's result on the same situation.
    const pruzkum = 'ANO;28\nODS;14,5\nPiráti;11\nSPD;9\nKSČM;6\nKDU-ČSL;5\nSTAN;5';
    for (const [text, zprava] of [
        ['ANO;60\nODS;50', /100/],
        ['XYZ;10', /XYZ/],
        ['', /.+/],
    ]) {
        const odpoved = p.promitniPruzkum(text);
        assert.equal(odpoved.provedeno, false, text);
        assert.equal(odpoved.zpravy[0].titulek, 'Špatný vstup', text);
        assert.match(odpoved.zpravy[0].text, zprava, text);
    }
    assert.equal(p.zadej(1, 0, '1').provedeno, true);
    const pred = p.uloz().bajty;
    assert.equal(p.promitniPruzkum(pruzkum).otazka.kod, 'PromitnoutPruzkum');
    assert.equal(p.promitniPruzkum(pruzkum, true).provedeno, true);
    const slozka = mkdtempSync(join(tmpdir(), 'tarnik-pruzkum-'));
    writeFileSync(join(slozka, 'pruzkum.csv'), pruzkum);
    writeFileSync(join(slozka, 'pred.trk'), pred);
    const ocekavany = nativni(['-f', 'json', '-s', '1', '--pravidla', '2000', '--pruzkum', join(slozka, 'pruzkum.csv'), join(slozka, 'pred.trk')]);
    assert.equal(ocekavany.kod, 0, ocekavany.chyby);
    assert.deepEqual(p.spocti().stav.vysledek, JSON.parse(ocekavany.vystup));
});

test('files: written, read back, and missing', async () => {
    const tarnik = await nactiTarnik();
    const bajty = new Uint8Array([0x8a, 0x9a, 0xe8, 0x0d, 0x0a]);
    tarnik.zapisSoubor('mapy/Soubor.ini', bajty);
    assert.deepEqual(tarnik.ctiSoubor('mapy/Soubor.ini'), bajty);
    assert.equal(tarnik.ctiSoubor('Neni.ini'), null);
    assert.equal(tarnik.ctiSoubor('mapy'), null);
    // Without data files the program says which one it lacks, as the native one does in an empty folder.
    assert.equal(tarnik.cli(['Volby2017.trk']).kod, 2);
});

test('a situation name that is no file to read is refused with a message, never thrown', async () => {
    const tarnik = await tarnikSDaty();
    for (const jmeno of ['/proc/self/fd/0', '/dev/null', 'a'.repeat(300) + '.trk']) {
        const { kod, vystup, chyby } = tarnik.cli(['-s', '1', jmeno]);
        assert.equal(kod, 2, jmeno);
        assert.equal(vystup, '');
        assert.match(chyby, /^Chyba při otevírání: Soubor .+\.\n$/, jmeno);
        assert.ok(chyby.includes(jmeno), chyby);
    }
});
