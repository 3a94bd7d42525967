#include "volby/Situace.h"

#include "platforma/Cisla.h"
#include "platforma/CteniSouboru.h"
#include "platforma/TIniFile.h"
#include "platforma/Zpravy.h"
#include "volby/Model.h"
#include "volby/NacitaniDat.h"

namespace {

constexpr const char* SekceRozdeleni = "Rozdeleni";
constexpr const char* KlicUcast = "Ucast";
constexpr const char* KlicPrahVKraji = "PrahVKraji";
// Situation files always hold numbers with a decimal comma, whatever the user's separator is.
constexpr char Carka = ',';

void ChybaOtevirani(TZpravy& zpravy, const std::string& text) {
    zpravy.MessageBox(text, "Chyba při otevírání", MB_ICONERROR);
}

void ChybaUkladani(TZpravy& zpravy, const std::string& text) {
    zpravy.MessageBox(text, "Chyba při ukládání", MB_ICONERROR);
}

} // namespace

AnsiString PoslancuJakoVPoli(const AnsiString& text) {
    constexpr std::size_t CislicPole = 3;
    std::string cislice;
    for (const char znak : text.Bajty())
        if (znak >= '0' && znak <= '9' && cislice.size() < CislicPole) cislice += znak;
    return AnsiString(cislice);
}

bool UlozSituaci(const TVolby& volby, TZpravy& zpravy, const TJmenoSouboru& soubor,
                 const TNastaveniSituace& nastaveni) {
    // The file holds Windows-1250 text, and what it holds must open again as it was saved.
    const std::optional<AnsiString> strany = volby.SouborStran.Ansi();
    if (!strany || !TIniFile::CteSeZpet(*strany)) {
        ChybaUkladani(zpravy,
                      "Situaci nelze uložit: název souboru se stranami " + volby.SouborStran.Text() +
                          " obsahuje znaky, které soubor situace (v kódování Windows-1250) neumí "
                          "zapsat.\nPřejmenujte ten soubor nebo jeho složku, načtěte ho znovu příkazem "
                          "„Otevřít seznam stran...“ a situaci uložte.");
        return false;
    }
    if (!TIniFile::CteSeZpet(nastaveni.NazevRozdeleni) || !TIniFile::CteSeZpet(nastaveni.Poslancu)) {
        ChybaUkladani(zpravy, "Situaci nelze uložit: název rozdělení nebo počet poslanců nejde do souboru "
                              "zapsat tak, aby se dal znovu přečíst.");
        return false;
    }
    TIniFile ini(soubor);
    const AnsiString sekceRozdeleni = AnsiString::Ascii(SekceRozdeleni);
    const AnsiString klicUcast = AnsiString::Ascii(KlicUcast);
    ini.WriteString(sekceRozdeleni, AnsiString::Ascii("Nazev"), nastaveni.NazevRozdeleni);
    ini.WriteString(sekceRozdeleni, AnsiString::Ascii("Poslancu"), nastaveni.Poslancu);
    ini.WriteInteger(sekceRozdeleni, AnsiString::Ascii("MinStrany"), nastaveni.MinStrany);
    ini.WriteInteger(sekceRozdeleni, AnsiString::Ascii("MinKoalice"), nastaveni.MinKoalice);
    ini.WriteString(sekceRozdeleni, AnsiString::Ascii("Strany"), *strany);
    // Off is the meaning of a file without the key, so a file that never had it gets none and reads
    // in older builds as before; one that had it is told the new value.
    const AnsiString klicPrahu = AnsiString::Ascii(KlicPrahVKraji);
    if (nastaveni.PrahVKraji || ini.ReadString(sekceRozdeleni, klicPrahu, AnsiString()) != AnsiString())
        ini.WriteInteger(sekceRozdeleni, klicPrahu, nastaveni.PrahVKraji ? 1 : 0);
    // Every digit that the value needs, so that the file opens to the very numbers saved.
    for (int n = 0; n < volby.PocetKraju; ++n) {
        const TKraj& kraj = volby.Kraje[n];
        const AnsiString sekce = IntToStr(n);
        ini.WriteString(sekce, klicUcast, FloatToStrPresne(kraj.Ucast, Carka));
        for (int p = 0; p < volby.PocetStran; ++p) {
            const TStranaVKraji& e = kraj.Vysledky[p];
            ini.WriteString(sekce, IntToStr(p),
                            FloatToStrPresne(e.JeZadana ? e.ZadanaProcenta : -1.0, Carka));
        }
    }
    ini.UpdateFile();
    return true;
}

