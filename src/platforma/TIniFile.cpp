/*
 * Parses an INI file into line records that point into the text as read, and groups them into
 * numbered sections. Two hash tables map a folded section name to its section and a key name
 * within a section to its line; they store numbers, and names are parsed again from the lines when
 * compared. Reading goes from section to key to the value after the equals sign. Writing replaces
 * the text of a line or adds one to its section, with the new text kept in vlastni_, and
 * UpdateFile then joins the sections into one string and saves it.
 */
#include "platforma/TIniFile.h"

#include "platforma/Cisla.h"
#include "platforma/Exception.h"
#include "platforma/ZapisSouboru.h"

#include <set>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::string_view KonceRadku[] = {"", "\n", "\r\n", "\r"};
// The values index KonceRadku, so both lists must keep the same order. The starting value 2 of
// konecRadku_ is CrLf.
enum : std::uint8_t { BezKonce, Lf, CrLf, Cr };

// A carriage return ends a line, so no line holds one.
bool JeMezera(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Orizni(std::string_view s) {
    while (!s.empty() && JeMezera(s.front())) s.remove_prefix(1);
    while (!s.empty() && JeMezera(s.back())) s.remove_suffix(1);
    return s;
}

unsigned char Slozeny(char c) {
    // The cast keeps bytes above 0x7F from becoming negative where char is signed.
    return MalePismeno1250(static_cast<unsigned char>(c));
}

bool StejneSlozene(std::string_view a, std::string_view b) {
    // Folding replaces one byte by one byte, so names of different length cannot match.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Slozeny(a[i]) != Slozeny(b[i])) return false;
    return true;
}

// FNV-1a of the folded name, continuing from `hash`, with its bits mixed at the end: the table is
// indexed by the low bits, which FNV alone leaves alike for names such as "1" to "127".
std::uint32_t HashSlozeneho(std::string_view nazev, std::uint32_t hash = 2166136261u) {
    for (char c : nazev)
        hash = (hash ^ Slozeny(c)) * 16777619u;
    hash ^= hash >> 16;
    hash *= 0x85ebca6bu;
    hash ^= hash >> 13;
    hash *= 0xc2b2ae35u;
    return hash ^ (hash >> 16);
}

// The four bytes of the section number are hashed before the name, lowest first, so the same key
// in two sections normally starts its search at different slots. Equal hashes are still possible,
// which is why the searches compare the section too.
std::uint32_t HashKlice(std::uint32_t sekce, std::string_view klic) {
    std::uint32_t hash = 2166136261u;
    for (int i = 0; i < 4; ++i)
        hash = (hash ^ ((sekce >> (8 * i)) & 0xFF)) * 16777619u;
    return HashSlozeneho(klic, hash);
}

// The section name when the line is a section header.
std::optional<std::string_view> NazevHlavicky(std::string_view radek) {
    radek = Orizni(radek);
    if (radek.empty() || radek.front() != '[') return std::nullopt;
    radek.remove_prefix(1);
    // The first ']' ends the name and the text after it is ignored. Without one, find gives npos
    // and the rest of the line is taken: both "[ Abc ] x" and "[Abc" give "Abc".
    return Orizni(radek.substr(0, radek.find(']')));
}

// The key name when the line is "key=value".
std::optional<std::string_view> NazevKlice(std::string_view radek) {
    std::size_t rovnitko = radek.find('=');
    if (rovnitko == std::string_view::npos) return std::nullopt;
    // The first equals sign divides the line, so "a = b=c" has the key "a" and the value "b=c".
    // Nothing treats a semicolon specially: ";x=1" has the key ";x".
    return Orizni(radek.substr(0, rovnitko));
}

bool JePrazdny(std::string_view radek) {
    return Orizni(radek).empty();
}

bool VUvozovkach(std::string_view hodnota) {
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    return hodnota.size() >= 2 && (hodnota.front() == '"' || hodnota.front() == '\'') &&
           hodnota.back() == hodnota.front();
}

// The text to write for `hodnota` so that reading gives it back.
std::string ZapisHodnoty(const std::string& hodnota) {
    // A value "a" that includes its own quotes is stored as ""a"", and reading takes off just the
    // outer pair. A value with a quote at one end only is stored as it is.
    if (Orizni(hodnota).size() == hodnota.size() && !VUvozovkach(hodnota)) return hodnota;
    return '"' + hodnota + '"';
}

} // namespace

