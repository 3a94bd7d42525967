#include "volby/Vypocet.h"

#include "platforma/Cisla.h"
#include "volby/ChybyVypoctu.h"
#include "volby/Losy.h"
#include "volby/Model.h"
#include "volby/Motor2021.h"
#include "volby/ScitaciMetoda.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

// Sums of votes and the remainders of the regions are 64-bit: a country of more than 21,474,836
// votes overflows 100 × votes in 32 bits, and the remainders move by whole quotas.

namespace {

constexpr int MinimumMandatuKraje = 4;
// Starting value of the search for the region that gives up a seat to a small one. Any remainder
// beats it: a fixed bound (16,777,215) would refuse electorates whose quota is that large, and it
// changes no result below it.
constexpr std::int64_t NejmensiZbytekDarce = std::numeric_limits<std::int64_t>::max();

void VynulujMandaty(TVolby& volby) {
    for (int k = 0; k < volby.PocetKraju; ++k)
        for (int j = 0; j < volby.PocetStran; ++j)
            volby.Kraje[k].Vysledky[j].Mandaty = 0;
}

// The effective shares and the votes of every region; `hlasu` gets the country's votes.
bool SpoctiHlasyKraju(TVolby& volby, TZpravy& zpravy, std::int64_t& hlasu) {
    hlasu = 0;
    for (int k = 1; k < volby.PocetKraju; ++k) {
        TKraj& kraj = volby.Kraje[k];
        kraj.SpoctiProcenta(volby.PocetStran);
        // Shares outside 0 to 100 (entered shares of a saved situation that add up to more than
        // 100) would give negative votes and seats.
        for (int j = 0; j < volby.PocetStran; ++j) {
            const double procenta = kraj.Vysledky[j].Procenta;
            if (!(procenta >= 0.0 && procenta <= 100.0))
                return SpatnyVstup(zpravy, "V kraji " + OznaceniKraje(kraj) + " vychází podíl strany " +
                                   volby.Strany[j].Zkratka.ToUtf8() +
                                   " mimo rozsah 0 až 100 %. Opravte zadaná procenta.");
        }
        const std::optional<std::int32_t> hlasuKraje = HlasuKraje(kraj);
        if (!hlasuKraje)
            return SpatnyVstup(zpravy, "Z účasti a počtu voličů kraje " + OznaceniKraje(kraj) +
                               " nevychází platný počet hlasů.");
        kraj.Hlasu = *hlasuKraje;
        hlasu += kraj.Hlasu;
    }
    return true;
}

// Divides the country's seats among the regions by their votes, largest remainders first.
// `zbytky` keeps each region's remainder for the minimum of seats.
bool RozdelMandatyKrajum(TVolby& volby, TZpravy& zpravy, int mandatu, std::int64_t kvota, std::int64_t zbytky[]) {
    int rozdano = 0;
    for (int k = 1; k < volby.PocetKraju; ++k) {
        volby.Kraje[k].Mandatu = static_cast<std::int32_t>(volby.Kraje[k].Hlasu / kvota);
        zbytky[k] = volby.Kraje[k].Hlasu % kvota;
        rozdano += volby.Kraje[k].Mandatu;
    }
    // The truncated quota can give the regions more seats than parliament has; none would be taken
    // back, and the methods would fill more seats than there are.
    if (rozdano > mandatu) return MaloHlasuNaMandat(zpravy, rozdano, mandatu);
    for (; rozdano < mandatu; ++rozdano) {
        int nejlepsi = 0;
        std::int64_t nejvetsiZbytek = 0;
        for (int k = 1; k < volby.PocetKraju; ++k)
            if (zbytky[k] > nejvetsiZbytek) {
                nejlepsi = k;
                nejvetsiZbytek = zbytky[k];
            }
        if (nejlepsi == 0) return ChybaProgramu(zpravy, "Chyba při rozdělování mandátů.");
        ++volby.Kraje[nejlepsi].Mandatu;
        zbytky[nejlepsi] -= kvota;
    }
    return true;
}

// Raises every region to four seats, each seat taken from the region with the smallest remainder
// among the others that hold five or more.
bool DoplnMinimumKraju(TVolby& volby, TZpravy& zpravy, std::int64_t kvota, std::int64_t zbytky[]) {
    for (int i = 1; i < volby.PocetKraju; ++i) {
        while (volby.Kraje[i].Mandatu < MinimumMandatuKraje) {
            int darce = 0;
            std::int64_t nejmensiZbytek = NejmensiZbytekDarce;
            for (int k = 1; k < volby.PocetKraju; ++k)
                if (k != i && zbytky[k] < nejmensiZbytek && volby.Kraje[k].Mandatu > MinimumMandatuKraje) {
                    darce = k;
                    nejmensiZbytek = zbytky[k];
                }
            if (darce == 0) return ChybaProgramu(zpravy, "Chyba při rozdělování mandátů.");
            --volby.Kraje[darce].Mandatu;
            zbytky[darce] += kvota;
            ++volby.Kraje[i].Mandatu;
            zbytky[i] -= kvota;
        }
    }
    return true;
}

// Allots the seats of parliament to the regions by their votes, as the method's row says.
bool PridelMandatyKrajum(TVolby& volby, TZpravy& zpravy, int mandatu, std::int64_t hlasu,
                         TMandatyKrajum jak) {
    if (jak == TMandatyKrajum::KvotouRepubliky)
        return RozdelMandatyKrajumOd2021(volby, zpravy, mandatu, hlasu);
    const int kraju = volby.PocetKraju - 1;
    if (mandatu < MinimumMandatuKraje * kraju)
        return SpatnyVstup(zpravy,
                           "Každý kraj dostává nejméně " + std::to_string(MinimumMandatuKraje) +
                               " mandáty, proto toto rozdělení (krajů: " + std::to_string(kraju) +
                               ") potřebuje alespoň " + std::to_string(MinimumMandatuKraje * kraju) +
                               " poslanců. Zvyšte počet poslanců, nebo zvolte rozdělení s menším počtem "
                               "krajů.");
    const auto kvota = static_cast<std::int64_t>(static_cast<long double>(hlasu) / mandatu);
    std::int64_t zbytky[MaxKraju];
    return RozdelMandatyKrajum(volby, zpravy, mandatu, kvota, zbytky) &&
           DoplnMinimumKraju(volby, zpravy, kvota, zbytky);
}

// Each party's share of the country's votes, in percent.
void SpoctiCelostatniProcenta(TVolby& volby, std::int64_t hlasu) {
    for (int j = 0; j < volby.PocetStran; ++j) {
        double soucet = 0.0;
        for (int k = 1; k < volby.PocetKraju; ++k)
            soucet = static_cast<double>(soucet + static_cast<long double>(volby.Kraje[k].Hlasu) *
                                                      volby.Kraje[k].Vysledky[j].Procenta);
        volby.Kraje[0].Vysledky[j].Procenta = static_cast<double>(soucet / static_cast<long double>(hlasu));
    }
}

bool JePrah(double prah) { return prah >= 0.0 && prah <= 100.0; }

// Sets Prosla of every party, lowering every threshold by one point together until at least two
// parties pass. The shares lie between 0 and 100, so at the latest zero thresholds let all pass.
void UrciPostupujici(TVolby& volby, TPrahy prahy) {
    int proslo = 0;
    while (proslo < 2) {
        proslo = 0;
        for (int j = 0; j < volby.PocetStran; ++j) {
            volby.Strany[j].Prosla = volby.Kraje[0].Vysledky[j].Procenta >= prahy.Prah(volby.Strany[j]);
            if (volby.Strany[j].Prosla) ++proslo;
        }
        prahy.Strany -= 1.0;
        for (double& prah : prahy.Koalice)
            prah -= 1.0;
    }
}

} // namespace

