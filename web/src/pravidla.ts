// The items of the window's threshold lists and the election laws as the window's menu applies
// them. The core reads the same items by their position in a situation and by their text on
// tarnik-cli's command line; it refuses any other.

export const POLOZKY_MINIMA = ['0', '3', '5', '7', '10', '12', '15', '7/9/11', '10/15/20', '8/11', '7/7/10', '8'];
// The party list holds the first items, the coalition list all of them.
export const POCET_POLOZEK_MINIMA_STRANY = 7;

export interface Zakon {
  nazev: string; // the year of the law, as tarnik-cli's --pravidla names it
  prvniVolby: number;
  metoda: number; // the row of the core's table of methods
  minStrany: number; // positions in the threshold lists
  minKoalice: number;
}

// Droop with 5 and 7/9/11; d´Hondt with 5 and 10/15/20; the allocation of 2021 with 5 and 8/11.
export const ZAKONY: Zakon[] = [
  { nazev: '1995', prvniVolby: 1996, metoda: 0, minStrany: 2, minKoalice: 7 },
  { nazev: '2000', prvniVolby: 2002, metoda: 1, minStrany: 2, minKoalice: 8 },
  { nazev: '2021', prvniVolby: 2021, metoda: 7, minStrany: 2, minKoalice: 9 },
];

export function zakonVoleb(rok: number): Zakon | undefined {
  return [...ZAKONY].reverse().find((z) => z.prvniVolby <= rok);
}