template <class Stejne>
std::optional<std::uint32_t> TIniFile::TIndex::Najdi(std::uint32_t hash, Stejne stejne) const {
    // With no slots the mask below would wrap to the largest number and the first access would be
    // out of range.
    if (sloty_.empty()) return std::nullopt;
    const std::size_t maska = sloty_.size() - 1;
    // Linear probing. The table size is a power of two, so the mask wraps the index round to 0.
    // Entries are never removed, so an empty slot proves that the name is absent; the loop relies
    // on there being one.
    for (std::size_t i = hash & maska;; i = (i + 1) & maska) {
        const Slot& slot = sloty_[i];
        if (slot.hodnota == ZadnyRadek) return std::nullopt;
        if (slot.hash == hash && stejne(slot.hodnota)) return slot.hodnota;
    }
}

template <class Stejne>
bool TIniFile::TIndex::Pridej(std::uint32_t hash, std::uint32_t hodnota, Stejne stejne) {
    // The first entry of a name stays and later ones are refused. This is what makes the first of
    // several equal sections or keys the one that is found.
    if (Najdi(hash, stejne)) return false;
    // At most half full, so that a search soon meets an empty slot.
    if (2 * (pocet_ + 1) > sloty_.size()) {
        // The first entry creates 16 slots. The eighth still fits, as 2 * 8 = 16, and the ninth
        // gives 18 and doubles the table to 32.
        std::vector<Slot> stare(std::max<std::size_t>(16, 2 * sloty_.size()), Slot{0, ZadnyRadek});
        stare.swap(sloty_);
        for (const Slot& slot : stare)
            if (slot.hodnota != ZadnyRadek) {
                // The stored hash is enough to place an entry again. The entries are known to
                // differ, so no names are compared.
                std::size_t i = slot.hash & (sloty_.size() - 1);
                while (sloty_[i].hodnota != ZadnyRadek)
                    i = (i + 1) & (sloty_.size() - 1);
                sloty_[i] = slot;
            }
    }
    // Computed after the growth, because a larger table has a different mask.
    std::size_t i = hash & (sloty_.size() - 1);
    while (sloty_[i].hodnota != ZadnyRadek)
        i = (i + 1) & (sloty_.size() - 1);
    sloty_[i] = Slot{hash, hodnota};
    ++pocet_;
    return true;
}

TIniFile::TIniFile(const TJmenoSouboru& FileName) : jmeno_(FileName), cesta_(FileName.Cesta()) {
#ifdef __GLIBC__
    // The buffers of a large file come from the system and go back to it when the file is closed.
    // The C library would otherwise raise this limit after the first large file and keep the
    // memory of the next ones for itself.
    ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    TObsahSouboru obsah = PrectiSoubor(cesta_);
    stav_ = obsah.stav;
    text_ = std::move(obsah.bajty);
    // The mark is cut off before any offset is taken. From here on text_ must not change, as the
    // line records hold positions in it.
    if (text_.starts_with(Bom)) {
        bom_ = true;
        text_.erase(0, Bom.size());
    }
    // The section for lines before the first header, so sekce_.back() is valid from the start.
    sekce_.emplace_back();
    bool prvniKonec = true;
    std::uint32_t posledniObsah = 0; // after the last line of the section that is not blank
    auto uzavriSekci = [&](std::uint32_t konec) {
        Sekce& s = sekce_.back();
        s.do_ = konec;
        s.obsahDo = std::max(s.od, posledniObsah);
    };
    const std::size_t delka = text_.size();
    for (std::size_t zacatek = 0; zacatek < delka;) {
        std::size_t i = zacatek;
        while (i < delka && text_[i] != '\n' && text_[i] != '\r')
            ++i;
        std::uint8_t konec = BezKonce;
        std::size_t dalsi = i;
        if (i < delka) {
            // CR followed by LF is one line end; a CR before anything else, or as the last byte,
            // stands alone.
            konec = text_[i] == '\n' ? Lf : (i + 1 < delka && text_[i + 1] == '\n') ? CrLf : Cr;
            dalsi = i + KonceRadku[konec].size();
            if (prvniKonec) konecRadku_ = konec;
            prvniKonec = false;
        }
        const auto radek = static_cast<std::uint32_t>(radky_.size());
        const std::string_view text(text_.data() + zacatek, i - zacatek);
        if (NazevHlavicky(text)) {
            uzavriSekci(radek);
            Sekce nova;
            nova.hlavicka = radek;
            nova.od = nova.obsahDo = posledniObsah = radek + 1;
            sekce_.push_back(std::move(nova));
        } else if (!JePrazdny(text)) {
            posledniObsah = radek + 1;
        }
        radky_.push_back(Radek{static_cast<std::uint32_t>(zacatek), static_cast<std::uint32_t>(i - zacatek),
                               static_cast<std::uint32_t>(sekce_.size() - 1), konec, false});
        // Indexing comes after the record is stored, because both functions read the line back
        // through Text. The section before the first header has ZadnyRadek here and so takes the
        // key branch.
        if (sekce_.back().hlavicka == radek)
            ZaradSekci(static_cast<std::uint32_t>(sekce_.size() - 1));
        else
            ZaradKlic(radek);
        // Moves past the line end, so a file that ends in one gets no extra empty line: "a\n" is a
        // single record.
        zacatek = dalsi;
    }
    uzavriSekci(static_cast<std::uint32_t>(radky_.size()));
}

