/*
 * Turns each call from the page into operations on one TPracoviste and answers with JSON text that
 * carries the messages, a possible question and the whole state afterwards. Operations check their
 * input first, then ask about data that would be lost, and change the situation only after that.
 * The open situation lives both in memory and in a working file, and zmeneno_ tells whether the
 * file must be rewritten before its bytes are handed out. The country's turnout needs care
 * throughout, because a computation overwrites it in record 0 while ucastRepubliky_ keeps the
 * entered one. Spust has to run before the other operations, since it loads the lists they index.
 */
#include "web/PracovisteStranky.h"

#include "cli/Vystup.h"
#include "platforma/Cisla.h"
#include "platforma/CteniSouboru.h"
#include "platforma/TIniFile.h"
#include "volby/CteniPruzkumu.h"
#include "volby/PaletaStran.h"
#include "volby/ScitaciMetoda.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace {

using Json = nlohmann::ordered_json;

// The situation worked on, kept as the file it came from; and where the user's bytes wait until they open.
constexpr const char* Pracovni = "pracovni.trk";
constexpr const char* Otevirana = "otevirana.trk";

TJmenoSouboru Jmeno(const char* soubor) {
    return TJmenoSouboru::ZeSystemu(soubor);
}

// The answer of an operation that may change something, with its messages for the page.
class TOdpoved {
public:
    explicit TOdpoved(std::string nazevSouboru) : nazevSouboru_(std::move(nazevSouboru)) {}

    // Swaps the internal file names for the user's name before the text is worded, so that the
    // message never mentions a working file. The error is taken by value because of this edit.
    void Pridej(TChyba chyba) {
        // The files the workbench keeps the situation in are the user's file.
        if (chyba.Soubor == Pracovni || chyba.Soubor == Otevirana) chyba.Soubor = nazevSouboru_;
        const TOznameni o = Oznameni(chyba, TCtenar::Stranka);
        Pridej(NazevKodu(chyba.Kod), o);
    }
    void Pridej(const THlaseni& hlaseni) {
        for (const TChyba& c : hlaseni.Seznam)
            Pridej(c);
    }
    void Pridej(const char* kod, const TOznameni& o) {
        // A division's region file is read again as a situation opens: its warnings are told once.
        const Json zprava{{"kod", kod}, {"titulek", o.Titulek}, {"text", o.Text}};
        // Only a warning equal in code, title and text to an earlier one is dropped; errors are
        // kept even when repeated.
        if (o.Priznaky == MB_ICONWARNING &&
            std::find(zpravy_.begin(), zpravy_.end(), zprava) != zpravy_.end())
            return;
        zpravy_.push_back(zprava);
    }
    void Zeptej(TOtazka otazka) {
        const TOznameni o = Oznameni(otazka);
        otazka_ = Json{{"kod", NazevOtazky(otazka)}, {"titulek", o.Titulek}, {"text", o.Text}};
    }
    // The key "otazka" is present only after Zeptej. A reply with provedeno false and no question
    // is therefore a refusal, which repeating the call with consent does not cure.
    Json Zaver(bool provedeno) const {
        Json j{{"provedeno", provedeno}, {"zpravy", zpravy_}};
        if (!otazka_.is_null()) j["otazka"] = otazka_;
        return j;
    }

private:
    std::string nazevSouboru_;
    Json zpravy_ = Json::array();
    Json otazka_;
};

// The answer with the state after it, so that the page redraws from one call.
std::string SeStavem(const TOdpoved& odpoved, bool provedeno, const std::string& stav) {
    std::string text = odpoved.Zaver(provedeno).dump();
    // Removes the closing brace so that the state can be spliced in as text without parsing it.
    // The comma that follows is valid because Zaver always writes at least two members; `stav`
    // must itself be complete JSON.
    text.pop_back();
    return text + ",\"stav\":" + stav + "}";
}

