import { test } from 'node:test';
import assert from 'node:assert/strict';
import { rozlozParlament } from '../../src/ui/parlament';

test('the half circle holds every seat once, parties from left to right in list order', () => {
  for (const mandaty of [[1], [3, 0, 4], [80, 52, 22, 18, 15, 13], [500, 499], Array.from({ length: 31 }, (_, i) => i % 5)]) {
    const { sedadla, polomer } = rozlozParlament(mandaty);
    const celkem = mandaty.reduce((a, b) => a + b, 0);
    assert.equal(sedadla.length, celkem);
    assert.ok(polomer > 0);
    mandaty.forEach((m, j) => assert.equal(sedadla.filter((s) => s.strana === j).length, m));
    for (let i = 1; i < sedadla.length; ++i) assert.ok(sedadla[i].strana >= sedadla[i - 1].strana);
    // No two dots overlap.
    for (let i = 0; i < sedadla.length; ++i)
      for (let k = i + 1; k < Math.min(sedadla.length, i + 60); ++k)
        assert.ok(Math.hypot(sedadla[i].x - sedadla[k].x, sedadla[i].y - sedadla[k].y) >= 2 * polomer * 0.999);
  }
  assert.equal(rozlozParlament([0, 0]).sedadla.length, 0);
});
