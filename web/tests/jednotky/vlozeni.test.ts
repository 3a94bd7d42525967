import { test } from 'node:test';
import assert from 'node:assert/strict';
import { jeTabulka, rozeberVlozeni } from '../../src/vlozeni';

test('pasted spreadsheet cells: a column of numbers, or short names with numbers, as the fields take them', () => {
  const zkratky = ['ANO', 'ODS', 'Piráti'];
  const pripady: [string, { strana: number | null; text: string }[]][] = [
    ['29,64\r\n11,32\r\n', [{ strana: null, text: '29,64' }, { strana: null, text: '11,32' }]],
    ['piráti\t10,79 %\nODS\t11.32\n', [{ strana: 2, text: '10,79' }, { strana: 1, text: '11,32' }]],
    ['ANO;29,6\n\nXYZ;1\n', [{ strana: 0, text: '29,6' }, { strana: null, text: '1' }]],
    ['abc\n', [{ strana: null, text: 'abc' }]],
  ];
  for (const [text, ocekavane] of pripady) assert.deepEqual(rozeberVlozeni(text, zkratky), ocekavane, text);
  assert.equal(jeTabulka('12,5'), false);
  assert.equal(jeTabulka('12,5\n3'), true);
  assert.equal(jeTabulka('ANO\t12'), true);
});