std::optional<std::int32_t> HlasuKraje(const TKraj& kraj) {
    // 0.01 × turnout first: the extended 0.01 lies a little below 0.01, so many turnouts give one
    // vote fewer than the exact percentage.
    const long double hlasu = 0.01L * kraj.Ucast * kraj.Volicu;
    if (!(hlasu >= 0.0L && hlasu < 2147483648.0L)) return std::nullopt;
    return static_cast<std::int32_t>(hlasu);
}

double TPrahy::Prah(const TStrana& strana) const {
    if (!strana.Koalice) return Strany;
    return Koalice[std::clamp(strana.ClenuKoalice, 2, VelikostiKoalic + 1) - 2];
}

std::string PrahyKoalicTextem(const TPrahy& prahy, char oddelovac) {
    int velikosti = VelikostiKoalic;
    while (velikosti > 1 && prahy.Koalice[velikosti - 1] == prahy.Koalice[velikosti - 2]) --velikosti;
    std::string text;
    for (int i = 0; i < velikosti; ++i)
        text += (i > 0 ? "/" : "") + FloatToStr(prahy.Koalice[i], oddelovac).ToUtf8();
    return text;
}

std::optional<TPrahy> PrahyPolozek(int minStrany, int minKoalice) {
    if (minStrany < 0 || minStrany >= PocetPolozekMinima || minKoalice < 0 ||
        minKoalice >= PocetPolozekMinimaKoalice)
        return std::nullopt;
    const TPolozkaMinima& koalice = PolozkyMinima[minKoalice];
    return TPrahy{PolozkyMinima[minStrany].Procenta, koalice.Procenta, koalice.Tri, koalice.Ctyr};
}

