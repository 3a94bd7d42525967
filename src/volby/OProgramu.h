#pragma once
// The about box's text that the window and the page show alike: the name, the version and what the
// program is for. Each adds its own lines on its data and help. There is no contact address: the
// project has none to give.

inline constexpr const char* OProgramu = "Tarnik, Verze 1.20\n"
                                         "\n"
                                         "Toto je program, který ti umožní simulovat výsledky voleb\n"
                                         "v jakémkoli státu s některým ze standardních přepočítávání hlasů\n"
                                         "na mandáty při poměrném principu.\n";
