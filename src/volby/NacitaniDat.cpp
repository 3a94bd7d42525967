#include "volby/NacitaniDat.h"

#include "platforma/Cisla.h"
#include "platforma/TIniFile.h"
#include "platforma/Zpravy.h"
#include "volby/Model.h"
#include "volby/PaletaStran.h"

#include <algorithm>
#include <string>

const AnsiString SouborKatalogu = AnsiString::Ascii(".\\Rozdel.ini");
const AnsiString VychoziStrany = AnsiString::Ascii(".\\Strany.ini");

bool NactiStrany(const AnsiString& soubor) {
    TIniFile ini(soubor);
    const std::vector<AnsiString> sekce = ini.ReadSections();
    PocetStran = static_cast<int>(sekce.size());
    if (PocetStran == 0) {
        Application->MessageBox("Nejde najít soubor se stranami " + soubor.ToUtf8() +
                                    " nebo je prázdný.\nMusí být v aktuálním adresáři, odkud je program "
                                    "volán.\n\nProsím, ukončete program a napravte to.",
                                "Soubor nenalezen", MB_ICONERROR);
        return false;
    }
    if (PocetStran > MaxStran) {
        Application->MessageBox("V souboru " + soubor.ToUtf8() +
                                    " je příliš mnoho stran.\n\nPokud vám vadí, že strany navíc odříznu, "
                                    "kontaktujte autora.",
                                "Příliš mnoho stran", MB_ICONERROR);
        PocetStran = MaxStran;
    }
    for (int i = 0; i < PocetStran; ++i) {
        Strany[i].Zkratka = sekce[i];
        Strany[i].Nazev = ini.ReadString(sekce[i], AnsiString::Ascii("Nazev"), AnsiString::Ascii("Strana") + IntToStr(i));
        Strany[i].Koalice = ini.ReadInteger(sekce[i], AnsiString::Ascii("Koalice"), 0) != 0;
        const int barva = ini.ReadInteger(sekce[i], AnsiString::Ascii("Barva"), -1);
        Strany[i].Barva = barva >= 0 && barva <= 0xFFFFFF ? barva : BarvaZPalety(i);
    }
    SouborStran = soubor;
    return true;
}

bool NactiRozdeleni(std::vector<AnsiString>& nazvy) {
    TIniFile ini(SouborKatalogu);
    nazvy = ini.ReadSections();
    PocetRozdeleni = static_cast<int>(nazvy.size());
    if (PocetRozdeleni == 0) {
        Application->MessageBox("Nejde najít soubor se rozděleními 'Rozdel.ini' nebo je prázdný.\nMusí být v "
                                "aktuálním adresáři, odkud je program volán.\n\nProsím, ukončete program a "
                                "napravte to.",
                                "Soubor nenalezen", MB_ICONERROR);
        return false;
    }
    if (PocetRozdeleni > MaxRozdeleni) {
        Application->MessageBox("V souboru 'Rozdel.ini' je příliš mnoho možností.\n\nPokud vám vadí, že "
                                "možnosti navíc odříznu, kontaktujte autora.",
                                "Příliš mnoho rozdělení", MB_ICONERROR);
        nazvy.resize(MaxRozdeleni);
        PocetRozdeleni = MaxRozdeleni;
    }
    for (int i = 0; i < PocetRozdeleni; ++i) {
        SouboryRozdeleni[i] = ini.ReadString(nazvy[i], AnsiString::Ascii("Soubor"), AnsiString::Ascii(".\\xxx.ini"));
        MapyRozdeleni[i] = ini.ReadString(nazvy[i], AnsiString::Ascii("Mapa"), AnsiString());
    }
    return true;
}

bool NactiKraje(const AnsiString& soubor) {
    TIniFile ini(soubor);
    const std::vector<AnsiString> sekce = ini.ReadSections();
    int n = static_cast<int>(sekce.size());
    if (n == 0) {
        // The division in force stays, with its regions and data.
        Application->MessageBox("Nejde najít soubor s kraji nebo je prázdný.\nMusí být v umístěn tak, jak je "
                                "uvedeno v 'Rozdel.ini'.\n\nProsím, ukončete program a napravte to.",
                                "Soubor nenalezen", MB_ICONERROR);
        return false;
    }
    if (n > MaxKraju - 1) {
        // The program stays usable with the first 127 regions.
        Application->MessageBox("V souboru je příliš mnoho kraju.\n\nPokud vám vadí, že kraje navíc odříznu, "
                                "kontaktujte autora.",
                                "Příliš mnoho kraju", MB_ICONERROR);
        n = MaxKraju - 1;
    }
    PocetKraju = n + 1;
    Kraje[0]->Vynuluj();
    std::int32_t volicu = 0;
    for (int k = 1; k <= n; ++k) {
        const AnsiString& s = sekce[k - 1];
        TKraj& kraj = *Kraje[k];
        kraj.Vynuluj();
        kraj.Nazev = ini.ReadString(s, AnsiString::Ascii("Nazev"), AnsiString::Ascii("Kraj ") + IntToStr(k));
        kraj.Volicu = ini.ReadInteger(s, AnsiString::Ascii("Volicu"), 1000000);
        kraj.Barva = StrToIntDef(ini.ReadString(s, AnsiString::Ascii("Barva"), AnsiString::Ascii("0x123456")), 12);
        // The sum wraps around like the 32-bit integer it is; no valid file comes near that.
        volicu = static_cast<std::int32_t>(static_cast<std::uint32_t>(volicu) + static_cast<std::uint32_t>(kraj.Volicu));
    }
    Kraje[0]->Volicu = volicu;
    RepublikaUpravena = false;
    KrajeUpraveny = false;
    VysledkyPlatne = false;
    return true;
}