// The lowest byte is red, so the bytes come out in reverse order: 0x00C08040 gives "#4080c0". The
// width has to be set again for each byte because the stream resets it after every number, while
// the fill and the hexadecimal base persist.
std::string BarvaCss(std::int32_t barva) {
    std::ostringstream css;
    css << '#' << std::hex << std::setfill('0') << std::setw(2) << (barva & 0xFF) << std::setw(2)
        << ((barva >> 8) & 0xFF) << std::setw(2) << ((barva >> 16) & 0xFF);
    return css.str();
}

// The key of a division's map: its region file's name without the folder and ".ini"; empty when
// the catalogue names no map.
std::string KlicMapy(const TVolby& volby, int rozdeleni) {
    if (volby.MapyRozdeleni[rozdeleni].IsEmpty()) return "";
    std::string soubor = volby.SouboryRozdeleni[rozdeleni].ToUtf8();
    std::replace(soubor.begin(), soubor.end(), '\\', '/');
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    soubor = soubor.substr(soubor.rfind('/') + 1);
    // The extension is compared without regard to case, so "kraje.INI" becomes "kraje". A name of
    // four characters or fewer is left alone, so the key cannot be cut down to nothing.
    if (soubor.size() > 4 &&
        AnsiString::FromUtf8(soubor.substr(soubor.size() - 4)).LowerCase() == AnsiString::Ascii(".ini"))
        soubor.resize(soubor.size() - 4);
    return soubor;
}

// The division a situation file names, as it would open it.
AnsiString RozdeleniSouboru(const TJmenoSouboru& soubor) {
    // Reads a single key without opening the situation, so the question about losing data can be
    // asked while the open work is still untouched. A file without the key gives an empty name.
    return TIniFile(soubor).ReadString(AnsiString::Ascii("Rozdeleni"), AnsiString::Ascii("Nazev"),
                                       AnsiString());
}

std::string BajtySouboru(const char* soubor) {
    return PrectiSoubor(soubor).bajty;
}

// Replaces the whole content, and binary mode keeps line ends as they are. The stream is a
// temporary that closes at the end of the statement, so the file can be read or opened straight
// after the call.
void ZapisBajty(const char* soubor, const std::string& bajty) {
    std::ofstream(soubor, std::ios::binary | std::ios::trunc)
        .write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
}

} // namespace

std::string TPracovisteStranky::Spust() {
    THlaseni hlaseni;
    const bool nacteno = pracoviste_.Nacti(hlaseni);
    TOdpoved odpoved(nazev_);
    odpoved.Pridej(hlaseni);
    return SeStavem(odpoved, nacteno, Stav());
}

