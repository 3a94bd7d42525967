#pragma once
// The counting methods: one row per method, in the order of the method list, over three engines.
// A new method is a new row.

#include "platforma/Zpravy.h"
#include "volby/DelitelskeMetody.h"
#include "volby/KvotoveMetody.h"
#include "volby/Motor2021.h"

#include <iterator>
#include <optional>
#include <string_view>
#include <variant>

struct TVolby;

// How the seats of parliament go to the regions before the method divides them among the parties.
enum class TMandatyKrajum {
    // By the truncated quota and the largest remainders, then at least four seats to every region.
    ZbytkySMinimem,
    // By the law of 2021: the national quota rounded, the largest remainders with ties by lot, and
    // no minimum.
    KvotouRepubliky,
};

struct TScitaciMetoda {
    const char* Klic;  // tarnik-cli's name of the method (-m)
    const char* Nazev; // the item of the method list, UTF-8
    std::variant<TDelitelskyMotor, TKvotovyMotor, TMotor2021> Motor;
    TMandatyKrajum Krajum = TMandatyKrajum::ZbytkySMinimem;

    // Gives every passing party its seats in every region and in the whole country; the caller has
    // set every Mandaty to 0 before. False after a message box.
    bool Spocti(TVolby& volby, TZpravy& zpravy) const {
        return std::visit([&](const auto& motor) { return motor.Spocti(volby, zpravy); }, Motor);
    }
};

// The first divisor of the modified divisor methods.
constexpr double UpravenyPrvniDelitel = 1.42;

inline constexpr TScitaciMetoda Metody[] = {
    {"droop", "Droop (před r.2002)", TKvotovyMotor{1}},
    {"dhondt", "d´Hondt (od r.2002)", TDelitelskyMotor{1.0, 1}},
    {"dhondt-upr", "d´Hondt (upr.)", TDelitelskyMotor{UpravenyPrvniDelitel, 1}},
    {"sainte-lague", "Sainte-Laguë", TDelitelskyMotor{1.0, 2}},
    {"sainte-lague-upr", "Sainte-Laguë (upr.)", TDelitelskyMotor{UpravenyPrvniDelitel, 2}},
    {"hare", "Hare", TKvotovyMotor{0}},
    {"imperiali", "Imperiali", TKvotovyMotor{2}},
    {"imperiali-2021", "Imperiali (od r.2021)", TMotor2021{}, TMandatyKrajum::KvotouRepubliky},
};
constexpr int PocetMetod = static_cast<int>(std::size(Metody));

// The position in Metody of the method whose key is `klic`.
constexpr std::optional<int> IndexMetody(std::string_view klic) {
    for (int m = 0; m < PocetMetod; ++m)
        if (klic == Metody[m].Klic) return m;
    return std::nullopt;
}