bool SpoctiVolby(TVolby& volby, TZpravy& zpravy, const AnsiString& textMandatu, const std::optional<TPrahy>& prahy,
                 int metoda) {
    const int mandatu = StrToIntDef(textMandatu, -1);
    if (mandatu <= 0) return SpatnyVstup(zpravy, "Počet poslanců musí být kladné číslo");
    if (mandatu > NejvicePoslancu)
        return SpatnyVstup(zpravy, "Počet poslanců může být nejvýše " + std::to_string(NejvicePoslancu) + ".");
    volby.Kraje[0].Mandatu = mandatu;

    VynulujMandaty(volby);
    VymazLosy(volby);

    std::int64_t hlasu = 0;
    if (!SpoctiHlasyKraju(volby, zpravy, hlasu)) return false;

    if (volby.Kraje[0].Volicu <= 0) return SpatnyVstup(zpravy, "Kraje nemají žádné voliče, volby nelze spočítat.");
    volby.Kraje[0].Ucast = static_cast<double>(static_cast<long double>(100 * hlasu) / volby.Kraje[0].Volicu);

    if (hlasu < mandatu)
        return SpatnyVstup(zpravy, "Odevzdaných hlasů (" + std::to_string(hlasu) + ") je méně než poslanců (" +
                           std::to_string(mandatu) + "), mandáty nelze rozdělit.");
    const bool znamaMetoda = metoda >= 0 && metoda < PocetMetod;
    if (!PridelMandatyKrajum(volby, zpravy, mandatu, hlasu,
                             znamaMetoda ? Metody[metoda].Krajum : TMandatyKrajum::ZbytkySMinimem))
        return false;
    for (int k = 0; k < volby.PocetKraju; ++k)
        volby.Kraje[k].Prideleno = volby.Kraje[k].Mandatu;

    if (!prahy) return SpatnyVstup(zpravy, "Vyberte minimální podíl hlasů pro strany i pro koalice.");
    const bool prahyPlatne =
        JePrah(prahy->Strany) && std::all_of(std::begin(prahy->Koalice), std::end(prahy->Koalice), JePrah);
    if (!prahyPlatne) return SpatnyVstup(zpravy, "Minimální podíl hlasů musí být číslo od 0 do 100.");
    SpoctiCelostatniProcenta(volby, hlasu);

    if (volby.PocetStran < 2) return SpatnyVstup(zpravy, "Seznam stran musí obsahovat alespoň dvě strany.");
    UrciPostupujici(volby, *prahy);

    if (!znamaMetoda) return ChybaProgramu(zpravy, "Neznámá metoda výpočtu.");
    if (!Metody[metoda].Spocti(volby, zpravy)) return false;
    volby.VysledkyPlatne = true;
    return true;
}
