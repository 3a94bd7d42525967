#include "volby/Vypocet.h"

#include "platforma/Cisla.h"
#include "platforma/Zpravy.h"
#include "volby/Losy.h"
#include "volby/Model.h"
#include "volby/ScitaciMetoda.h"

#include <cstdint>
#include <limits>
#include <string>

// Sums of votes and the remainders of the regions are 64-bit: a country of more than 21,474,836
// votes overflows 100 × votes in 32 bits, and the remainders move by whole quotas.

const std::vector<std::string> PolozkyMinima = {"0", "3", "5", "7", "10", "12", "15"};

namespace {

constexpr int MinimumMandatuKraje = 4;
// Starting value of the search for the region that gives up a seat to a small one. Any remainder
// beats it: a fixed bound (16,777,215) would refuse electorates whose quota is that large, and it
// changes no result below it.
constexpr std::int64_t NejmensiZbytekDarce = std::numeric_limits<std::int64_t>::max();

bool SpatnyVstup(const std::string& text) {
    Application->MessageBox(text, "Špatný vstup", MB_ICONERROR);
    return false;
}

void VynulujMandaty() {
    for (int k = 0; k < PocetKraju; ++k)
        for (int j = 0; j < PocetStran; ++j)
            Kraje[k]->Vysledky[j].Mandaty = 0;
}

// The effective shares and the votes of every region; `hlasu` gets the country's votes.
bool SpoctiHlasyKraju(std::int64_t& hlasu) {
    hlasu = 0;
    for (int k = 1; k < PocetKraju; ++k) {
        TKraj& kraj = *Kraje[k];
        kraj.SpoctiProcenta();
        // Shares outside 0 to 100 (entered shares of a saved situation that add up to more than
        // 100) would give negative votes and seats.
        for (int j = 0; j < PocetStran; ++j) {
            const double procenta = kraj.Vysledky[j].Procenta;
            if (!(procenta >= 0.0 && procenta <= 100.0))
                return SpatnyVstup("V kraji " + OznaceniKraje(kraj) + " vychází podíl strany " +
                                   Strany[j].Zkratka.ToUtf8() +
                                   " mimo rozsah 0 až 100 %. Opravte zadaná procenta.");
        }
        // 0.01 × turnout first: the extended 0.01 lies a little below 0.01, so many turnouts give
        // one vote fewer than the exact percentage.
        const long double hlasuKraje = 0.01L * kraj.Ucast * kraj.Volicu;
        if (!(hlasuKraje >= 0.0L && hlasuKraje < 2147483648.0L))
            return SpatnyVstup("Z účasti a počtu voličů kraje " + OznaceniKraje(kraj) +
                               " nevychází platný počet hlasů.");
        kraj.Hlasu = static_cast<std::int32_t>(hlasuKraje);
        hlasu += kraj.Hlasu;
    }
    return true;
}

// Divides the country's seats among the regions by their votes, largest remainders first.
// `zbytky` keeps each region's remainder for the minimum of seats.
bool RozdelMandatyKrajum(int mandatu, std::int64_t kvota, std::int64_t zbytky[]) {
    int rozdano = 0;
    for (int k = 1; k < PocetKraju; ++k) {
        Kraje[k]->Mandatu = static_cast<std::int32_t>(Kraje[k]->Hlasu / kvota);
        zbytky[k] = Kraje[k]->Hlasu % kvota;
        rozdano += Kraje[k]->Mandatu;
    }
    // The truncated quota can give the regions more seats than parliament has; none would be taken
    // back, and the methods would fill more seats than there are.
    if (rozdano > mandatu)
        return SpatnyVstup("Na jeden mandát připadá příliš málo hlasů: kraje by dostaly " +
                           std::to_string(rozdano) + " mandátů, ale poslanců je jen " +
                           std::to_string(mandatu) +
                           ". Snižte počet poslanců, nebo zvyšte účast či počet voličů.");
    for (; rozdano < mandatu; ++rozdano) {
        int nejlepsi = 0;
        std::int64_t nejvetsiZbytek = 0;
        for (int k = 1; k < PocetKraju; ++k)
            if (zbytky[k] > nejvetsiZbytek) {
                nejlepsi = k;
                nejvetsiZbytek = zbytky[k];
            }
        if (nejlepsi == 0) return ChybaProgramu("Chyba při rozdělování mandátů.");
        ++Kraje[nejlepsi]->Mandatu;
        zbytky[nejlepsi] -= kvota;
    }
    return true;
}

// Raises every region to four seats, each seat taken from the region with the smallest remainder
// among the others that hold five or more.
bool DoplnMinimumKraju(std::int64_t kvota, std::int64_t zbytky[]) {
    for (int i = 1; i < PocetKraju; ++i) {
        while (Kraje[i]->Mandatu < MinimumMandatuKraje) {
            int darce = 0;
            std::int64_t nejmensiZbytek = NejmensiZbytekDarce;
            for (int k = 1; k < PocetKraju; ++k)
                if (k != i && zbytky[k] < nejmensiZbytek && Kraje[k]->Mandatu > MinimumMandatuKraje) {
                    darce = k;
                    nejmensiZbytek = zbytky[k];
                }
            if (darce == 0) return ChybaProgramu("Chyba při rozdělování mandátů.");
            --Kraje[darce]->Mandatu;
            zbytky[darce] += kvota;
            ++Kraje[i]->Mandatu;
            zbytky[i] -= kvota;
        }
    }
    return true;
}

// Each party's share of the country's votes, in percent.
void SpoctiCelostatniProcenta(std::int64_t hlasu) {
    for (int j = 0; j < PocetStran; ++j) {
        double soucet = 0.0;
        for (int k = 1; k < PocetKraju; ++k)
            soucet = static_cast<double>(soucet + static_cast<long double>(Kraje[k]->Hlasu) *
                                                      Kraje[k]->Vysledky[j].Procenta);
        Kraje[0]->Vysledky[j].Procenta = static_cast<double>(soucet / static_cast<long double>(hlasu));
    }
}

// A threshold is the text of a list item: a number of percent from 0 to 100.
bool CtiPrah(const AnsiString& text, double& prah) {
    const std::optional<double> cislo = CtiCislo(text);
    if (!cislo || *cislo < 0.0 || *cislo > 100.0) return false;
    prah = *cislo;
    return true;
}

// Sets Prosla of every party, lowering both thresholds together by one point until at least two
// parties pass. The shares lie between 0 and 100, so at the latest a zero threshold lets all pass.
void UrciPostupujici(double prahStrany, double prahKoalice) {
    int proslo = 0;
    while (proslo < 2) {
        proslo = 0;
        for (int j = 0; j < PocetStran; ++j) {
            const double podil = Kraje[0]->Vysledky[j].Procenta;
            Strany[j].Prosla = Strany[j].Koalice ? podil >= prahKoalice : podil >= prahStrany;
            if (Strany[j].Prosla) ++proslo;
        }
        prahStrany -= 1.0;
        prahKoalice -= 1.0;
    }
}

} // namespace

