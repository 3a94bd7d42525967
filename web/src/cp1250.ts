// Windows-1250, the code page of every data and situation file. The browser decodes it; encoding
// goes through the inverse of the decoder's table, so both directions agree byte for byte.

const dekoder = new TextDecoder('windows-1250');
let kodovani: Map<string, number> | undefined;

export function zCp1250(bajty: Uint8Array): string {
  return dekoder.decode(bajty);
}

// Text the code page cannot hold gives null: writing a '?' would open another file, or none.
export function doCp1250(text: string): Uint8Array | null {
  if (!kodovani) {
    kodovani = new Map();
    for (let b = 0; b < 256; ++b) {
      const znak = dekoder.decode(Uint8Array.of(b));
      if (znak !== '\uFFFD' && !kodovani.has(znak)) kodovani.set(znak, b);
    }
  }
  const bajty = new Uint8Array(text.length);
  let i = 0;
  for (const znak of text) {
    const b = kodovani.get(znak);
    if (b === undefined) return null;
    bajty[i++] = b;
  }
  return bajty.subarray(0, i);
}
