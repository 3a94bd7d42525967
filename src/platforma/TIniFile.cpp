#include "platforma/TIniFile.h"

#include "platforma/CestaSouboru.h"
#include "platforma/Cisla.h"
#include "platforma/Exception.h"
#include "platforma/NahradaSouboru.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

namespace {

// A stray carriage return (a last line cut after it, or CR CR LF) counts as a blank too.
bool JeMezera(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Orizni(std::string_view s) {
    while (!s.empty() && JeMezera(s.front())) s.remove_prefix(1);
    while (!s.empty() && JeMezera(s.back())) s.remove_suffix(1);
    return s;
}

std::string Slozene(std::string_view nazev) { return AnsiString(std::string(nazev)).LowerCase().Bajty(); }

// The section name when the line is a section header.
std::optional<std::string_view> NazevSekce(std::string_view radek) {
    radek = Orizni(radek);
    if (radek.empty() || radek.front() != '[') return std::nullopt;
    radek.remove_prefix(1);
    return Orizni(radek.substr(0, radek.find(']')));
}

// The key name when the line is "key=value".
std::optional<std::string_view> NazevKlice(std::string_view radek) {
    std::size_t rovnitko = radek.find('=');
    if (rovnitko == std::string_view::npos) return std::nullopt;
    return Orizni(radek.substr(0, rovnitko));
}

bool JePrazdny(const std::string& radek) { return Orizni(radek).empty(); }

} // namespace

TIniFile::TIniFile(const AnsiString& FileName) : jmeno_(FileName), cesta_(CestaSouboru(FileName)) {
    sekce_.emplace_back();
    std::ifstream soubor(CestaZUtf8(cesta_), std::ios::binary);
    if (!soubor) return;
    std::ostringstream obsah;
    obsah << soubor.rdbuf();
    const std::string text = obsah.str();

    bool prvniKonec = true;
    std::size_t zacatek = 0;
    while (zacatek < text.size()) {
        std::size_t lf = text.find('\n', zacatek);
        Radek radek;
        if (lf == std::string::npos) {
            radek.text = text.substr(zacatek);
            zacatek = text.size();
        } else {
            std::size_t konecTextu = (lf > zacatek && text[lf - 1] == '\r') ? lf - 1 : lf;
            radek.text = text.substr(zacatek, konecTextu - zacatek);
            radek.konec = text.substr(konecTextu, lf + 1 - konecTextu);
            zacatek = lf + 1;
            if (prvniKonec) konecRadku_ = radek.konec;
            prvniKonec = false;
        }
        if (auto nazev = NazevSekce(radek.text)) {
            Sekce sekce;
            sekce.nazev = AnsiString(std::string(*nazev));
            indexSekci_.try_emplace(Slozene(*nazev), sekce_.size());
            sekce_.push_back(std::move(sekce));
        }
        Sekce& posledni = sekce_.back();
        posledni.radky.push_back(std::move(radek));
        ZaradKlic(posledni, posledni.radky.size() - 1);
    }
}

void TIniFile::ZaradKlic(Sekce& sekce, std::size_t radek) {
    if (&sekce == &sekce_.front()) return; // lines before the first section hold no keys
    if (auto klic = NazevKlice(sekce.radky[radek].text)) sekce.klice.try_emplace(Slozene(*klic), radek);
}

const TIniFile::Sekce* TIniFile::NajdiSekci(const AnsiString& nazev) const {
    auto it = indexSekci_.find(Slozene(Orizni(nazev.Bajty())));
    return it == indexSekci_.end() ? nullptr : &sekce_[it->second];
}

TIniFile::Sekce* TIniFile::NajdiSekci(const AnsiString& nazev) {
    return const_cast<Sekce*>(std::as_const(*this).NajdiSekci(nazev));
}

std::vector<AnsiString> TIniFile::ReadSections() const {
    std::vector<AnsiString> nazvy;
    for (std::size_t i = 1; i < sekce_.size(); ++i)
        if (indexSekci_.at(Slozene(sekce_[i].nazev.Bajty())) == i) nazvy.push_back(sekce_[i].nazev);
    return nazvy;
}

AnsiString TIniFile::ReadString(const AnsiString& sekce, const AnsiString& klic,
                                const AnsiString& vychozi) const {
    const Sekce* s = NajdiSekci(sekce);
    if (s == nullptr) return vychozi;
    auto it = s->klice.find(Slozene(Orizni(klic.Bajty())));
    if (it == s->klice.end()) return vychozi;
    const std::string& radek = s->radky[it->second].text;
    std::string_view hodnota = Orizni(std::string_view(radek).substr(radek.find('=') + 1));
    if (hodnota.size() >= 2 && (hodnota.front() == '"' || hodnota.front() == '\'') &&
        hodnota.back() == hodnota.front()) {
        hodnota = hodnota.substr(1, hodnota.size() - 2);
    }
    return AnsiString(std::string(hodnota.substr(0, MaxDelkaHodnoty)));
}

int TIniFile::ReadInteger(const AnsiString& sekce, const AnsiString& klic, int vychozi) const {
    return StrToIntDef(ReadString(sekce, klic, AnsiString()), vychozi);
}

double TIniFile::ReadFloat(const AnsiString& sekce, const AnsiString& klic, double vychozi, char oddelovac) const {
    return CtiCislo(ReadString(sekce, klic, AnsiString()), oddelovac).value_or(vychozi);
}

void TIniFile::WriteString(const AnsiString& sekce, const AnsiString& klic, const AnsiString& hodnota) {
    zmeneno_ = true;
    Sekce* s = NajdiSekci(sekce);
    if (s == nullptr) {
        Sekce nova;
        nova.nazev = sekce;
        nova.radky.push_back({"[" + sekce.Bajty() + "]", konecRadku_});
        indexSekci_.try_emplace(Slozene(Orizni(sekce.Bajty())), sekce_.size());
        // The last line of the file may lack its line end.
        for (auto it = sekce_.rbegin(); it != sekce_.rend(); ++it) {
            if (it->radky.empty()) continue;
            if (it->radky.back().konec.empty()) it->radky.back().konec = konecRadku_;
            break;
        }
        sekce_.push_back(std::move(nova));
        s = &sekce_.back();
    }
    auto it = s->klice.find(Slozene(Orizni(klic.Bajty())));
    if (it != s->klice.end()) {
        std::string& radek = s->radky[it->second].text;
        radek = std::string(Orizni(radek.substr(0, radek.find('=')))) + "=" + hodnota.Bajty();
        return;
    }
    // A new key goes after the last line of the section that is not blank.
    std::size_t pozice = s->radky.size();
    while (pozice > 1 && JePrazdny(s->radky[pozice - 1].text)) --pozice;
    Radek& predchozi = s->radky[pozice - 1];
    if (predchozi.konec.empty()) predchozi.konec = konecRadku_;
    s->radky.insert(s->radky.begin() + static_cast<std::ptrdiff_t>(pozice),
                    Radek{klic.Bajty() + "=" + hodnota.Bajty(), konecRadku_});
    s->klice.emplace(Slozene(Orizni(klic.Bajty())), pozice);
}

void TIniFile::WriteInteger(const AnsiString& sekce, const AnsiString& klic, int hodnota) {
    WriteString(sekce, klic, IntToStr(hodnota));
}

void TIniFile::WriteFloat(const AnsiString& sekce, const AnsiString& klic, double hodnota, char oddelovac) {
    WriteString(sekce, klic, FloatToStr(hodnota, oddelovac));
}

void TIniFile::UpdateFile() {
    if (!zmeneno_) return;
    std::string obsah;
    for (const Sekce& s : sekce_)
        for (const Radek& r : s.radky) obsah += r.text + r.konec;
    if (!NahradSoubor(CestaZUtf8(cesta_), obsah)) throw Exception("Unable to write to " + jmeno_.ToUtf8());
    zmeneno_ = false;
}