std::string TPracovisteStranky::Stav() const {
    const TVolby& volby = pracoviste_.Volby();
    Json rozdeleni = Json::array(), regiony = Json::array(), strany = Json::array(), zaznamy = Json::array();
    for (int i = 0; i < static_cast<int>(pracoviste_.NazvyRozdeleni().size()); ++i)
        rozdeleni.push_back(
            {{"nazev", pracoviste_.NazvyRozdeleni()[i].ToUtf8()}, {"mapa", KlicMapy(volby, i)}});
    // Starts at 1 because record 0 is the whole country. The region at position i of "regiony" is
    // therefore record i + 1, while "zaznamy" below starts with the country and uses the same
    // numbers as Zadej.
    for (int k = 1; k < volby.PocetKraju; ++k) {
        const TKraj& kraj = volby.Kraje[k];
        regiony.push_back({{"kod", kraj.Sekce.ToUtf8()},
                           {"nazev", kraj.Nazev.ToUtf8()},
                           {"volicu", kraj.Volicu},
                           {"barva", BarvaCss(kraj.Barva)},
                           {"mandatu", kraj.PevnychMandatu > 0 ? Json(kraj.PevnychMandatu) : Json()}});
    }
    // Each party a colour of its own, however many there are.
    std::vector<std::int32_t> barvy;
    // Marks the parties whose colour differs from the palette's colour for their row, so
    // RozlisitelneBarvy can tell them from those that merely have the default.
    std::vector<bool> dane;
    for (int p = 0; p < volby.PocetStran; ++p) {
        barvy.push_back(volby.Strany[p].Barva);
        dane.push_back(volby.Strany[p].Barva != BarvaZPalety(p));
    }
    barvy = RozlisitelneBarvy(barvy, dane);
    for (int p = 0; p < volby.PocetStran; ++p) {
        const TStrana& s = volby.Strany[p];
        strany.push_back({{"zkratka", s.Zkratka.ToUtf8()},
                          {"nazev", s.Nazev.ToUtf8()},
                          {"koalice", s.ClenuKoalice},
                          {"barva", BarvaCss(barvy[p])},
                          {"bez_prahu", s.BezPrahu}});
    }
    for (int n = 0; n < volby.PocetKraju; ++n) {
        const TKraj& kraj = volby.Kraje[n];
        Json procenta = Json::array();
        // A share that was not entered goes out as null, which keeps it distinct from an entered
        // 0.
        for (int p = 0; p < volby.PocetStran; ++p)
            procenta.push_back(kraj.Vysledky[p].JeZadana ? Json(kraj.Vysledky[p].ZadanaProcenta) : Json());
        zaznamy.push_back(
            {{"ucast", n == 0 ? UcastRepubliky() : kraj.Ucast}, {"procenta", std::move(procenta)}});
    }
    const TNastaveniPravidel& n = pracoviste_.Nastaveni();
    // Zero means that no region has fixed seats, and the page then gets null instead of a number.
    const int pevnych = SoucetPevnychMandatu(volby);
    Json j{
        {"rozdeleni", std::move(rozdeleni)},
        {"rozdeleni_v_platnosti", pracoviste_.RozdeleniVPlatnosti()},
        {"regiony", std::move(regiony)},
        {"strany", std::move(strany)},
        {"soubor_stran", volby.SouborStran.Text()},
        {"nastaveni",
         {{"poslancu", n.Poslancu.ToUtf8()},
          {"min_strany", n.MinStrany},
          {"min_koalice", n.MinKoalice},
          {"prah_v_kraji", n.PrahVKraji},
          {"metoda", n.Metoda}}},
        {"seminko", seminko_},
        {"pevne_mandaty", pevnych > 0 ? Json(pevnych) : Json()},
        {"zaznamy", std::move(zaznamy)},
        {"kraje_upraveny", pracoviste_.StavUdaju().KrajeUpraveny},
        {"republika_upravena", pracoviste_.StavUdaju().RepublikaUpravena},
        {"situace",
         {{"nazev", nazev_},
          {"dodana", dodana_.empty() ? Json() : Json(dodana_)},
          {"rok", rok_ != 0 ? Json(rok_) : Json()},
          {"udaje_zmeneny", udajeZmeneny_}}},
        {"zakon", zakon_ ? Json(zakon_->Nazev) : Json()},
        {"metoda_vysledku", pracoviste_.Vysledek() ? Json(pracoviste_.PravidlaVysledku().Metoda) : Json()}};
    // The result goes in as tarnik-cli prints it, without being read and written again.
    std::string text = j.dump();
    // The same splice as in SeStavem: the brace comes off, the printed result goes in as raw text
    // and the brace is put back. Vypis returns an empty string without a result, which would break
    // the JSON, hence the literal null in that case.
    text.pop_back();
    return text + ",\"vysledek\":" +
           (pracoviste_.Vysledek() ? Vypis(static_cast<int>(TFormatVystupu::Json), false, false) : "null") +
           "}";
}

bool TPracovisteStranky::ZtratiUdaje(const AnsiString& rozdeleni) const {
    const TStavUdaju& stav = pracoviste_.StavUdaju();
    const int vPlatnosti = pracoviste_.RozdeleniVPlatnosti();
    // With nothing entered there is nothing to lose, and a negative index means that no division
    // is in force, so it must not reach the subscript below.
    if (!(stav.KrajeUpraveny || stav.RepublikaUpravena) || vPlatnosti < 0) return false;
    const std::vector<AnsiString>& nazvy = pracoviste_.NazvyRozdeleni();
    const AnsiString hledane = rozdeleni.LowerCase();
    // A division the catalogue lacks is refused as the file opens, and nothing is lost.
    return hledane != nazvy[vPlatnosti].LowerCase() &&
           std::any_of(nazvy.begin(), nazvy.end(),
                       [&](const AnsiString& n) { return n.LowerCase() == hledane; });
}