std::string_view TIniFile::Text(std::uint32_t radek) const {
    const Radek& r = radky_[radek];
    // For such a line zacatek is an index and delka is not used. The returned view is good only
    // until vlastni_ grows or that string is replaced.
    if (r.vlastni) return vlastni_[r.zacatek];
    return std::string_view(text_.data() + r.zacatek, r.delka);
}

std::string_view TIniFile::NazevSekce(std::uint32_t sekce) const {
    // Must not be called for section 0, which has no header line to parse.
    return *NazevHlavicky(Text(sekce_[sekce].hlavicka));
}

void TIniFile::ZaradSekci(std::uint32_t sekce) {
    const std::string_view nazev = NazevSekce(sekce);
    // A section whose name is taken stays in sekce_ and is written back, but NajdiSekci does not
    // return it, so reads do not see its keys.
    sekce_[sekce].prvni = indexSekci_.Pridej(HashSlozeneho(nazev), sekce, [&](std::uint32_t jina) {
        return StejneSlozene(NazevSekce(jina), nazev);
    });
}

void TIniFile::ZaradKlic(std::uint32_t radek) {
    const std::uint32_t sekce = radky_[radek].sekce;
    if (sekce == 0) return; // lines before the first section hold no keys
    const auto klic = NazevKlice(Text(radek));
    if (!klic) return;
    // The result is not needed: a repeated key keeps its line in the file, and the first one stays
    // in the index.
    indexKlicu_.Pridej(HashKlice(sekce, *klic), radek, [&](std::uint32_t jiny) {
        return radky_[jiny].sekce == sekce && StejneSlozene(*NazevKlice(Text(jiny)), *klic);
    });
}

std::optional<std::uint32_t> TIniFile::NajdiSekci(std::string_view nazev) const {
    // Names taken from the file are trimmed, so the name asked for must be too.
    nazev = Orizni(nazev);
    return indexSekci_.Najdi(HashSlozeneho(nazev),
                             [&](std::uint32_t sekce) { return StejneSlozene(NazevSekce(sekce), nazev); });
}

std::optional<std::uint32_t> TIniFile::NajdiKlic(std::uint32_t sekce, std::string_view klic) const {
    klic = Orizni(klic);
    return indexKlicu_.Najdi(HashKlice(sekce, klic), [&](std::uint32_t radek) {
        return radky_[radek].sekce == sekce && StejneSlozene(*NazevKlice(Text(radek)), klic);
    });
}

std::vector<AnsiString> TIniFile::ReadSections() const {
    std::vector<AnsiString> nazvy;
    for (std::size_t i = 1; i < sekce_.size(); ++i)
        if (sekce_[i].prvni) nazvy.emplace_back(std::string(NazevSekce(static_cast<std::uint32_t>(i))));
    return nazvy;
}

