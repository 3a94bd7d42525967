import { test } from 'node:test';
import assert from 'node:assert/strict';
import { Nabidka } from '../../src/pravidla';

test("a national draw is named by its method's step: the second scrutiny, or the one district's remainders", () => {
  const nabidka = new Nabidka({
    metody: [
      { klic: 'hare', nazev: 'Hare', jeden_obvod: false },
      { klic: 'hagenbach-bischoff', nazev: 'Hagenbach-Bischoff (SR)', jeden_obvod: true },
    ],
    min_strany: ['0', '5'],
    min_koalice: ['0', '7'],
    pravidla: [],
    jine_zeme: [],
    o_programu: '',
  });
  const pripady: [number, boolean, string][] = [
    [0, false, '2. skrutinium'],
    [0, true, '2. skrutinium'],
    [1, false, 'celostátní dělení (největší zbytek)'],
    [1, true, 'celostátní dělení (nejmenší zbytek)'],
  ];
  for (const [metoda, vracen, misto] of pripady) assert.equal(nabidka.celostatniLos(metoda, vracen), misto, `${metoda} ${vracen}`);
});
