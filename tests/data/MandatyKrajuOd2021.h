#pragma once
// The official seats of every region in 2021 and 2025, for the method of the law of 2021. Since 2021
// the second scrutiny gives its seats to the regions where each list had its largest remainders, so
// a region may elect fewer or more deputies than it was allotted; the methods that keep the second
// scrutiny national reproduce only the national seats of these years.

#include <string>
#include <vector>

struct TMandatyKrajuOd2021 {
    int rok;
    std::vector<std::string> listiny; // the short names of the lists that won seats, in ballot order
    // One row per region in the order of "14 krajů": the deputies elected there, list by list.
    std::vector<std::vector<int>> zvoleno;
    // The seats allotted to each region by its valid votes before the scrutinies (§ 48); published
    // for 2025 only.
    std::vector<int> prideleno;
};

inline const std::vector<TMandatyKrajuOd2021> MandatyKrajuOd2021 = {
    {2021,
     {"SPD", "SPOLU", "Piráti+STAN", "ANO"},
     {
         {1, 11, 6, 5}, // Hlavní město Praha
         {2, 10, 6, 8}, // Středočeský
         {1, 5, 2, 5},  // Jihočeský
         {1, 4, 2, 4},  // Plzeňský
         {1, 1, 1, 2},  // Karlovarský
         {2, 3, 2, 7},  // Ústecký
         {1, 2, 2, 3},  // Liberecký
         {1, 4, 2, 4},  // Královéhradecký
         {1, 4, 2, 3},  // Pardubický
         {1, 4, 1, 4},  // Vysočina
         {2, 9, 4, 8},  // Jihomoravský
         {1, 4, 2, 5},  // Olomoucký
         {2, 4, 2, 4},  // Zlínský
         {3, 6, 3, 10}, // Moravskoslezský
     },
     {}},
    {2025,
     {"SPD", "SPOLU", "Piráti", "Motoristé", "ANO", "STAN"},
     {
         {1, 9, 4, 1, 5, 3},  // Hlavní město Praha
         {2, 7, 2, 2, 9, 4},  // Středočeský
         {1, 3, 1, 1, 5, 1},  // Jihočeský
         {1, 3, 1, 1, 5, 1},  // Plzeňský
         {0, 1, 0, 0, 3, 0},  // Karlovarský
         {1, 2, 1, 1, 7, 1},  // Ústecký
         {0, 1, 0, 0, 3, 2},  // Liberecký
         {1, 3, 1, 1, 4, 1},  // Královéhradecký
         {1, 3, 1, 1, 4, 1},  // Pardubický
         {1, 3, 1, 1, 4, 1},  // Vysočina
         {2, 7, 2, 1, 9, 3},  // Jihomoravský
         {1, 3, 1, 1, 6, 1},  // Olomoucký
         {1, 3, 1, 1, 5, 1},  // Zlínský
         {2, 4, 2, 1, 11, 2}, // Moravskoslezský
     },
     {23, 27, 12, 11, 5, 14, 8, 11, 10, 10, 24, 12, 11, 22}},
};