std::vector<AnsiString> TIniFile::OpakovaneSekce() const {
    std::vector<AnsiString> nazvy;
    std::set<std::uint32_t> uvedene; // by the first section of the name
    for (std::size_t i = 1; i < sekce_.size(); ++i) {
        if (sekce_[i].prvni) continue;
        // The search cannot fail, as a section is marked as not first only when its name is
        // already indexed.
        const std::uint32_t prvni = *NajdiSekci(NazevSekce(static_cast<std::uint32_t>(i)));
        // The spelling is that of the first header, and the order is that of the first repeats:
        // [A] [B] [b] [A] gives B, then A.
        if (uvedene.insert(prvni).second) nazvy.emplace_back(std::string(NazevSekce(prvni)));
    }
    return nazvy;
}

AnsiString TIniFile::ReadString(const AnsiString& sekce, const AnsiString& klic,
                                const AnsiString& vychozi) const {
    const auto s = NajdiSekci(sekce.Bajty());
    if (!s) return vychozi;
    const auto radek = NajdiKlic(*s, klic.Bajty());
    if (!radek) return vychozi;
    const std::string_view text = Text(*radek);
    // An indexed line is sure to contain an equals sign. Blanks go before the quotes and not again
    // after them, so blanks inside quotes survive.
    std::string_view hodnota = Orizni(text.substr(text.find('=') + 1));
    if (VUvozovkach(hodnota)) hodnota = hodnota.substr(1, hodnota.size() - 2);
    return AnsiString(std::string(hodnota.substr(0, MaxDelkaHodnoty)));
}

int TIniFile::ReadInteger(const AnsiString& sekce, const AnsiString& klic, int vychozi) const {
    // A missing key is passed on as an empty string, so StrToIntDef alone decides when vychozi
    // applies.
    return StrToIntDef(ReadString(sekce, klic, AnsiString()), vychozi);
}

double TIniFile::ReadFloat(const AnsiString& sekce, const AnsiString& klic, double vychozi, char oddelovac) const {
    return CtiCislo(ReadString(sekce, klic, AnsiString()), oddelovac).value_or(vychozi);
}

// WriteString does not make this test itself; it is for the caller to ask beforehand.
bool TIniFile::CteSeZpet(const AnsiString& hodnota) {
    // The quotes that WriteString may add are dropped before the cut.
    return hodnota.Bajty().size() <= MaxDelkaHodnoty &&
           hodnota.Bajty().find_first_of("\r\n") == std::string::npos;
}

// Only stores the line. The caller must also enter the returned number as a header or in pridane,
// since UpdateFile goes through the sections and not through radky_.
std::uint32_t TIniFile::PridejRadek(std::string text, std::uint32_t sekce) {
    vlastni_.push_back(std::move(text));
    radky_.push_back(Radek{static_cast<std::uint32_t>(vlastni_.size() - 1), 0, sekce, konecRadku_, true});
    return static_cast<std::uint32_t>(radky_.size() - 1);
}

std::optional<std::uint32_t> TIniFile::PosledniRadek() const {
    // Tests the parts of the last section in the reverse of the order in which UpdateFile writes
    // them: blank tail, added lines, content, header. The two must agree. An empty file has no
    // last line.
    const Sekce& s = sekce_.back();
    if (s.do_ > s.obsahDo) return s.do_ - 1;
    if (!s.pridane.empty()) return s.pridane.back();
    if (s.obsahDo > s.od) return s.obsahDo - 1;
    if (s.hlavicka != ZadnyRadek) return s.hlavicka;
    return std::nullopt;
}

void TIniFile::DoplnKonec(std::optional<std::uint32_t> radek) {
    // Only the last line of a file can lack its line end; a line now follows it.
    if (radek && radky_[*radek].konec == BezKonce) radky_[*radek].konec = konecRadku_;
}