// The common frame of the three ways to open a situation: ask, run `otevri`, then reset what
// belonged to the previous one. The callback does the loading and sets dodana_, zakon_ and rok_
// itself, and must leave them alone when it returns false. Messages use the new name from the
// start, but nazev_ changes only on success, so a refused file leaves the old name in place.
std::string TPracovisteStranky::Otevri(const TJmenoSouboru& soubor, const std::string& nazev, bool souhlas,
                                       const std::function<bool(THlaseni&)>& otevri) {
    TOdpoved odpoved(nazev);
    if (!souhlas && ZtratiUdaje(RozdeleniSouboru(soubor))) {
        odpoved.Zeptej(TOtazka::ZmenitRozdeleni);
        return SeStavem(odpoved, false, Stav());
    }
    THlaseni hlaseni;
    const bool otevreno = otevri(hlaseni);
    odpoved.Pridej(hlaseni);
    if (otevreno) {
        nazev_ = nazev;
        // The record now holds the turnout read from the file; a value kept from the previous
        // situation would hide it.
        ucastRepubliky_.reset();
        udajeZmeneny_ = false;
        zmeneno_ = false;
        // Fixed seats of the regions give parliament their sum, which the seat field then shows.
        if (const int pevnych = SoucetPevnychMandatu(pracoviste_.Volby()); pevnych > 0) {
            TNastaveniPravidel n = pracoviste_.Nastaveni();
            // If the field read 200 and the regions add up to 460, the field becomes 460 and the
            // situation counts as changed. If it already read 460, zmeneno_ stays false and Uloz
            // returns the file's own bytes.
            zmeneno_ = !(n.Poslancu == IntToStr(pevnych));
            n.Poslancu = IntToStr(pevnych);
            pracoviste_.Nastav(n);
        }
    }
    return SeStavem(odpoved, otevreno, Stav());
}

std::string TPracovisteStranky::OtevriBajty(const std::string& bajty, const std::string& nazev,
                                            bool souhlas) {
    // A UTF-8 byte-order mark, which reading skips, is not kept: what is saved starts with the first section.
    const std::string_view bom = "\xEF\xBB\xBF";
    ZapisBajty(Otevirana, bajty.starts_with(bom) ? bajty.substr(bom.size()) : bajty);
    // The bytes wait in their own file, so a question or a refusal leaves the working file of the
    // open situation as it was. The callback runs only once the question is settled.
    return Otevri(Jmeno(Otevirana), nazev, souhlas, [&](THlaseni& hlaseni) {
        // Tried on a workbench of its own first: a file refused halfway, after its division loaded,
        // leaves the work open as it was.
        TPracoviste nanecisto;
        THlaseni zkouska;
        nanecisto.Nacti(zkouska);
        if (!nanecisto.OtevriSituaci(Jmeno(Otevirana), zkouska)) {
            hlaseni = std::move(zkouska);
            return false;
        }
        if (!pracoviste_.OtevriSituaci(Jmeno(Otevirana), hlaseni)) return false;
        // Comes last, after both openings succeeded: until then the working file must go on
        // matching the situation in memory. The rename replaces the previous working file.
        std::filesystem::rename(Otevirana, Pracovni);
        dodana_.clear();
        zakon_ = nullptr;
        rok_ = 0;
        return true;
    });
}

std::string TPracovisteStranky::OtevriVolby(int rok, bool souhlas) {
    const TJmenoSouboru soubor(AnsiString::Ascii(SouborVoleb(rok)));
    return Otevri(soubor, NazevDodane(soubor), souhlas, [&](THlaseni& hlaseni) {
        const TZakon* zakon = pracoviste_.OtevriVolby(rok, hlaseni);
        if (zakon) {
            zakon_ = zakon;
            rok_ = rok;
        }
        return PrevezmiDodanou(soubor, zakon != nullptr);
    });
}

