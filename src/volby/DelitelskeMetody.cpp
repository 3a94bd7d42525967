#include "volby/DelitelskeMetody.h"

#include "volby/VyberStrany.h"

#include <algorithm>
#include <cmath>

namespace {
// The quotient of a share and a divisor as the engine keeps it.
double Podil(double procenta, double delitel) {
    return static_cast<double>(static_cast<TRozsirene>(procenta) / delitel);
}

// A list's quotient with the seats it holds when the quotient is offered: the seats go by these pairs,
// the larger first, on equal quotients to the list holding more seats.
struct TMisto {
    double Podil;
    int Mandatu;
    int Strana; // its position among the lists with a share

    bool operator<(const TMisto& m) const {
        return Podil < m.Podil || (Podil == m.Podil && Mandatu < m.Mandatu);
    }
    bool Shodne(const TMisto& m) const { return Podil == m.Podil && Mandatu == m.Mandatu; }
};

// Below this share a list's quotients could fall into the subnormal doubles and stop falling.
constexpr double NejmensiPodil = 1e-200;

// Two shares whose quotients by one divisor can be equal differ by at most about two units of the
// last place (2^-52 of the share, and the extended division's error): a wide bound.
bool MohouSeShodovat(double mensi, double vetsi) {
    return vetsi - mensi <= vetsi * 1e-14;
}
} // namespace

std::optional<TChyba> TDelitelskyMotor::Spocti(TVypocet& c) const {
    TVysledekKraje* kraje = c.Vysledek.Kraje;
    for (int k = 1; k < c.Volby.PocetKraju; ++k) {
        if (auto chyba = SpoctiKraj(c, k)) return chyba;
        for (int j = 0; j < c.Volby.PocetStran; ++j)
            kraje[0].Mandaty[j] += kraje[k].Mandaty[j];
    }
    return std::nullopt;
}

// From 2002 to 2017 the regions' seats went by d'Hondt (§ 50 of Act No. 247/1995 Coll. as amended in
// 2000); the other divisor series are the program's own comparisons.
std::optional<TChyba> TDelitelskyMotor::SpoctiKraj(TVypocet& c, int k) const {
    // The steps record each seat in turn, so with them the seats go one by one.
    if (!c.Postup && RozdelOdhadem(c, k)) return std::nullopt;
    TVysledekKraje& kraj = c.Vysledek.Kraje[k];
    const int stran = c.Volby.PocetStran;
    const bool* prosla = c.Vysledek.ProslaV(k);
    // The quotients are divided in extended precision and kept as doubles; the winner is chosen by
    // exact comparison of the kept values.
    double podil[MaxStran];
    for (int j = 0; j < stran; ++j)
        podil[j] = Podil(kraj.Procenta[j], DelitelPodle(c.Pravidla, 0));
    if (c.Postup) [[unlikely]]
        c.Postup->NovyKraj(k, kraj.Mandatu, kraj.Hlasu);
    for (int kolo = 0; kolo < kraj.Mandatu; ++kolo) {
        // On equal quotients the party that already holds more seats here wins.
        TVyberStrany<double, int> vyber(TVyberStrany<double, int>::VyhravaVetsi, 0.0, 0);
        for (int j = 0; j < stran; ++j)
            if (prosla[j]) vyber.Zvaz(j, podil[j], kraj.Mandaty[j]);
        // Only when no passing list has a vote here: no division of the region's seats exists.
        if (!vyber.Nalezena())
            return TChyba{.Kod = TKodChyby::KrajBezHlasuPostupujicich,
                          .Kraj = OznaceniKraje(c.Volby.Kraje[k])};
        const int b = vyber.Vitez(c, k, false, kraj.Mandatu - kolo);
        if (c.Postup) [[unlikely]]
            Zapis(c.Postup->Kraje.back().Poradi, TMandatPodilem{b, podil[b]});
        ++kraj.Mandaty[b];
        podil[b] = Podil(kraj.Procenta[b], Delitel(kraj.Mandaty[b]));
    }
    if (c.Postup) [[unlikely]]
        ZapisPodily(c, kraj, podil, c.Postup->Kraje.back());
    return std::nullopt;
}

