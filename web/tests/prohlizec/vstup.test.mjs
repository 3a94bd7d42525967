// Bad input gets the window's Czech message and loses nothing: the situation stays byte for byte,
// the result shown stays, and the text typed stays in its field to be mended.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { docasnaSlozka, otevriProhlizec, spocti, vysledkyStranky, zpravaAZavri } from './spolecne.mjs';

let p, stranka;
before(async () => {
  p = await otevriProhlizec();
  ({ stranka } = await p.stranka());
});
after(() => p.konec());

const situace = () => stranka.evaluate(() => Array.from(window.tarnik.situace.bajty));

async function stav() {
  return { situace: await situace(), vysledky: await vysledkyStranky(stranka) };
}

test('refused shares and turnouts, each with its message, change nothing', async () => {
  await stranka.click('button[data-rok="2021"]');
  await stranka.waitForSelector('#tabulka-kraju');
  await stranka.selectOption('#zaznam', { label: 'Plzeňský kraj' });
  const pred = await stav();
  const pole = stranka.locator('#tabulka-zadani input').nth(2);
  const pripady = [
    ['abc', 'Špatný formát', 'Nezadal jsi spravné reálné číslo.\nDesetinnou část odděl čárkou, například 12,5.'],
    ['12.5', 'Špatný formát', null],
    ['100,01', 'Špatné číslo', 'Zadal jsi celkem divné číslo. Máš zadat procenta, člověče.'],
    ['-1', 'Špatné číslo', null],
    ['60', 'Velké číslo', 'Zadal takové číslo, že by součet dával víc než 100%.\nBudeš muset případně nejdříve opravit nevhodná čísla.'],
  ];
  for (const [text, titulek, zprava] of pripady) {
    await pole.fill(text);
    await pole.press('Enter');
    const z = await zpravaAZavri(stranka);
    assert.equal(z.titulek, titulek, text);
    if (zprava) assert.equal(z.text, zprava);
    assert.equal(await pole.inputValue(), text, 'the typed text stays');
    assert.deepEqual(await stav(), pred, text);
  }
  await stranka.fill('#ucast', '1e3');
  await stranka.press('#ucast', 'Enter');
  assert.equal((await zpravaAZavri(stranka)).titulek, 'Špatné číslo');
  assert.deepEqual(await stav(), pred);
});

test('the country after a region asks „Nebezpečí!“ first, and No keeps every region', async () => {
  await stranka.selectOption('#zaznam', { label: 'Plzeňský kraj' });
  const pole = stranka.locator('#tabulka-zadani input').nth(3);
  await pole.fill('1');
  await pole.press('Enter');
  await stranka.waitForFunction(() => !document.querySelector('#tabulka-kraju'));
  const pred = await situace();
  await stranka.selectOption('#zaznam', '0');
  const republika = stranka.locator('#tabulka-zadani input').nth(3);
  await republika.fill('2');
  await republika.press('Enter');
  const dialog = stranka.locator('dialog.zprava');
  assert.equal(await dialog.locator('h2').textContent(), 'Nebezpečí!');
  await dialog.getByRole('button', { name: 'Ne' }).click();
  assert.deepEqual(await situace(), pred);
  // The division asks too, and No keeps it with all that was entered.
  await stranka.selectOption('#rozdeleni', { label: 'Celá republika' });
  const otazka = stranka.locator('dialog.zprava');
  assert.equal(await otazka.locator('h2').textContent(), 'Jseš si fakt jistý?');
  await otazka.getByRole('button', { name: 'Ne' }).click();
  assert.equal(await stranka.$eval('#rozdeleni', (s) => s.selectedOptions[0].textContent), '14 krajů');
  assert.deepEqual(await situace(), pred);
});

test('a damaged situation file and an empty poll are refused with a message', async () => {
  await spocti(stranka);
  const pred = await stav();
  const slozka = docasnaSlozka();
  const poskozeny = join(slozka, 'poskozeny.trk');
  writeFileSync(poskozeny, Buffer.from([0x5b, 0x52, 0x6f, 0x7a, 0xff, 0x00, 0x13, 0x37, 0x0a, 0x9a, 0x3d]));
  await stranka.setInputFiles('#soubor-trk', poskozeny);
  const z = await zpravaAZavri(stranka);
  assert.equal(z.titulek, 'Chyba při otevírání');
  assert.match(z.text, /rozdělení na kraje není definováno/);
  assert.deepEqual(await stav(), pred);

  await stranka.click('#pruzkum');
  await stranka.getByRole('button', { name: 'Promítnout do krajů' }).click();
  const prazdny = await zpravaAZavri(stranka);
  assert.equal(prazdny.titulek, 'Špatný vstup');
  await stranka.locator('.dialog-pruzkumu input').first().fill('dvacet');
  await stranka.getByRole('button', { name: 'Promítnout do krajů' }).click();
  assert.match((await zpravaAZavri(stranka)).text, /musí být číslo od 0 do 100/);
  await stranka.getByRole('button', { name: 'Storno' }).click();
  assert.deepEqual(await stav(), pred);
});

test('the seat field takes three digits and nothing else', async () => {
  await stranka.fill('#mandaty', '');
  await stranka.locator('#mandaty').pressSequentially('2a0x05');
  assert.equal(await stranka.inputValue('#mandaty'), '200');
});

test('a column pasted from a spreadsheet fills the rows from the focused one, named rows go to their parties', async () => {
  const { stranka: s, chyby } = await p.stranka();
  await s.selectOption('#strany', { label: 'Strany.ini' });
  await s.click('#nove-volby');
  const vloz = (text) =>
    s.evaluate((text) => {
      const data = new DataTransfer();
      data.setData('text/plain', text);
      document.activeElement.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, text);
  const zadane = () => s.evaluate(() => window.tarnik.prehled.zaznamy[0].procenta);
  await s.locator('#tabulka-zadani input').nth(1).focus();
  await vloz('30\r\n20,5\r\n10.25 %\r\n');
  await s.waitForFunction(() => window.tarnik.prehled.zaznamy[0].procenta[3] !== null);
  assert.deepEqual(await zadane(), [null, 30, 20.5, 10.25, null, null, null]);
  await vloz('Stačilo!\t4\nANO\t31,5\n');
  await s.waitForFunction(() => window.tarnik.prehled.zaznamy[0].procenta[0] !== null);
  assert.deepEqual(await zadane(), [31.5, 30, 20.5, 10.25, null, null, 4]);
  // A value refused on the way stops the paste there, with its message.
  await s.locator('#tabulka-zadani input').nth(4).focus();
  await vloz('2\nx\n3\n');
  assert.equal((await zpravaAZavri(s)).titulek, 'Špatný formát');
  assert.deepEqual(await zadane(), [31.5, 30, 20.5, 10.25, 2, null, 4]);
  assert.deepEqual(chyby, []);
});
