import { test } from 'node:test';
import assert from 'node:assert/strict';
import { celeCislo, Ini, MAX_SLOZENYCH, pocetSlozenych } from '../../src/ini';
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

test('a situation changes only the keys of its controls; „Nové volby“ leaves every share not entered, turnouts kept', () => {
  const s = new Situace(doCp1250('[Rozdeleni]\r\nNazev=14 krajů\r\nPoslancu=180\r\nMinStrany=3\r\nMinKoalice=8\r\nStrany=.\\Strany2017.ini\r\n[0]\r\nUcast=60,5\r\n0=12,25\r\n1=-1\r\n[1]\r\n0=3\r\n')!);
  const zmenena = s.sNastavenim({ poslancu: '200', minKoalice: 9 })!.bezProcent(3, 3);
  assert.equal(
    zCp1250(zmenena.bajty),
    '[Rozdeleni]\r\nNazev=14 krajů\r\nPoslancu=200\r\nMinStrany=3\r\nMinKoalice=9\r\nStrany=.\\Strany2017.ini\r\n[0]\r\nUcast=60,5\r\n0=-1\r\n1=-1\r\n[1]\r\n0=-1\r\n',
  );
});

test('a UTF-8 byte-order mark is dropped as the core skips it, so that a change finds the first section', () => {
  const bez = '[Rozdeleni]\r\nNazev=14 krajů\r\nPoslancu=200\r\n';
  const s = new Situace(Uint8Array.of(0xef, 0xbb, 0xbf, ...doCp1250(bez)!));
  assert.equal(zCp1250(s.bajty), bez);
  assert.equal(zCp1250(s.sNastavenim({ poslancu: '150' })!.bajty), bez.replace('200', '150'));
});

test('a seat text or party list with a line break or another control character is refused, not written as a section', () => {
  const s = new Situace(doCp1250('[Rozdeleni]\r\nNazev=14 krajů\r\n')!);
  for (const zly of ['200\r\n[1]\r\n0=90', '200\n[1]', '2\r', '2\x00', '2\t'])
    for (const klic of ['poslancu', 'strany'] as const) assert.equal(s.sNastavenim({ [klic]: zly }), null, `${klic}: ${JSON.stringify(zly)}`);
  assert.equal(zCp1250(s.sNastavenim({ poslancu: '1a' })!.bajty), '[Rozdeleni]\r\nNazev=14 krajů\r\nPoslancu=1a\r\n');
});

test('the thresholds in each region: a file without the key gets it only when ticked', () => {
  const bez = new Situace(doCp1250('[Rozdeleni]\r\nNazev=14 krajů\r\nPoslancu=200\r\n[0]\r\nUcast=60\r\n')!);
  assert.deepEqual(bez.sNastavenim({ prahVKraji: false })!.bajty, bez.bajty);
  const zapnuty = bez.sNastavenim({ prahVKraji: true })!;
  assert.match(zCp1250(zapnuty.bajty), /^\[Rozdeleni\]\r\nNazev=14 krajů\r\nPoslancu=200\r\nPrahVKraji=1\r\n\[0\]/);
  const vypnuty = zapnuty.sNastavenim({ prahVKraji: false })!;
  assert.equal(zCp1250(vypnuty.bajty), zCp1250(zapnuty.bajty).replace('PrahVKraji=1', 'PrahVKraji=0'));
});

test('the folded names kept stay bounded however many a file of junk holds', () => {
  const radky = Array.from({ length: 3 * MAX_SLOZENYCH }, (_, i) => `[s${i}]\nk${i}=1`).join('\n');
  const ini = new Ini(radky);
  assert.equal(ini.cti(`S${3 * MAX_SLOZENYCH - 1}`, `K${3 * MAX_SLOZENYCH - 1}`), '1');
  assert.equal(ini.cti('s0', 'k0'), '1');
  assert.ok(pocetSlozenych() <= MAX_SLOZENYCH, String(pocetSlozenych()));
});

test('integers as the desktop reads them: decimal within 32 bits, hexadecimal after $, x or 0x, nothing after', () => {
  const pripady: [string, number | null][] = [
    ['12', 12], ['  -7', -7], ['+3', 3], ['2147483647', 2147483647], ['2147483648', null], ['-2147483648', -2147483648],
    ['$ff', 255], ['x10', 16], ['0XfF', 255], ['0xFFFFFFFF', -1], ['0x100000000', null], ['-0x1', null],
    ['12 ', null], ['1.5', null], ['', null], ['0x', null],
  ];
  for (const [text, cislo] of pripady) assert.equal(celeCislo(text), cislo, text);
});