// One by one, each seat goes to the largest pair of quotient and seats among the lists' next ones;
// each list's pairs fall as its seats grow, so the seats go in the order of all the pairs, and the
// first `mandatu` of them win. Those are the pairs above the one taken last; from an estimated
// divisor each list's count of them is a seat or two off, which a heap corrects. Equal pairs draw
// lots in turn: each group that wins all its seats draws one lot fewer than it has lists, which only
// order it (the generator moves on), and the last group, which may win fewer seats than it has
// lists, draws its winners exactly as one by one.
bool TDelitelskyMotor::RozdelOdhadem(TVypocet& c, int k) const {
    auto delitel = [&](int s) { return DelitelPodle(c.Pravidla, s); };
    TVysledekKraje& kraj = c.Vysledek.Kraje[k];
    const int mandatu = kraj.Mandatu;
    const bool* prosla = c.Vysledek.ProslaV(k);
    // The lists with a share; the others never beat the pair a seat starts from.
    int strany[MaxStran];
    int n = 0;
    double soucet = 0.0;
    for (int j = 0; j < c.Volby.PocetStran; ++j)
        if (prosla[j] && kraj.Procenta[j] > 0.0) {
            if (kraj.Procenta[j] < NejmensiPodil) return false;
            strany[n++] = j;
            soucet += kraj.Procenta[j];
        }
    if (n == 0 || mandatu <= 0) return false;
    // Each list's quotients must fall from one seat to the next: the first divisor below the second by
    // more than a rounding (the series go on growing by at least a thousandth of themselves).
    const double prvni = delitel(0), druhy = delitel(1);
    if (!(prvni > 0.0 && druhy > prvni * (1 + 1e-9))) return false;
    const double sklon = mandatu >= 2 ? (delitel(mandatu) - druhy) / (mandatu - 1) : druhy - prvni;
    if (!(sklon > 0.0 && std::isfinite(sklon))) return false;

    // The series as a line a·s + b: a list of share p then holds about (p/λ − b)/a + ½ seats with the
    // quotients above λ, so that λ = Σp / (a·seats + lists·(b − a/2)) shares out about all seats.
    const double usek = druhy - sklon;
    double jmenovatel = sklon * mandatu + n * (usek - sklon / 2);
    if (!(jmenovatel > 0.0)) jmenovatel = sklon * mandatu;
    const double lambda = soucet / jmenovatel;
    // The pair of the list at position i of `strany` offered while it holds s seats.
    auto misto = [&](int i, int s) { return TMisto{Podil(kraj.Procenta[strany[i]], delitel(s)), s, i}; };
    int mandaty[MaxStran];
    int rozdano = 0;
    for (int i = 0; i < n; ++i) {
        const double p = kraj.Procenta[strany[i]];
        const double odhad = std::clamp(std::ceil((p / lambda - usek) / sklon), 0.0, double(mandatu));
        int s = std::isfinite(odhad) ? static_cast<int>(odhad) : 0;
        while (s > 0 && Podil(p, delitel(s - 1)) <= lambda)
            --s;
        while (s < mandatu && Podil(p, delitel(s)) > lambda)
            ++s;
        mandaty[i] = s;
        rozdano += s;
    }

    // Seats too few: the largest next pairs win; too many: the smallest won pairs go.
    TMisto halda[MaxStran];
    int vHalde = 0;
    const bool pridat = rozdano < mandatu;
    auto poradi = [pridat](const TMisto& a, const TMisto& b) { return pridat ? a < b : b < a; };
    for (int i = 0; i < n; ++i)
        if (pridat ? mandaty[i] < mandatu : mandaty[i] > 0)
            halda[vHalde++] = misto(i, pridat ? mandaty[i] : mandaty[i] - 1);
    std::make_heap(halda, halda + vHalde, poradi);
    for (; rozdano != mandatu; rozdano += pridat ? 1 : -1) {
        std::pop_heap(halda, halda + vHalde, poradi);
        const int i = halda[vHalde - 1].Strana;
        mandaty[i] += pridat ? 1 : -1;
        if (pridat ? mandaty[i] < mandatu : mandaty[i] > 0) {
            halda[vHalde - 1] = misto(i, pridat ? mandaty[i] : mandaty[i] - 1);
            std::push_heap(halda, halda + vHalde, poradi);
        } else {
            --vHalde;
        }
    }

    // The pair taken last, and the lists that share it: those that won a seat with it and those
    // whose next pair it is.
    TMisto posledni{0.0, 0, -1};
    for (int i = 0; i < n; ++i)
        if (mandaty[i] > 0) {
            const TMisto m = misto(i, mandaty[i] - 1);
            if (posledni.Strana < 0 || m < posledni) posledni = m;
        }
    int shodni[MaxStran];
    int shodnych = 0, vyhralo = 0;
    for (int i = 0; i < n; ++i) {
        const int s = mandaty[i];
        if (s == posledni.Mandatu + 1 && misto(i, s - 1).Shodne(posledni)) {
            shodni[shodnych++] = i;
            ++vyhralo;
        } else if (s == posledni.Mandatu && misto(i, s).Shodne(posledni)) {
            shodni[shodnych++] = i;
        }
    }

    // Lots of the groups above it: equal pairs need equal quotients by one divisor, so only lists of
    // nearly equal shares, next to each other in the order of shares, can share one.
    int podleProcent[MaxStran];
    for (int i = 0; i < n; ++i)
        podleProcent[i] = i;
    std::sort(podleProcent, podleProcent + n,
              [&](int a, int b) { return kraj.Procenta[strany[a]] < kraj.Procenta[strany[b]]; });
    int losu = 0;
    for (int x = 1; x < n; ++x) {
        const int a = podleProcent[x - 1], b = podleProcent[x];
        if (!MohouSeShodovat(kraj.Procenta[strany[a]], kraj.Procenta[strany[b]])) continue;
        for (int s = 0; s < std::min(mandaty[a], mandaty[b]); ++s) {
            const TMisto ma = misto(a, s);
            if (ma.Shodne(misto(b, s)) && !ma.Shodne(posledni)) ++losu;
        }
    }
    // The last group, when all its lists win, only orders them too.
    if (vyhralo == shodnych) losu += shodnych - 1;
    for (int i = 0; i < losu; ++i)
        c.Losovani.Random();
    if (vyhralo < shodnych) {
        for (int i = 0; i < shodnych; ++i)
            mandaty[shodni[i]] = posledni.Mandatu;
        for (int zbyva = shodnych; zbyva > shodnych - vyhralo; --zbyva) {
            const int vitez = c.Losovani.Vyber(zbyva);
            const int i = shodni[vitez];
            c.Vysledek.ZapisLos(k, strany[i], zbyva, false);
            ++mandaty[i];
            std::copy(shodni + vitez + 1, shodni + zbyva, shodni + vitez);
        }
    }
    for (int i = 0; i < n; ++i)
        kraj.Mandaty[strany[i]] = mandaty[i];
    return true;
}

void TDelitelskyMotor::ZapisPodily(const TVypocet& c, const TVysledekKraje& kraj, const double* podil,
                                   TPostupKraje& postup) const {
    // Every divisor up to the one after the most seats a list won, so that the first quotient that
    // won nothing is in the table too.
    const bool* prosla = c.Vysledek.ProslaV(postup.Kraj);
    int nejvic = 0;
    for (int j = 0; j < c.Volby.PocetStran; ++j)
        if (prosla[j]) nejvic = std::max(nejvic, kraj.Mandaty[j]);
    for (int i = 0; i <= nejvic; ++i)
        postup.Delitele.push_back(DelitelPodle(c.Pravidla, i));
    for (int j = 0; j < c.Volby.PocetStran; ++j) {
        if (!prosla[j]) continue;
        postup.Strany.push_back(j);
        std::vector<double>& radek = postup.Podily.emplace_back();
        for (const double delitel : postup.Delitele)
            radek.push_back(Podil(kraj.Procenta[j], delitel));
        if (postup.PrvniNevitezny.Strana < 0 || podil[j] > postup.PrvniNevitezny.Podil)
            postup.PrvniNevitezny = {j, podil[j]};
    }
}
