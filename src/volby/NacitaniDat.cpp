#include "volby/NacitaniDat.h"

#include "platforma/Cisla.h"
#include "platforma/CteniSouboru.h"
#include "platforma/TIniFile.h"
#include "volby/Chyby.h"
#include "volby/CteniHodnot.h"
#include "volby/Model.h"
#include "volby/PaletaStran.h"
#include "volby/Vypocet.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace {

// A file that is there but is no regular file or is too large is refused with its own message; a
// missing one is told by the caller's message.
bool Odmitnuty(THlaseni& hlaseni, const TIniFile& ini) {
    const TStavSouboru stav = ini.Stav();
    if (stav != TStavSouboru::NeniSoubor && stav != TStavSouboru::PrilisVelky) return false;
    hlaseni.Pridej({.Kod = TKodChyby::SouborOdmitnut, .Soubor = ini.FileName().Text(), .A = static_cast<int>(stav)});
    return true;
}

// Parties and regions are told apart by their sections: two sections of one name would read as one,
// and every later party would take the keys of the next one in situation files.
bool OpakujeSeSekce(THlaseni& hlaseni, const TIniFile& ini) {
    const std::vector<AnsiString> opakovane = ini.OpakovaneSekce();
    if (opakovane.empty()) return false;
    hlaseni.Pridej(
        {.Kod = TKodChyby::OpakovanaSekce, .Soubor = ini.FileName().Text(), .Text = opakovane[0].ToUtf8()});
    return true;
}

struct TPevneMandaty {
    std::vector<std::int32_t> Obvodu;        // key "Mandatu"
    std::vector<std::int32_t> Vyrovnavacich; // key "Vyrovnavacich"
};

// The fixed seats of the first `kraju` regions of `sekce` (key "Mandatu") and their levelling seats
// (key "Vyrovnavacich"), all zero when no region has the key. Nullopt after a message when only some
// regions have fixed seats, when a value is no whole number from 1 (levelling seats 0) to 999, when
// levelling seats come without fixed seats, or when the seats add up to more than parliament can have.
std::optional<TPevneMandaty> PevneMandatyKraju(THlaseni& hlaseni, const TIniFile& ini,
                                               const std::vector<AnsiString>& sekce, int kraju) {
    const AnsiString klic = AnsiString::Ascii("Mandatu");
    const AnsiString klicVyrovnavacich = AnsiString::Ascii("Vyrovnavacich");
    const AnsiString chybi = AnsiString::Ascii("\n");
    auto odmitni = [&](TChyba chyba) {
        chyba.Soubor = ini.FileName().Text();
        hlaseni.Pridej(std::move(chyba));
        return std::nullopt;
    };
    std::vector<std::int32_t> mandatu(kraju, 0);
    std::vector<std::int32_t> vyrovnavacich(kraju, 0);
    const AnsiString* sVyrovnavacimi = nullptr;
    int sKlicem = 0;
    const AnsiString* bezKlice = nullptr;
    std::int64_t soucet = 0;
    for (int k = 0; k < kraju; ++k) {
        // A line break cannot stand in a value, so the default tells a missing key from any value.
        if (const AnsiString text = ini.ReadString(sekce[k], klicVyrovnavacich, chybi); text != chybi) {
            vyrovnavacich[k] = StrToIntDef(text, -1);
            if (vyrovnavacich[k] < 0 || vyrovnavacich[k] > NejvicePoslancu)
                return odmitni({.Kod = TKodChyby::NeplatneVyrovnavaciMandaty,
                                .Kraj = text.ToUtf8(),
                                .Text = sekce[k].ToUtf8(),
                                .A = NejvicePoslancu});
            soucet += vyrovnavacich[k];
            if (vyrovnavacich[k] > 0 && !sVyrovnavacimi) sVyrovnavacimi = &sekce[k];
        }
        const AnsiString text = ini.ReadString(sekce[k], klic, chybi);
        if (text == chybi) {
            if (!bezKlice) bezKlice = &sekce[k];
            continue;
        }
        ++sKlicem;
        mandatu[k] = StrToIntDef(text, 0);
        if (mandatu[k] < 1 || mandatu[k] > NejvicePoslancu)
            return odmitni({.Kod = TKodChyby::NeplatneMandatyKraje,
                            .Kraj = text.ToUtf8(),
                            .Text = sekce[k].ToUtf8(),
                            .A = NejvicePoslancu});
        soucet += mandatu[k];
    }
    if (sKlicem > 0 && bezKlice)
        return odmitni(
            {.Kod = TKodChyby::CastecnePevneMandaty, .Text = bezKlice->ToUtf8(), .A = sKlicem, .B = kraju});
    // Levelling seats correct the districts' own: a division whose seats follow the votes has none.
    if (sVyrovnavacimi && sKlicem == 0)
        return odmitni({.Kod = TKodChyby::VyrovnavaciBezPevnychMandatu, .Text = sVyrovnavacimi->ToUtf8()});
    if (soucet > NejvicePoslancu)
        return odmitni({.Kod = TKodChyby::PrilisMnohoPevnychMandatu, .A = soucet, .B = NejvicePoslancu});
    return TPevneMandaty{std::move(mandatu), std::move(vyrovnavacich)};
}

} // namespace