void TIniFile::WriteString(const AnsiString& sekce, const AnsiString& klic, const AnsiString& hodnota) {
    zmeneno_ = true;
    std::optional<std::uint32_t> s = NajdiSekci(sekce.Bajty());
    if (!s) {
        // Must come before the new section is added, because PosledniRadek looks at the last one.
        DoplnKonec(PosledniRadek());
        s = static_cast<std::uint32_t>(sekce_.size());
        Sekce nova;
        nova.hlavicka = PridejRadek("[" + sekce.Bajty() + "]", *s);
        sekce_.push_back(std::move(nova));
        // Needs the section in sekce_ and its header line in radky_. The ranges of the new section
        // stay 0, so it consists of its header and pridane.
        ZaradSekci(*s);
    }
    const std::string zapis = ZapisHodnoty(hodnota.Bajty());
    if (const auto radek = NajdiKlic(*s, klic.Bajty())) {
        // The key keeps its spelling from the file, so its index entry remains valid. The name is
        // copied here before vlastni_ changes, as the view may point into it.
        const std::string novy = std::string(*NazevKlice(Text(*radek))) + "=" + zapis;
        Radek& r = radky_[*radek];
        if (r.vlastni) {
            vlastni_[r.zacatek] = novy;
        } else {
            // The record now points to its own text and keeps its place and line end. text_ is
            // left alone, so the offsets of other lines still hold.
            vlastni_.push_back(novy);
            r.zacatek = static_cast<std::uint32_t>(vlastni_.size() - 1);
            r.vlastni = true;
        }
        return;
    }
    // A new key goes after the last line of the section that is not blank.
    Sekce& cil = sekce_[*s];
    // Finds the line that the new one will follow. Adding y=2 to "[A]\nx=1" first ends the x line
    // and gives "[A]\nx=1\ny=2\n".
    DoplnKonec(!cil.pridane.empty()   ? cil.pridane.back()
               : cil.obsahDo > cil.od ? cil.obsahDo - 1
                                      : cil.hlavicka);
    const std::uint32_t radek = PridejRadek(klic.Bajty() + "=" + zapis, *s);
    sekce_[*s].pridane.push_back(radek);
    // Lets a later read or write of this key find the new line instead of adding a second one.
    ZaradKlic(radek);
}

void TIniFile::WriteInteger(const AnsiString& sekce, const AnsiString& klic, int hodnota) {
    WriteString(sekce, klic, IntToStr(hodnota));
}

void TIniFile::WriteFloat(const AnsiString& sekce, const AnsiString& klic, double hodnota, char oddelovac) {
    WriteString(sekce, klic, FloatToStr(hodnota, oddelovac));
}

void TIniFile::UpdateFile() {
    // With no change there is nothing to save, so a file that could not be read raises no
    // exception here.
    if (!zmeneno_) return;
    auto chyba = [this](const std::string& proc) {
        return Exception("Unable to write to " + jmeno_.Text() + "\n" + proc);
    };
    if (stav_ == TStavSouboru::PrilisVelky || stav_ == TStavSouboru::Necitelny)
        throw chyba("Soubor nelze uložit: jeho dosavadní obsah nejde přečíst a přepsáním by se ztratil.");

    std::string obsah;
    // 32 bytes for a written line is an estimate; the string grows if it is too low.
    obsah.reserve(text_.size() + Bom.size() + 32 * vlastni_.size());
    if (bom_) obsah += Bom;
    auto pridej = [&](std::uint32_t radek) {
        // Text and line end come from the record, so an untouched line is written as it was read,
        // even in a file with mixed line ends.
        obsah += Text(radek);
        obsah += KonceRadku[radky_[radek].konec];
    };
    for (const Sekce& s : sekce_) {
        if (s.hlavicka != ZadnyRadek) pridej(s.hlavicka);
        for (std::uint32_t r = s.od; r < s.obsahDo; ++r)
            pridej(r);
        for (std::uint32_t r : s.pridane)
            pridej(r);
        for (std::uint32_t r = s.obsahDo; r < s.do_; ++r)
            pridej(r);
    }
    const TChybaZapisu vysledek = ZapisSoubor(cesta_, obsah);
    if (vysledek != TChybaZapisu::Zadna)
        throw chyba("Soubor nelze uložit: " + ProcNelzeZapsat(vysledek) + ".");
    // Reached only after a successful save. After an exception the change stays marked, and
    // another call tries again.
    zmeneno_ = false;
}
