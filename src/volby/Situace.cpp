#include "volby/Situace.h"

#include "platforma/Cisla.h"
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

} // namespace

void UlozSituaci(const AnsiString& soubor, const TNastaveniSituace& nastaveni) {
    TIniFile ini(soubor);
    CarkaVSouboru carka;
    ini.WriteString(SekceRozdeleni, AnsiString::Ascii("Nazev"), nastaveni.NazevRozdeleni);
    ini.WriteString(SekceRozdeleni, AnsiString::Ascii("Poslancu"), nastaveni.Poslancu);
    ini.WriteInteger(SekceRozdeleni, AnsiString::Ascii("MinStrany"), nastaveni.MinStrany);
    ini.WriteInteger(SekceRozdeleni, AnsiString::Ascii("MinKoalice"), nastaveni.MinKoalice);
    ini.WriteString(SekceRozdeleni, AnsiString::Ascii("Strany"), SouborStran);
    for (int n = 0; n < PocetKraju; ++n) {
        const TKraj& kraj = *Kraje[n];
        const AnsiString sekce = IntToStr(n);
        ini.WriteFloat(sekce, KlicUcast, kraj.Ucast);
        for (int p = 0; p < PocetStran; ++p) {
            const TStranaVKraji& e = kraj.Vysledky[p];
            ini.WriteFloat(sekce, IntToStr(p), e.JeZadana ? e.ZadanaProcenta : -1.0);
        }
    }
    ini.UpdateFile();
}

bool OtevriSituaci(const AnsiString& soubor, const std::vector<AnsiString>& rozdeleni,
                   const std::function<bool(int)>& zmenRozdeleni, TNastaveniSituace& nastaveni) {
    TIniFile ini(soubor);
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