bool NactiStrany(TVolby& volby, THlaseni& hlaseni, const TJmenoSouboru& soubor) {
    TIniFile ini(soubor);
    if (Odmitnuty(hlaseni, ini) || OpakujeSeSekce(hlaseni, ini)) return false;
    const std::vector<AnsiString> sekce = ini.ReadSections();
    volby.PocetStran = static_cast<int>(sekce.size());
    if (volby.PocetStran == 0) return hlaseni.Pridej({.Kod = TKodChyby::ChybiStrany, .Soubor = soubor.Text()});
    if (volby.PocetStran > MaxStran) {
        hlaseni.Pridej({.Kod = TKodChyby::PrilisMnohoStran, .Soubor = soubor.Text()});
        volby.PocetStran = MaxStran;
    }
    TCteniHodnot cteni(ini, hlaseni);
    for (int i = 0; i < volby.PocetStran; ++i) {
        volby.Strany[i].Zkratka = sekce[i];
        volby.Strany[i].Nazev = ini.ReadString(sekce[i], AnsiString::Ascii("Nazev"), AnsiString::Ascii("Strana") + IntToStr(i));
        volby.Strany[i].ClenuKoalice =
            cteni.CeleCislo(sekce[i], "Koalice", 0, "Strana je samostatná, ne koalice.");
        volby.Strany[i].Koalice = volby.Strany[i].ClenuKoalice != 0;
        volby.Strany[i].BezPrahu =
            cteni.CeleCislo(sekce[i], "BezPrahu", 0, "Strana musí dosáhnout prahu.") != 0;
        constexpr int BezBarvy = -1, NejvyssiBarva = 0xFFFFFF;
        constexpr const char* BarvaPalety = "Strana má barvu z palety.";
        const int barva = cteni.CeleCislo(sekce[i], "Barva", BezBarvy, BarvaPalety);
        if (barva != BezBarvy && (barva < 0 || barva > NejvyssiBarva))
            cteni.MimoRozsah(sekce[i], AnsiString::Ascii("Barva"), barva, 0, NejvyssiBarva, BarvaPalety);
        volby.Strany[i].Barva = barva >= 0 && barva <= NejvyssiBarva ? barva : BarvaZPalety(i);
    }
    volby.SouborStran = soubor;
    return true;
}

bool NactiRozdeleni(TVolby& volby, THlaseni& hlaseni, std::vector<AnsiString>& nazvy) {
    TIniFile ini(AnsiString::Ascii(SouborKatalogu));
    nazvy.clear();
    if (Odmitnuty(hlaseni, ini)) return false;
    nazvy = ini.ReadSections();
    volby.PocetRozdeleni = static_cast<int>(nazvy.size());
    if (volby.PocetRozdeleni == 0) return hlaseni.Pridej({TKodChyby::ChybiRozdeleni});
    if (volby.PocetRozdeleni > MaxRozdeleni) {
        hlaseni.Pridej({TKodChyby::PrilisMnohoRozdeleni});
        nazvy.resize(MaxRozdeleni);
        volby.PocetRozdeleni = MaxRozdeleni;
    }
    for (int i = 0; i < volby.PocetRozdeleni; ++i) {
        volby.SouboryRozdeleni[i] = ini.ReadString(nazvy[i], AnsiString::Ascii("Soubor"), AnsiString::Ascii(".\\xxx.ini"));
        volby.MapyRozdeleni[i] = ini.ReadString(nazvy[i], AnsiString::Ascii("Mapa"), AnsiString());
    }
    return true;
}

bool NactiKraje(TVolby& volby, THlaseni& hlaseni, const AnsiString& soubor) {
    TIniFile ini(soubor);
    if (Odmitnuty(hlaseni, ini) || OpakujeSeSekce(hlaseni, ini)) return false;
    const std::vector<AnsiString> sekce = ini.ReadSections();
    int n = static_cast<int>(sekce.size());
    // The division in force stays, with its regions and data.
    if (n == 0) return hlaseni.Pridej({TKodChyby::ChybiKraje});
    if (n > MaxKraju - 1) {
        // The program stays usable with the first 127 regions.
        hlaseni.Pridej({TKodChyby::PrilisMnohoKraju});
        n = MaxKraju - 1;
    }
    const std::optional<TPevneMandaty> pevnych = PevneMandatyKraju(hlaseni, ini, sekce, n);
    if (!pevnych) return false;
    volby.PocetKraju = n + 1;
    volby.Kraje[0].Vynuluj();
    std::int64_t volicu = 0;
    TCteniHodnot cteni(ini, hlaseni);
    for (int k = 1; k <= n; ++k) {
        const AnsiString& s = sekce[k - 1];
        TKraj& kraj = volby.Kraje[k];
        kraj.Vynuluj();
        kraj.Sekce = s;
        kraj.Nazev = ini.ReadString(s, AnsiString::Ascii("Nazev"), AnsiString::Ascii("Kraj ") + IntToStr(k));
        kraj.Volicu = cteni.CeleCislo(s, "Volicu", 1000000, "Kraj má 1000000 voličů.");
        kraj.Barva = cteni.CeleCislo(s, "Barva", 0x123456, 12, "Kraj má barvu 12, kterou mapa nemá.");
        kraj.PevnychMandatu = pevnych->Obvodu[k - 1];
        kraj.VyrovnavacichMandatu = pevnych->Vyrovnavacich[k - 1];
        volicu += kraj.Volicu;
    }
    volby.Kraje[0].Volicu = volicu;
    return true;
}