std::string TPracovisteStranky::OtevriZemi(const std::string& nazevZakona, bool souhlas) {
    const TZakon* zakon = ZakonPodleNazvu(nazevZakona);
    // The name of a Chamber law such as "2000" is found in the tables but has no Situace, so it is
    // refused like an unknown name; those elections are opened by year through OtevriVolby.
    if (zakon == nullptr || zakon->Situace == nullptr) {
        TOdpoved odpoved(nazev_);
        odpoved.Pridej("NeznamyZakon",
                       {"Zákon „" + nazevZakona + "“ neexistuje.", "Špatný vstup", MB_ICONERROR});
        return SeStavem(odpoved, false, Stav());
    }
    const TJmenoSouboru soubor(AnsiString::Ascii(zakon->Situace));
    return Otevri(soubor, NazevDodane(soubor), souhlas, [&](THlaseni& hlaseni) {
        const bool otevreno = pracoviste_.OtevriVolby(*zakon, hlaseni);
        if (otevreno) {
            zakon_ = zakon;
            // Zero keeps the year of a Chamber election opened earlier from being reported
            // together with this law.
            rok_ = 0;
        }
        return PrevezmiDodanou(soubor, otevreno);
    });
}

bool TPracovisteStranky::PrevezmiDodanou(const TJmenoSouboru& soubor, bool otevreno) {
    if (!otevreno) return false;
    std::error_code chyba;
    // A working file usually exists from the previous situation, so the copy has to be allowed to
    // overwrite it. Copying, unlike the rename in OtevriBajty, leaves the shipped file available
    // for opening again.
    std::filesystem::copy_file(soubor.Cesta(), Pracovni, std::filesystem::copy_options::overwrite_existing,
                               chyba);
    dodana_ = NazevDodane(soubor);
    return true;
}

std::string TPracovisteStranky::NazevDodane(const TJmenoSouboru& soubor) {
    return std::filesystem::path(soubor.Cesta()).filename().string();
}

std::string TPracovisteStranky::ZmenRozdeleni(int rozdeleni, bool souhlas) {
    TOdpoved odpoved(nazev_);
    if (!souhlas && pracoviste_.ZmenaRozdeleniZtratiUdaje()) {
        odpoved.Zeptej(TOtazka::ZmenitRozdeleni);
        return SeStavem(odpoved, false, Stav());
    }
    THlaseni hlaseni;
    const bool zmeneno = pracoviste_.ZmenRozdeleni(rozdeleni, hlaseni);
    odpoved.Pridej(hlaseni);
    if (zmeneno) {
        // A new situation: nothing of the file before goes into what is saved.
        ZapisBajty(Pracovni, "");
        nazev_ = "situace.trk";
        dodana_.clear();
        zakon_ = nullptr;
        rok_ = 0;
        ucastRepubliky_.reset();
        udajeZmeneny_ = zmeneno_ = true;
    }
    return SeStavem(odpoved, zmeneno, Stav());
}

// Goes through the working file: save under the new list's name, then open that file again. Both
// steps can fail, and each failure has to leave the old list in force in memory and on disk.
std::string TPracovisteStranky::ZmenStrany(const std::string& soubor) {
    TOdpoved odpoved(nazev_);
    // The situation saved naming the other list and opened again: the shares go to the rows they had.
    TVolby& volby = pracoviste_.Volby();
    const TJmenoSouboru puvodni = volby.SouborStran;
    volby.SouborStran = TJmenoSouboru::ZeSystemu(soubor);
    const std::optional<TChyba> neulozeno = UlozPracovni();
    // Restored before the outcome of the save is looked at, so the early return below also leaves
    // the old name in place.
    volby.SouborStran = puvodni;
    if (neulozeno) {
        odpoved.Pridej(*neulozeno);
        return SeStavem(odpoved, false, Stav());
    }
    // Taken before the reopening, which replaces the rules in the workbench.
    const TNastaveniPravidel nastaveni = pracoviste_.Nastaveni();
    THlaseni hlaseni;
    const bool otevreno = pracoviste_.OtevriSituaci(Jmeno(Pracovni), hlaseni);
    odpoved.Pridej(hlaseni);
    if (otevreno) {
        // The rules stay as they were edited, the law's included.
        pracoviste_.Nastav(nastaveni);
        // UlozPracovni wrote the entered turnout into the file, so after the reopening record 0
        // holds it and the kept copy is no longer needed.
        ucastRepubliky_.reset();
        udajeZmeneny_ = zmeneno_ = true;
    } else {
        // The file still names the refused list; saving again with the restored name brings it
        // back in line with the situation in memory.
        UlozPracovni();
    }
    return SeStavem(odpoved, otevreno, Stav());
}

