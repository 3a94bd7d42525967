#include "volby/Situace.h"

#include "platforma/Cisla.h"
#include "platforma/CteniSouboru.h"
#include "platforma/TIniFile.h"
#include "volby/CteniHodnot.h"
#include "volby/Model.h"
#include "volby/NacitaniDat.h"

namespace {

constexpr const char* SekceRozdeleni = "Rozdeleni";
constexpr const char* KlicUcast = "Ucast";
constexpr const char* KlicPrahVKraji = "PrahVKraji";
constexpr const char* KlicPrahVyrovnani = "PrahVyrovnani";
constexpr const char* KlicPrvniDelitel = "PrvniDelitel";
// Situation files always hold numbers with a decimal comma, whatever the user's separator is.
constexpr char Carka = ',';

// A number that only some situations set: written when set, emptied when a file that had it no longer
// sets it, so that a file that never had it reads in older builds as before.
void ZapisVolitelne(TIniFile& ini, const AnsiString& sekce, const char* klic,
                    const std::optional<double>& hodnota) {
    const AnsiString nazev = AnsiString::Ascii(klic);
    if (hodnota)
        ini.WriteString(sekce, nazev, FloatToStrPresne(*hodnota, Carka));
    else if (ini.ReadString(sekce, nazev, AnsiString()) != AnsiString())
        ini.WriteString(sekce, nazev, AnsiString());
}

// A number that only some situations set; nullopt when the file sets none (an empty value included).
std::optional<double> CtiVolitelne(const TIniFile& ini, TCteniHodnot& cteni, const AnsiString& sekce,
                                   const char* klic, const char* plati) {
    const AnsiString nazev = AnsiString::Ascii(klic);
    if (ini.ReadString(sekce, nazev, AnsiString()).IsEmpty()) return std::nullopt;
    return cteni.Cislo(sekce, nazev, plati);
}

} // namespace

AnsiString PoslancuJakoVPoli(const AnsiString& text) {
    constexpr std::size_t CislicPole = 3;
    std::string cislice;
    for (const char znak : text.Bajty())
        if (znak >= '0' && znak <= '9' && cislice.size() < CislicPole) cislice += znak;
    return AnsiString(cislice);
}

std::optional<TChyba> UlozSituaci(const TVolby& volby, const TJmenoSouboru& soubor,
                                  const TNastaveniSituace& nastaveni) {
    // The file holds Windows-1250 text, and what it holds must open again as it was saved.
    const std::optional<AnsiString> strany = volby.SouborStran.Ansi();
    if (!strany || !TIniFile::CteSeZpet(*strany))
        return TChyba{.Kod = TKodChyby::NazevStranNelzeUlozit, .Soubor = volby.SouborStran.Text()};
    if (!TIniFile::CteSeZpet(nastaveni.NazevRozdeleni) || !TIniFile::CteSeZpet(nastaveni.Poslancu))
        return TChyba{TKodChyby::SituaciNelzeZapsat};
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
    ZapisVolitelne(ini, sekceRozdeleni, KlicPrahVyrovnani, nastaveni.PrahVyrovnani);
    ZapisVolitelne(ini, sekceRozdeleni, KlicPrvniDelitel, nastaveni.PrvniDelitel);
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
    return std::nullopt;
}

