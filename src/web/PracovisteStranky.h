#pragma once
// The browser edition's one workbench, kept for the whole visit: the page's controls call it and show
// what it reports. It works in the working folder that holds the shipped data files; the situation
// being worked on is kept there as the file it was opened from, so that saving it changes only the
// keys the program writes, as the window's „Uložit“ over the opened file does.
//
// Every operation answers in JSON (UTF-8): an operation that changes something gives
// {provedeno, zpravy [{kod, titulek, text}], otazka?}: `kod` the error's name (NazevKodu), `otazka`
// the question asked first and answered No (call again with `souhlas` after a Yes). The messages are
// worded for the page and name the user's file.

#include "volby/Pracoviste.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TPracovisteStranky {
public:
    // Start-up in the working folder, as the window's: the party list, the divisions and the first
    // division's regions.
    std::string Spust();

    // What the page shows, as one JSON value: the divisions {nazev, mapa} and the one in force, its
    // regions {kod, nazev, volicu, barva, mandatu}, the parties {zkratka, nazev, koalice, barva,
    // bez_prahu} with colours told apart, the party list's name, the rules being edited
    // {poslancu, min_strany, min_koalice, prah_v_kraji, metoda}, the seed, the fixed seats' sum,
    // the records {ucast, procenta} (null where no share was entered), what was entered, the
    // situation {nazev, dodana, udaje_zmeneny}, the law in force (zakon), the method of the result
    // shown and the result shown
    // (tarnik-cli's JSON) or null.
    std::string Stav() const;

    // A situation from the user's bytes, named `nazev` in messages.
    std::string OtevriBajty(const std::string& bajty, const std::string& nazev, bool souhlas);
    // A shipped election under its law: of the Chamber by its year, or another country's by the law's name.
    std::string OtevriVolby(int rok, bool souhlas);
    std::string OtevriZemi(const std::string& zakon, bool souhlas);
    std::string ZmenRozdeleni(int rozdeleni, bool souhlas);
    // Another party list, which takes the entered shares row by row, as the situation would name it.
    std::string ZmenStrany(const std::string& soubor);
    // „Nové volby“: no share entered anywhere; the turnouts stay.
    std::string NoveVolby();

    // The window's data entry: `text` with a decimal comma as the share of party `strana` (nullopt:
    // the turnout) of record `kraj` (0: the whole country). The numbers as JavaScript gives them.
    std::string Zadej(double kraj, std::optional<double> strana, const std::string& text, bool souhlas);
    // „Průzkum...“: lines "zkratka;procenta" projected onto every region.
    std::string PromitniPruzkum(const std::string& pruzkum, bool souhlas);

    // The controls changed: JSON with any of poslancu, min_strany, min_koalice, prah_v_kraji, metoda,
    // seminko. Another method, threshold or rule of regions makes the result shown out of date.
    std::string Nastav(const std::string& nastaveni);

    // „Spočti!“ with the seed of the tie-breaks: tarnik-cli's JSON of the result, or the messages why not.
    std::string Spocti();
    // Of the result shown: every method compared (tarnik-cli --porovnat), the CSV, the steps with the
    // margins as an HTML page (--postup -f html); empty without a result.
    std::string Porovnani() const;
    std::string Csv() const;
    std::string PostupHtml() const;

    // The situation as the window saves it into `bajty`; the very bytes opened while nothing changed.
    std::string Uloz(std::string& bajty);

private:
    // Opens the situation `soubor` by `otevri`, after the question when it names another division
    // and data were entered; `nazev` names it for the user.
    std::string Otevri(const TJmenoSouboru& soubor, const std::string& nazev, bool souhlas,
                       const std::function<bool(THlaseni&)>& otevri);
    // A shipped situation opened: kept as the file it came from.
    bool PrevezmiDodanou(const TJmenoSouboru& soubor, bool otevreno);
    static std::string NazevDodane(const TJmenoSouboru& soubor);
    bool ZtratiUdaje(const AnsiString& rozdeleni) const;
    // A computation writes the country's turnout it found into the country's record; the page
    // shows and saves the turnout entered.
    double UcastRepubliky() const;
    std::optional<TChyba> UlozPracovni();
    // The result shown as tarnik-cli prints it.
    std::string Vypis(int format, bool porovnat, bool postup) const;

    TPracoviste pracoviste_;
    std::uint32_t seminko_ = 1;
    // The user's name of the situation, a shipped one's file name, and whether the data changed since.
    std::string nazev_ = "situace.trk";
    std::string dodana_;
    bool udajeZmeneny_ = false;
    // The law a shipped election was opened under, whose rules beyond the controls' stay in force, and
    // the year of a shipped Chamber election (0 for another country's).
    const TZakon* zakon_ = nullptr;
    int rok_ = 0;
    // The country's turnout as entered, while a computation has overwritten it in the record.
    std::optional<double> ucastRepubliky_;
    // Something the file holds changed since it was opened or saved.
    bool zmeneno_ = true;
};
