#include "volby/Situace.h"

#include "platforma/Cisla.h"
#include "platforma/CteniSouboru.h"
#include "platforma/TIniFile.h"
#include "platforma/Zpravy.h"
#include "volby/Model.h"
#include "volby/NacitaniDat.h"

namespace {

const AnsiString SekceRozdeleni = AnsiString::Ascii("Rozdeleni");
const AnsiString KlicUcast = AnsiString::Ascii("Ucast");

// Situation files always hold numbers with a decimal comma; the user's separator comes back
// when the file work ends, however it ends.
class CarkaVSouboru : public TDocasnyOddelovac {
public:
    CarkaVSouboru() : TDocasnyOddelovac(',', PuvodniOddelovac) {}
};

void ChybaOtevirani(const std::string& text) {
    Application->MessageBox(text, "Chyba při otevírání", MB_ICONERROR);
}

void ChybaUkladani(const std::string& text) {
    Application->MessageBox(text, "Chyba při ukládání", MB_ICONERROR);
}

} // namespace

bool UlozSituaci(const TJmenoSouboru& soubor, const TNastaveniSituace& nastaveni) {
    // The file holds Windows-1250 text, and what it holds must open again as it was saved.
    const std::optional<AnsiString> strany = SouborStran.Ansi();
    if (!strany || !TIniFile::CteSeZpet(*strany)) {
        ChybaUkladani("Situaci nelze uložit: název souboru se stranami " + SouborStran.Text() +
                      " obsahuje znaky, které soubor situace (v kódování Windows-1250) neumí zapsat.\n"
                      "Přejmenujte ten soubor nebo jeho složku, načtěte ho znovu příkazem „Otevřít seznam "
                      "stran...“ a situaci uložte.");
        return false;
    }
    if (!TIniFile::CteSeZpet(nastaveni.NazevRozdeleni) || !TIniFile::CteSeZpet(nastaveni.Poslancu)) {
        ChybaUkladani(
            "Situaci nelze uložit: název rozdělení nebo počet poslanců nejde do souboru zapsat tak, "
            "aby se dal znovu přečíst.");
        return false;
    }
    TIniFile ini(soubor);
    CarkaVSouboru carka;
    ini.WriteString(SekceRozdeleni, AnsiString::Ascii("Nazev"), nastaveni.NazevRozdeleni);
    ini.WriteString(SekceRozdeleni, AnsiString::Ascii("Poslancu"), nastaveni.Poslancu);
    ini.WriteInteger(SekceRozdeleni, AnsiString::Ascii("MinStrany"), nastaveni.MinStrany);
    ini.WriteInteger(SekceRozdeleni, AnsiString::Ascii("MinKoalice"), nastaveni.MinKoalice);
    ini.WriteString(SekceRozdeleni, AnsiString::Ascii("Strany"), *strany);
    // Every digit that the value needs, so that the file opens to the very numbers saved.
    for (int n = 0; n < PocetKraju; ++n) {
        const TKraj& kraj = *Kraje[n];
        const AnsiString sekce = IntToStr(n);
        ini.WriteString(sekce, KlicUcast, FloatToStrPresne(kraj.Ucast));
        for (int p = 0; p < PocetStran; ++p) {
            const TStranaVKraji& e = kraj.Vysledky[p];
            ini.WriteString(sekce, IntToStr(p), FloatToStrPresne(e.JeZadana ? e.ZadanaProcenta : -1.0));
        }
    }
    ini.UpdateFile();
    return true;
}

bool OtevriSituaci(const TJmenoSouboru& soubor, const std::vector<AnsiString>& rozdeleni,
                   const std::function<bool(int)>& zmenRozdeleni, TNastaveniSituace& nastaveni) {
    TIniFile ini(soubor);
    if (ini.Stav() != TStavSouboru::Precten) {
        ChybaOtevirani(ProcNelzePrecist(ini.Stav(), soubor.Text()));
        return false;
    }
    const AnsiString nazev = ini.ReadString(SekceRozdeleni, AnsiString::Ascii("Nazev"), AnsiString::Ascii("xxcv"));
    int index = -1;
    for (int i = 0; i < static_cast<int>(rozdeleni.size()) && index < 0; ++i)
        if (rozdeleni[i].StejneBezVelikosti(nazev)) index = i;
    if (index < 0) {
        ChybaOtevirani("Nelze otevřít soubor, protože v něm uložené\nrozdělení na kraje není definováno.");
        return false;
    }

    RepublikaUpravena = false;
    KrajeUpraveny = false;
    VysledkyPlatne = false;
    if (!zmenRozdeleni(index)) return false;

    const AnsiString strany = ini.ReadString(SekceRozdeleni, AnsiString::Ascii("Strany"), AnsiString());
    if (!strany.IsEmpty() && !NactiStrany(strany)) {
        ChybaOtevirani("Nelze otevřít soubor, protože v něm uložený\nzáznam o stranách nejde najít.");
        return false;
    }

    // The first of sections of one name counts; the others are not read, which the user should know.
    if (const std::vector<AnsiString> opakovane = ini.OpakovaneSekce(); !opakovane.empty())
        Application->MessageBox("V souboru " + soubor.Text() + " se opakuje sekce [" + opakovane[0].ToUtf8() +
                                    "] (velikost písmen se nerozlišuje).\nPlatí její první výskyt, další se "
                                    "nečtou.",
                                "Opakovaná sekce", MB_ICONWARNING);

    CarkaVSouboru carka;
    nastaveni.NazevRozdeleni = rozdeleni[index];
    nastaveni.Poslancu = ini.ReadString(SekceRozdeleni, AnsiString::Ascii("Poslancu"), AnsiString::Ascii("200"));
    nastaveni.MinStrany = ini.ReadInteger(SekceRozdeleni, AnsiString::Ascii("MinStrany"), 2);
    nastaveni.MinKoalice = ini.ReadInteger(SekceRozdeleni, AnsiString::Ascii("MinKoalice"), 3);
    for (int n = 0; n < PocetKraju; ++n) {
        TKraj& kraj = *Kraje[n];
        const AnsiString sekce = IntToStr(n);
        kraj.Ucast = ini.ReadFloat(sekce, KlicUcast, 71.5);
        for (int p = 0; p < PocetStran; ++p) {
            const double hodnota = ini.ReadFloat(sekce, IntToStr(p), -1.0);
            if (hodnota < 0) continue;
            kraj.Vysledky[p].ZadanaProcenta = hodnota;
            kraj.Vysledky[p].JeZadana = true;
        }
    }
    return true;
}
