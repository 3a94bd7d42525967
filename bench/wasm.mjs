// The core in WebAssembly under Node against the native tarnik-cli, in CPU time (the machine is shared):
// one command on the 2025 election (start-up, opening the situation, the computation, the JSON), the
// median of 21, and 10,000 simulation runs of it on one thread. The native command is timed as a
// process, start included.
//
//   node bench/wasm.mjs [build-wasm] [build/tarnik-cli] [data]

import { spawnSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';

const koren = resolve(new URL('..', import.meta.url).pathname);
const [slozkaWasm = join(koren, 'build-wasm'), cli = join(koren, 'build/tarnik-cli'), data = join(koren, 'data')] =
    process.argv.slice(2);
const { nactiTarnik } = await import(resolve(slozkaWasm, 'tarnik.mjs'));

const median = (hodnoty) => hodnoty.sort((a, b) => a - b)[hodnoty.length >> 1];
const ms = (x) => x.toFixed(1).padStart(8) + ' ms';

function cpuWasm(prikaz) {
    const pred = process.cpuUsage();
    prikaz();
    const po = process.cpuUsage(pred);
    return (po.user + po.system) / 1000;
}

// User and system time of the child, from the kernel's accounting of this process's children.
function cpuNativni(argumenty) {
    const skript = `"$0" "$@" > /dev/null; times`;
    const beh = spawnSync('bash', ['-c', skript, cli, '-C', data, ...argumenty], { encoding: 'utf8' });
    if (beh.status !== 0) throw new Error(beh.stderr);
    // `times`: the shell's own line, then its children's: "0m0.004s 0m0.001s".
    const [uzivatel, system] = beh.stdout.trim().split('\n')[1].split(' ').map((t) => {
        const [, m, s] = t.match(/(\d+)m([\d.]+)s/);
        return (Number(m) * 60 + Number(s)) * 1000;
    });
    return uzivatel + system;
}

const tarnik = await nactiTarnik();
for (const f of readdirSync(data).filter((f) => /\.(ini|trk)$/i.test(f)))
    tarnik.zapisSoubor(f, readFileSync(join(data, f)));

const vypocet = ['--pravidla', '2021', '-s', '1', '-f', 'json', 'Volby2025.trk'];
const simulace = ['--pravidla', '2021', '--simulace', '10000', '--seminko', '7', '-f', 'json', 'Volby2025.trk'];
tarnik.cli(vypocet); // compiled and warmed up once, as a page would have done by its second computation

const opakovani = Array.from({ length: 21 });
const vypocetWasm = median(opakovani.map(() => cpuWasm(() => tarnik.cli(vypocet))));
const vypocetNativni = median(opakovani.map(() => cpuNativni(vypocet)));
const simulaceWasm = cpuWasm(() => tarnik.simulujBlok(simulace, 0, 10000));
const simulaceNativni = cpuNativni([...simulace, '--vlaken', '1']);

console.log(`.wasm ${readFileSync(join(slozkaWasm, 'tarnik-jadro.wasm')).length} B`);
console.log(`                               WebAssembly    nativní`);
console.log(`volby 2025, jeden výpočet     ${ms(vypocetWasm)}  ${ms(vypocetNativni)}`);
console.log(`10 000 běhů simulace, 1 vlákno${ms(simulaceWasm)}  ${ms(simulaceNativni)}`);