bool SpoctiVolby(const AnsiString& textMandatu, const std::optional<AnsiString>& minStrany,
                 const std::optional<AnsiString>& minKoalice, int metoda) {
    const int mandatu = StrToIntDef(textMandatu, -1);
    if (mandatu <= 0) return SpatnyVstup("Počet poslanců musí být kladné číslo");
    Kraje[0]->Mandatu = mandatu;

    VynulujMandaty();
    VymazLosy();

    std::int64_t hlasu = 0;
    if (!SpoctiHlasyKraju(hlasu)) return false;

    if (Kraje[0]->Volicu <= 0) return SpatnyVstup("Kraje nemají žádné voliče, volby nelze spočítat.");
    Kraje[0]->Ucast = static_cast<double>(static_cast<long double>(100 * hlasu) / Kraje[0]->Volicu);

    if (hlasu < mandatu)
        return SpatnyVstup("Odevzdaných hlasů (" + std::to_string(hlasu) + ") je méně než poslanců (" +
                           std::to_string(mandatu) + "), mandáty nelze rozdělit.");
    const auto kvota = static_cast<std::int64_t>(static_cast<long double>(hlasu) / mandatu);
    std::int64_t zbytky[MaxKraju];
    if (!RozdelMandatyKrajum(mandatu, kvota, zbytky)) return false;
    if (!DoplnMinimumKraju(kvota, zbytky)) return false;

    if (!minStrany || !minKoalice)
        return SpatnyVstup("Vyberte minimální podíl hlasů pro strany i pro koalice.");
    double prahStrany = 0.0;
    double prahKoalice = 0.0;
    if (!CtiPrah(*minStrany, prahStrany) || !CtiPrah(*minKoalice, prahKoalice))
        return SpatnyVstup("Minimální podíl hlasů musí být číslo od 0 do 100.");
    SpoctiCelostatniProcenta(hlasu);

    if (PocetStran < 2) return SpatnyVstup("Seznam stran musí obsahovat alespoň dvě strany.");
    UrciPostupujici(prahStrany, prahKoalice);

    if (metoda < 0 || metoda >= PocetMetod || Metody[metoda] == nullptr)
        return ChybaProgramu("Neznámá metoda výpočtu.");
    if (!Metody[metoda]->Spocti()) return false;
    VysledkyPlatne = true;
    return true;
}
