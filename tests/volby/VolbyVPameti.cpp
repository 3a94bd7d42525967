#include "VolbyVPameti.h"

VolbyVPameti::VolbyVPameti() { volby.Losovani.Randomize(0); }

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

void NastavStrany(TVolby& volby, int pocet, const std::vector<int>& koalice) {
    volby.PocetStran = pocet;
    for (int j = 0; j < pocet; ++j)
        volby.Strany[j].Zkratka = AnsiString::Ascii("S" + std::to_string(j));
    for (int j : koalice)
        volby.Strany[j].Koalice = true;
}

void NastavKraje(TVolby& volby, const std::vector<TZadanyKraj>& kraje) {
    volby.PocetKraju = static_cast<int>(kraje.size()) + 1;
    volby.Kraje[0].Volicu = 0;
    for (int k = 1; k < volby.PocetKraju; ++k) {
        const TZadanyKraj& zadany = kraje[k - 1];
        volby.Kraje[k].Volicu = zadany.volicu;
        volby.Kraje[k].Ucast = zadany.ucast;
        for (std::size_t j = 0; j < zadany.procenta.size(); ++j) {
            volby.Kraje[k].Vysledky[j].ZadanaProcenta = zadany.procenta[j];
            volby.Kraje[k].Vysledky[j].JeZadana = true;
        }
        volby.Kraje[0].Volicu += zadany.volicu;
    }
}

void PripravKraj(TVolby& volby, int kraj, int hlasu, int mandatu, const std::vector<double>& procenta) {
    volby.PocetKraju = std::max(volby.PocetKraju, kraj + 1);
    volby.Kraje[kraj].Hlasu = hlasu;
    volby.Kraje[kraj].Mandatu = mandatu;
    volby.Kraje[0].Mandatu += mandatu;
    for (std::size_t j = 0; j < procenta.size(); ++j)
        volby.Kraje[kraj].Vysledky[j].Procenta = procenta[j];
}

void NastavPostupujici(TVolby& volby, const std::vector<bool>& prosla) {
    for (std::size_t j = 0; j < prosla.size(); ++j)
        volby.Strany[j].Prosla = prosla[j];
}

void VynulujKraje(TVolby& volby) {
    for (TKraj& kraj : volby.Kraje) {
        kraj.Vynuluj();
        kraj.Nazev = AnsiString();
        kraj.Hlasu = 0;
    }
    volby.PocetKraju = 0;
}

std::vector<int> Mandaty(const TVolby& volby, int kraj) {
    std::vector<int> mandaty;
    for (int j = 0; j < volby.PocetStran; ++j)
        mandaty.push_back(volby.Kraje[kraj].Vysledky[j].Mandaty);
    return mandaty;
}

std::vector<int> MandatuKraju(const TVolby& volby) {
    std::vector<int> mandatu;
    for (int k = 1; k < volby.PocetKraju; ++k)
        mandatu.push_back(volby.Kraje[k].Mandatu);
    return mandatu;
}
