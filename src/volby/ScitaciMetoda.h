#pragma once
// The counting methods: one row per method, in the order of the method list, over four engines.
// Each row says what the method is; a new method is a new row.

#include "volby/DelitelskeMetody.h"
#include "volby/KvotoveMetody.h"
#include "volby/MandatyKrajum.h"
#include "volby/Motor2021.h"
#include "volby/MotorSR.h"
#include "volby/VypocetMotoru.h"

#include <iterator>
#include <optional>
#include <string_view>
#include <variant>

// Where the seats that the regions' own division leaves open are counted.
enum class TZbyleMandaty {
    // None are left: every seat of a region is given in the region.
    Zadne,
    // A national second scrutiny gives them, counted only nationally: the regions' seats add up to
    // fewer than parliament's.
    JenCelostatne,
    // A national second scrutiny gives them and sends each to a region, so that a region can elect
    // more or fewer deputies than it was allotted.
    DoKraju,
};

struct TScitaciMetoda {
    const char* Klic;  // tarnik-cli's name of the method (-m)
    const char* Nazev; // the item of the method list, UTF-8
    std::variant<TDelitelskyMotor, TKvotovyMotor, TMotor2021, TMotorSR> Motor;
    TMandatyKrajum Krajum = TMandatyKrajum::ZbytkySMinimem;
    TZbyleMandaty Zbyle = TZbyleMandaty::Zadne;

    // Gives every passing party its seats in every region and in the whole country; the result's
    // Mandaty are 0 before.
    std::optional<TChyba> Spocti(TVypocet& c) const {
        return std::visit([&](const auto& motor) { return motor.Spocti(c); }, Motor);
    }
};

inline constexpr TScitaciMetoda Metody[] = {
    {.Klic = "droop",
     .Nazev = "Droop (před r.2002)",
     .Motor = TKvotovyMotor{.PlusMandatu = 1},
     .Zbyle = TZbyleMandaty::JenCelostatne},
    {.Klic = "dhondt", .Nazev = "d´Hondt (od r.2002)", .Motor = TDelitelskyMotor{.Delitel = DelitelDHondt}},
    {.Klic = "dhondt-upr", .Nazev = "d´Hondt (upr.)", .Motor = TDelitelskyMotor{.Delitel = DelitelDHondtUpraveny}},
    {.Klic = "sainte-lague", .Nazev = "Sainte-Laguë", .Motor = TDelitelskyMotor{.Delitel = DelitelSainteLague}},
    {.Klic = "sainte-lague-upr",
     .Nazev = "Sainte-Laguë (upr.)",
     .Motor = TDelitelskyMotor{.Delitel = DelitelSainteLagueUpraveny}},
    {.Klic = "hare", .Nazev = "Hare", .Motor = TKvotovyMotor{.PlusMandatu = 0}, .Zbyle = TZbyleMandaty::JenCelostatne},
    {.Klic = "imperiali",
     .Nazev = "Imperiali",
     .Motor = TKvotovyMotor{.PlusMandatu = 2},
     .Zbyle = TZbyleMandaty::JenCelostatne},
    {.Klic = "imperiali-2021",
     .Nazev = "Imperiali (od r.2021)",
     .Motor = TMotor2021{},
     .Krajum = TMandatyKrajum::KvotouRepubliky,
     .Zbyle = TZbyleMandaty::DoKraju},
    {.Klic = "hagenbach-bischoff",
     .Nazev = "Hagenbach-Bischoff (SR)",
     .Motor = TMotorSR{},
     .Krajum = TMandatyKrajum::Zadne,
     .Zbyle = TZbyleMandaty::JenCelostatne},
};
constexpr int PocetMetod = static_cast<int>(std::size(Metody));

// The position in Metody of the method whose key is `klic`.
constexpr std::optional<int> IndexMetody(std::string_view klic) {
    for (int m = 0; m < PocetMetod; ++m)
        if (klic == Metody[m].Klic) return m;
    return std::nullopt;
}