std::string TPracovisteStranky::NoveVolby() {
    pracoviste_.NoveVolby();
    // ucastRepubliky_ is deliberately not reset here: the turnouts stay, and record 0 may still
    // hold the computed one.
    udajeZmeneny_ = zmeneno_ = true;
    return SeStavem(TOdpoved(nazev_), true, Stav());
}

std::string TPracovisteStranky::Zadej(double cisloKraje, std::optional<double> cisloStrany,
                                      const std::string& text, bool souhlas) {
    TOdpoved odpoved(nazev_);
    const TVolby& volby = pracoviste_.Volby();
    // Checked as the numbers came: a conversion to int first would take 2^32 + 1 for 1.
    const auto jeIndex = [](double cislo, int pocet) {
        // With 15 records, 0 to 14 pass, while 15, -1 and 2.5 are refused. NaN fails the first
        // comparison, so it is refused as well.
        return cislo >= 0 && cislo < pocet && cislo == std::trunc(cislo);
    };
    if (!jeIndex(cisloKraje, volby.PocetKraju) || (cisloStrany && !jeIndex(*cisloStrany, volby.PocetStran))) {
        const auto cislo = [](double c) { return FloatToStrPresne(c, ',').ToUtf8(); };
        odpoved.Pridej("MimoSituaci", {"V situaci není kraj " + cislo(cisloKraje) +
                                           (cisloStrany ? " nebo strana " + cislo(*cisloStrany) : "") + ".",
                                       "Špatný vstup", MB_ICONERROR});
        return SeStavem(odpoved, false, Stav());
    }
    const int kraj = static_cast<int>(cisloKraje);
    // For a turnout there is no party; 0 only fills the argument, and `udaj` says which kind of
    // value is meant.
    const int strana = cisloStrany ? static_cast<int>(*cisloStrany) : 0;
    const TUdaj udaj = cisloStrany ? TUdaj::Procenta : TUdaj::Ucast;
    // The page's decimal separator is the Czech comma.
    const std::variant<double, TChyba> hodnota =
        pracoviste_.PrectiUdaj(udaj, AnsiString::FromUtf8(text), kraj, strana, ',');
    // The text is judged before the question is asked, so the user never has to consent to
    // overwriting regions with a value that would then be refused.
    if (const TChyba* chyba = std::get_if<TChyba>(&hodnota)) {
        odpoved.Pridej(*chyba);
        return SeStavem(odpoved, false, Stav());
    }
    if (pracoviste_.PrepiseKraje(kraj) && !souhlas) {
        odpoved.Zeptej(TOtazka::PrepsatKraje);
        return SeStavem(odpoved, false, Stav());
    }
    pracoviste_.ZadejUdaj(udaj, std::get<double>(hodnota), kraj, strana);
    // Record 0 now holds the newly entered turnout. If the kept value stayed, UcastRepubliky would
    // go on returning the older one.
    if (kraj == 0 && udaj == TUdaj::Ucast) ucastRepubliky_.reset();
    udajeZmeneny_ = zmeneno_ = true;
    return SeStavem(odpoved, true, Stav());
}