bool OtevriSituaci(TVolby& volby, THlaseni& hlaseni, const TJmenoSouboru& soubor,
                   const std::vector<AnsiString>& rozdeleni, const std::function<bool(int)>& zmenRozdeleni,
                   TNastaveniSituace& nastaveni) {
    TIniFile ini(soubor);
    if (ini.Stav() != TStavSouboru::Precten)
        return hlaseni.Pridej(
            {.Kod = TKodChyby::SituaceNecitelna, .Soubor = soubor.Text(), .A = static_cast<int>(ini.Stav())});
    const AnsiString sekceRozdeleni = AnsiString::Ascii(SekceRozdeleni);
    const AnsiString klicUcast = AnsiString::Ascii(KlicUcast);
    const AnsiString nazev = ini.ReadString(sekceRozdeleni, AnsiString::Ascii("Nazev"), AnsiString::Ascii("xxcv"));
    int index = -1;
    for (int i = 0; i < static_cast<int>(rozdeleni.size()) && index < 0; ++i)
        if (rozdeleni[i].StejneBezVelikosti(nazev)) index = i;
    if (index < 0) return hlaseni.Pridej({TKodChyby::NezmameRozdeleniSituace});
    if (!zmenRozdeleni(index)) return false;

    const AnsiString strany = ini.ReadString(sekceRozdeleni, AnsiString::Ascii("Strany"), AnsiString());
    if (!strany.IsEmpty() && !NactiStrany(volby, hlaseni, strany))
        return hlaseni.Pridej({TKodChyby::ChybiStranySituace});

    // The first of sections of one name counts; the others are not read, which the user should know.
    if (const std::vector<AnsiString> opakovane = ini.OpakovaneSekce(); !opakovane.empty())
        hlaseni.Pridej(
            {.Kod = TKodChyby::OpakovanaSekceSituace, .Soubor = soubor.Text(), .Text = opakovane[0].ToUtf8()});

    nastaveni.NazevRozdeleni = rozdeleni[index];
    nastaveni.Poslancu =
        PoslancuJakoVPoli(ini.ReadString(sekceRozdeleni, AnsiString::Ascii("Poslancu"), AnsiString::Ascii("200")));
    TCteniHodnot cteni(ini, hlaseni);
    nastaveni.MinStrany = cteni.CeleCislo(sekceRozdeleni, "MinStrany", 2, "Minimum pro stranu je 5 %.");
    nastaveni.MinKoalice = cteni.CeleCislo(sekceRozdeleni, "MinKoalice", 3, "Minimum pro koalici je 7 %.");
    nastaveni.PrahVKraji =
        cteni.CeleCislo(sekceRozdeleni, KlicPrahVKraji, 0, "Minima platí celostátně.") != 0;
    nastaveni.PrahVyrovnani = CtiVolitelne(ini, cteni, sekceRozdeleni, KlicPrahVyrovnani,
                                           "Vyrovnávají strany, které prošly minimy.");
    nastaveni.PrvniDelitel = CtiVolitelne(ini, cteni, sekceRozdeleni, KlicPrvniDelitel,
                                          "První dělitel je dělitel zvolené metody.");
    // The first key that a record of the division lacks: a file cut short lacks the last ones.
    std::optional<std::pair<AnsiString, AnsiString>> chybi;
    auto cti = [&](const AnsiString& sekce, const AnsiString& klic, const char* plati) {
        if (!chybi && !cteni.MaKlic(sekce, klic)) chybi.emplace(sekce, klic);
        return cteni.Cislo(sekce, klic, plati);
    };
    for (int n = 0; n < volby.PocetKraju; ++n) {
        TKraj& kraj = volby.Kraje[n];
        const AnsiString sekce = IntToStr(n);
        constexpr const char* VychoziUcast = "Účast je 71,5 %.";
        kraj.Ucast = 71.5;
        if (const std::optional<double> ucast = cti(sekce, klicUcast, VychoziUcast)) {
            if (*ucast >= 0 && *ucast <= 100)
                kraj.Ucast = *ucast;
            else
                cteni.MimoRozsah(sekce, klicUcast, *ucast, 0, 100, VychoziUcast);
        }
        for (int p = 0; p < volby.PocetStran; ++p) {
            constexpr const char* Nezadan = "Podíl strany není zadán.";
            const AnsiString klic = IntToStr(p);
            // A negative share is how the file says that none was entered.
            const std::optional<double> hodnota = cti(sekce, klic, Nezadan);
            if (!hodnota || *hodnota < 0) continue;
            if (*hodnota > 100) {
                cteni.MimoRozsah(sekce, klic, *hodnota, 0, 100, Nezadan);
                continue;
            }
            kraj.Vysledky[p].ZadanaProcenta = *hodnota;
            kraj.Vysledky[p].JeZadana = true;
        }
    }
    // A file the program saved ends with a line end and holds every key: one that ends inside a
    // line and lacks some was cut short, and the defaults would pass for what it said.
    if (chybi && ini.KonciUprostredRadku())
        hlaseni.Pridej({.Kod = TKodChyby::NeuplnaSituace,
                        .Soubor = soubor.Text(),
                        .Text = chybi->first.ToUtf8(),
                        .Klic = chybi->second.ToUtf8()});
    return true;
}