bool OtevriSituaci(TVolby& volby, TZpravy& zpravy, const TJmenoSouboru& soubor,
                   const std::vector<AnsiString>& rozdeleni, const std::function<bool(int)>& zmenRozdeleni,
                   TNastaveniSituace& nastaveni) {
    TIniFile ini(soubor);
    if (ini.Stav() != TStavSouboru::Precten) {
        ChybaOtevirani(zpravy, ProcNelzePrecist(ini.Stav(), soubor.Text()));
        return false;
    }
    const AnsiString sekceRozdeleni = AnsiString::Ascii(SekceRozdeleni);
    const AnsiString klicUcast = AnsiString::Ascii(KlicUcast);
    const AnsiString nazev = ini.ReadString(sekceRozdeleni, AnsiString::Ascii("Nazev"), AnsiString::Ascii("xxcv"));
    int index = -1;
    for (int i = 0; i < static_cast<int>(rozdeleni.size()) && index < 0; ++i)
        if (rozdeleni[i].StejneBezVelikosti(nazev)) index = i;
    if (index < 0) {
        ChybaOtevirani(zpravy, "Nelze otevřít soubor, protože v něm uložené\nrozdělení na kraje není definováno.");
        return false;
    }

    volby.RepublikaUpravena = false;
    volby.KrajeUpraveny = false;
    volby.VysledkyPlatne = false;
    if (!zmenRozdeleni(index)) return false;

    const AnsiString strany = ini.ReadString(sekceRozdeleni, AnsiString::Ascii("Strany"), AnsiString());
    if (!strany.IsEmpty() && !NactiStrany(volby, zpravy, strany)) {
        ChybaOtevirani(zpravy, "Nelze otevřít soubor, protože v něm uložený\nzáznam o stranách nejde najít.");
        return false;
    }

    // The first of sections of one name counts; the others are not read, which the user should know.
    if (const std::vector<AnsiString> opakovane = ini.OpakovaneSekce(); !opakovane.empty())
        zpravy.MessageBox(
            "V souboru " + soubor.Text() + " se opakuje sekce [" + opakovane[0].ToUtf8() +
                "] (velikost písmen se nerozlišuje).\nPlatí její první výskyt, další se nečtou.",
            "Opakovaná sekce", MB_ICONWARNING);

    nastaveni.NazevRozdeleni = rozdeleni[index];
    nastaveni.Poslancu =
        PoslancuJakoVPoli(ini.ReadString(sekceRozdeleni, AnsiString::Ascii("Poslancu"), AnsiString::Ascii("200")));
    nastaveni.MinStrany = ini.ReadInteger(sekceRozdeleni, AnsiString::Ascii("MinStrany"), 2);
    nastaveni.MinKoalice = ini.ReadInteger(sekceRozdeleni, AnsiString::Ascii("MinKoalice"), 3);
    nastaveni.PrahVKraji = ini.ReadInteger(sekceRozdeleni, AnsiString::Ascii(KlicPrahVKraji), 0) != 0;
    for (int n = 0; n < volby.PocetKraju; ++n) {
        TKraj& kraj = volby.Kraje[n];
        const AnsiString sekce = IntToStr(n);
        kraj.Ucast = ini.ReadFloat(sekce, klicUcast, 71.5, Carka);
        for (int p = 0; p < volby.PocetStran; ++p) {
            const double hodnota = ini.ReadFloat(sekce, IntToStr(p), -1.0, Carka);
            if (hodnota < 0) continue;
            kraj.Vysledky[p].ZadanaProcenta = hodnota;
            kraj.Vysledky[p].JeZadana = true;
        }
    }
    return true;
}