std::string TPracovisteStranky::PromitniPruzkum(const std::string& pruzkum, bool souhlas) {
    TOdpoved odpoved(nazev_);
    std::string chyba;
    // Empty when the text cannot be read as a poll; `chyba` then holds the wording shown to the
    // user.
    const std::optional<std::vector<double>> podily = PrectiPruzkum(pracoviste_.Volby(), pruzkum, chyba);
    if (!podily) {
        // The title the poll dialog gives it.
        odpoved.Pridej("SpatnyPruzkum", {chyba, "Špatný vstup", MB_ICONERROR});
        return SeStavem(odpoved, false, Stav());
    }
    if (pracoviste_.PromitnutiPrepiseKraje() && !souhlas) {
        odpoved.Zeptej(TOtazka::PromitnoutPruzkum);
        return SeStavem(odpoved, false, Stav());
    }
    if (const std::optional<TChyba> e = pracoviste_.PromitniPruzkum(*podily)) {
        odpoved.Pridej(*e);
        return SeStavem(odpoved, false, Stav());
    }
    udajeZmeneny_ = zmeneno_ = true;
    return SeStavem(odpoved, true, Stav());
}

std::string TPracovisteStranky::Nastav(const std::string& text) {
    TOdpoved odpoved(nazev_);
    const Json j = Json::parse(text, nullptr, false);
    // The changes go into a copy, so a value of the wrong type halfway through leaves the
    // workbench's rules untouched. The seed is a member and is written directly, which is why it
    // is read last, when no later key can fail.
    TNastaveniPravidel n = pracoviste_.Nastaveni();
    const TNastaveniPravidel predtim = n;
    try {
        if (j.contains("poslancu")) n.Poslancu = AnsiString::FromUtf8(j["poslancu"].get<std::string>());
        if (j.contains("min_strany")) n.MinStrany = j["min_strany"].get<int>();
        if (j.contains("min_koalice")) n.MinKoalice = j["min_koalice"].get<int>();
        if (j.contains("prah_v_kraji")) n.PrahVKraji = j["prah_v_kraji"].get<bool>();
        if (j.contains("metoda")) n.Metoda = j["metoda"].get<int>();
        if (j.contains("seminko")) seminko_ = j["seminko"].get<std::uint32_t>();
    } catch (const nlohmann::json::exception&) {
        odpoved.Pridej("ChybaProgramu", {"Nastavení nejde přečíst: " + text, "Chyba programu", MB_OK});
        return SeStavem(odpoved, false, Stav());
    }
    // A method number outside the list is replaced by the previous one without a message; the
    // other settings of the same call still apply.
    if (n.Metoda < 0 || n.Metoda >= PocetMetod) n.Metoda = predtim.Metoda;
    pracoviste_.Nastav(n);
    // The seats typed count at the next „Spočti!“; another method or threshold makes the result stale.
    if (n.Metoda != predtim.Metoda || n.MinStrany != predtim.MinStrany ||
        n.MinKoalice != predtim.MinKoalice || n.PrahVKraji != predtim.PrahVKraji)
        pracoviste_.ZneplatniVysledek();
    // The method and the seed are not tested here, so changing only those leaves zmeneno_ as it
    // was. A typed seat count is tested here but not above: it marks the situation as changed
    // while the result shown stays.
    if (!(n.Poslancu == predtim.Poslancu) || n.MinStrany != predtim.MinStrany ||
        n.MinKoalice != predtim.MinKoalice || n.PrahVKraji != predtim.PrahVKraji)
        zmeneno_ = true;
    return SeStavem(odpoved, true, Stav());
}

std::string TPracovisteStranky::Spocti() {
    TOdpoved odpoved(nazev_);
    const std::variant<TPravidla, TChyba> pravidla = pracoviste_.Pravidla();
    if (const TChyba* chyba = std::get_if<TChyba>(&pravidla)) {
        odpoved.Pridej(*chyba);
        // A failed attempt also removes the earlier result, so the page does not show seats next
        // to an error about the present input.
        pracoviste_.ZneplatniVysledek();
        return SeStavem(odpoved, false, Stav());
    }
    // Every computation draws its ties from the seed, as tarnik-cli started with it does.
    pracoviste_.Zamichej(seminko_);
    // Must be read before the computation, which overwrites record 0. If 65 was entered and the
    // computation writes 62.4, 65 is kept; the next run reads the kept 65 again, not 62.4.
    const double ucast = UcastRepubliky();
    if (const std::optional<TChyba> chyba = pracoviste_.Spocti(std::get<TPravidla>(pravidla))) {
        odpoved.Pridej(*chyba);
        pracoviste_.ZneplatniVysledek();
        return SeStavem(odpoved, false, Stav());
    }
    // Set only after success, when record 0 holds the computed turnout.
    ucastRepubliky_ = ucast;
    return SeStavem(odpoved, true, Stav());
}

