import { test } from 'node:test';
import assert from 'node:assert/strict';
import { celeCislo, Ini } from '../../src/ini';
import { doCp1250, zCp1250 } from '../../src/cp1250';
import { Situace } from '../../src/situace';

test('names without regard to letter case, blanks and one pair of quotes dropped, the first of repeats counts', () => {
  const ini = new Ini('[Rozdeleni]\r\n  NAZEV = "14 krajů" \r\nnazev=druhý\r\n[ŘEP]\r\nx=1\r\n[řep]\r\nx=2\r\n');
  assert.equal(ini.cti('rozdeleni', 'Nazev'), '14 krajů');
  assert.equal(ini.cti('Řep', 'X'), '1');
  assert.deepEqual(ini.sekce(), ['Rozdeleni', 'ŘEP']);
  assert.equal(ini.cti('Rozdeleni', 'chybi'), undefined);
});

test('a write changes its line only, a new key ends its section, a new section ends the file, line ends kept', () => {
  const ini = new Ini('[A]\nk=1\n\n[B]\nm=2\n[b]\nn=3\n');
  assert.equal(ini.cti('B', 'm'), '2');
  ini.zapis('a', 'K', '5');
  ini.zapis('A', 'novy', 'x');
  ini.zapis('C', 'z', 'y');
  ini.zapis('b', 'n', '4');
  assert.equal(ini.text(), '[A]\nK=5\nnovy=x\n\n[B]\nm=2\nn=4\n[b]\nn=3\n[C]\nz=y\n');
  // Read after the lines moved: every key where it now stands, the repeated section still unread.
  assert.deepEqual(
    [ini.cti('A', 'k'), ini.cti('a', 'NOVY'), ini.cti('B', 'm'), ini.cti('B', 'n'), ini.cti('c', 'z')],
    ['5', 'x', '2', '4', 'y'],
  );
});

test('Windows-1250 both ways, and text it cannot hold is refused', () => {
  const text = 'Středočeský kraj – d´Hondt, Sainte-Laguë';
  const bajty = doCp1250(text)!;
  assert.equal(bajty.length, text.length);
  assert.equal(bajty[text.indexOf('´')], 180);
  assert.equal(zCp1250(bajty), text);
  assert.equal(doCp1250('日本'), null);
});

test('a situation shows its entered values; -1 and missing keys are not entered, turnout 71,5 by default', () => {
  const s = new Situace(doCp1250('[Rozdeleni]\r\nNazev=14 krajů\r\nPoslancu=180\r\nMinStrany=3\r\nMinKoalice=8\r\nStrany=.\\Strany2017.ini\r\n[0]\r\nUcast=60,5\r\n0=12,25\r\n1=-1\r\n[1]\r\n0=3\r\n')!);
  const p = s.prehled(3, 3);
  assert.equal(p.rozdeleni, '14 krajů');
  assert.equal(p.poslancu, '180');
  assert.equal(p.minStrany, 3);
  assert.equal(p.minKoalice, 8);
  assert.equal(p.strany, '.\\Strany2017.ini');
  assert.deepEqual(p.zaznamy, [
    { ucast: 60.5, procenta: [12.25, null, null] },
    { ucast: 71.5, procenta: [3, null, null] },
    { ucast: 71.5, procenta: [null, null, null] },
  ]);
  const zmenena = s.sNastavenim({ poslancu: '200', minKoalice: 9 })!.bezProcent(3, 3).prehled(3, 3);
  assert.equal(zmenena.poslancu, '200');
  assert.equal(zmenena.minKoalice, 9);
  assert.equal(zmenena.minStrany, 3);
  assert.deepEqual(zmenena.zaznamy.map((z) => z.procenta), [[null, null, null], [null, null, null], [null, null, null]]);
  assert.equal(zmenena.zaznamy[0].ucast, 60.5);
});

test('the thresholds in each region: absent means no, and a file without the key gets it only when ticked', () => {
  const bez = new Situace(doCp1250('[Rozdeleni]\r\nNazev=14 krajů\r\nPoslancu=200\r\n[0]\r\nUcast=60\r\n')!);
  assert.equal(bez.prehled(1, 0).prahVKraji, false);
  assert.deepEqual(bez.sNastavenim({ prahVKraji: false })!.bajty, bez.bajty);
  const zapnuty = bez.sNastavenim({ prahVKraji: true })!;
  assert.match(zCp1250(zapnuty.bajty), /^\[Rozdeleni\]\r\nNazev=14 krajů\r\nPoslancu=200\r\nPrahVKraji=1\r\n\[0\]/);
  assert.equal(zapnuty.prehled(1, 0).prahVKraji, true);
  const vypnuty = zapnuty.sNastavenim({ prahVKraji: false })!;
  assert.equal(zCp1250(vypnuty.bajty), zCp1250(zapnuty.bajty).replace('PrahVKraji=1', 'PrahVKraji=0'));
  assert.equal(vypnuty.prehled(1, 0).prahVKraji, false);
  for (const [hodnota, plati] of [['2', true], ['-1', true], ['0x1', true], ['$0', false], ['4294967296', false], ['ano', false], ['', false]] as const)
    assert.equal(new Situace(doCp1250(`[Rozdeleni]\r\nPrahVKraji=${hodnota}\r\n`)!).prehled(0, 0).prahVKraji, plati, hodnota);
});

test('integers as the desktop reads them: decimal within 32 bits, hexadecimal after $, x or 0x, nothing after', () => {
  const pripady: [string, number | null][] = [
    ['12', 12], ['  -7', -7], ['+3', 3], ['2147483647', 2147483647], ['2147483648', null], ['-2147483648', -2147483648],
    ['$ff', 255], ['x10', 16], ['0XfF', 255], ['0xFFFFFFFF', -1], ['0x100000000', null], ['-0x1', null],
    ['12 ', null], ['1.5', null], ['', null], ['0x', null],
  ];
  for (const [text, cislo] of pripady) assert.equal(celeCislo(text), cislo, text);
});

