#include "VolbyVPameti.h"

#include "platforma/Losovani.h"
#include "volby/ScitaciMetoda.h"

VolbyVPameti::VolbyVPameti() {
    VytvorKraje();
    VytvorMetody();
    for (TStrana& strana : Strany)
        strana = TStrana{};
    PocetStran = 0;
    PocetKraju = 0;
    VysledkyPlatne = false;
    Losovani.Randomize(0);
}

VolbyVPameti::~VolbyVPameti() {
    UvolniMetody();
    UvolniKraje();
}

void VolbyVPameti::TearDown() {
    for (std::size_t i = ocekavanych_; i < zpravy.zobrazene.size(); ++i)
        ADD_FAILURE() << "Nečekaná zpráva: " << zpravy.zobrazene[i].titulek << ": "
                      << zpravy.zobrazene[i].text;
}

void VolbyVPameti::OcekavejZpravu(const std::string& text, const std::string& titulek, int priznaky) {
    ASSERT_LT(ocekavanych_, zpravy.zobrazene.size()) << "Chybí zpráva: " << text;
    const TZpravyZeScenare::Zprava& zprava = zpravy.zobrazene[ocekavanych_++];
    EXPECT_EQ(zprava.text, text);
    EXPECT_EQ(zprava.titulek, titulek);
    EXPECT_EQ(zprava.priznaky, priznaky);
}

void NastavStrany(int pocet, const std::vector<int>& koalice) {
    PocetStran = pocet;
    for (int j = 0; j < pocet; ++j)
        Strany[j].Zkratka = AnsiString::Ascii("S" + std::to_string(j));
    for (int j : koalice)
        Strany[j].Koalice = true;
}

void NastavKraje(const std::vector<TZadanyKraj>& kraje) {
    PocetKraju = static_cast<int>(kraje.size()) + 1;
    Kraje[0]->Volicu = 0;
    for (int k = 1; k < PocetKraju; ++k) {
        const TZadanyKraj& zadany = kraje[k - 1];
        Kraje[k]->Volicu = zadany.volicu;
        Kraje[k]->Ucast = zadany.ucast;
        for (std::size_t j = 0; j < zadany.procenta.size(); ++j) {
            Kraje[k]->Vysledky[j].ZadanaProcenta = zadany.procenta[j];
            Kraje[k]->Vysledky[j].JeZadana = true;
        }
        Kraje[0]->Volicu += zadany.volicu;
    }
}

void PripravKraj(int kraj, int hlasu, int mandatu, const std::vector<double>& procenta) {
    PocetKraju = std::max(PocetKraju, kraj + 1);
    Kraje[kraj]->Hlasu = hlasu;
    Kraje[kraj]->Mandatu = mandatu;
    Kraje[0]->Mandatu += mandatu;
    for (std::size_t j = 0; j < procenta.size(); ++j)
        Kraje[kraj]->Vysledky[j].Procenta = procenta[j];
}

void NastavPostupujici(const std::vector<bool>& prosla) {
    for (std::size_t j = 0; j < prosla.size(); ++j)
        Strany[j].Prosla = prosla[j];
}

void VynulujKraje() {
    for (TKraj* kraj : Kraje) {
        kraj->Vynuluj();
        kraj->Nazev = AnsiString();
        kraj->Hlasu = 0;
    }
    PocetKraju = 0;
}

std::vector<int> Mandaty(int kraj) {
    std::vector<int> mandaty;
    for (int j = 0; j < PocetStran; ++j)
        mandaty.push_back(Kraje[kraj]->Vysledky[j].Mandaty);
    return mandaty;
}

std::vector<int> MandatuKraju() {
    std::vector<int> mandatu;
    for (int k = 1; k < PocetKraju; ++k)
        mandatu.push_back(Kraje[k]->Mandatu);
    return mandatu;
}