std::string TPracovisteStranky::Vypis(int format, bool porovnat, bool postup) const {
    const TVysledek* vysledek = pracoviste_.Vysledek();
    if (vysledek == nullptr) return "";
    // The rules the result was computed with, which can differ from those being edited, for
    // instance after a new seat count was typed.
    const TPravidla& pravidla = pracoviste_.PravidlaVysledku();
    TVysledekCli cli{pravidla.Metoda,
                     ',',
                     pracoviste_.NazvyRozdeleni()[pracoviste_.RozdeleniVPlatnosti()],
                     {},
                     nullptr,
                     {},
                     pravidla};
    if (porovnat) cli.porovnani = pracoviste_.Porovnej();
    // Declared outside the condition because cli.postup points to it and the printing below still
    // reads it.
    TPostup kroky;
    if (postup && pracoviste_.PostupVysledku(kroky)) {
        cli.postup = &kroky;
        cli.hranice = pracoviste_.HraniceVysledku();
    }
    std::ostringstream out;
    ::Vypis(out, static_cast<TFormatVystupu>(format), pracoviste_.Volby(), *vysledek, cli);
    return out.str();
}

std::string TPracovisteStranky::Porovnani() const {
    return Vypis(static_cast<int>(TFormatVystupu::Json), true, false);
}

std::string TPracovisteStranky::Csv() const {
    return Vypis(static_cast<int>(TFormatVystupu::Csv), false, false);
}

std::string TPracovisteStranky::PostupHtml() const {
    return Vypis(static_cast<int>(TFormatVystupu::Html), false, true);
}

// Rewrites the working file only when something changed or the file is missing, then returns its
// bytes. On a failed save `bajty` is left as the caller passed it.
std::string TPracovisteStranky::Uloz(std::string& bajty) {
    TOdpoved odpoved(nazev_);
    if (zmeneno_ || !std::filesystem::exists(Pracovni)) {
        // Saved over a file that is there: in WebAssembly's file system a new file written the
        // program's way (unnamed, then linked) was lost.
        if (!std::filesystem::exists(Pracovni)) ZapisBajty(Pracovni, "");
        if (const std::optional<TChyba> chyba = UlozPracovni()) {
            odpoved.Pridej(*chyba);
            return SeStavem(odpoved, false, Stav());
        }
        // Only the need to rewrite the file ends here. udajeZmeneny_ stays set, so after saving
        // the state still reports that the data differ from those opened.
        zmeneno_ = false;
    }
    bajty = BajtySouboru(Pracovni);
    return SeStavem(odpoved, true, Stav());
}

double TPracovisteStranky::UcastRepubliky() const {
    // Without a kept value the record itself holds the entered turnout, either because nothing has
    // been computed yet or because a new one was entered since.
    return ucastRepubliky_.value_or(pracoviste_.Volby().Kraje[0].Ucast);
}

std::optional<TChyba> TPracovisteStranky::UlozPracovni() {
    // The turnout of the whole country as entered, not as the result shown wrote it.
    TKraj& republika = pracoviste_.Volby().Kraje[0];
    const double vypoctena = republika.Ucast;
    // Swapped in only for the duration of the save. The computed value returns afterwards whether
    // or not the save succeeded, so the record again agrees with the result shown.
    republika.Ucast = UcastRepubliky();
    std::optional<TChyba> chyba = pracoviste_.UlozSituaci(Jmeno(Pracovni));
    republika.Ucast = vypoctena;
    return chyba;
}
