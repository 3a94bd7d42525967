/*
 * Turns error records and questions into Czech message boxes. A TChyba carries a code and a few
 * general fields, and the code decides what each field means, so whoever fills a record must agree
 * with the case that reads it here. Oznameni picks the sentence, title and icon; its list form
 * does so for a whole report, and JednimRadkem folds the result into one line through the stderr
 * sink. NazevKodu and NazevOtazky give the enumerators as text, while Ukazka and OznaceniKraje
 * prepare foreign text and region names for use in a sentence. No function here keeps state
 * between calls.
 */
#include "volby/Chyby.h"

#include "platforma/CteniSouboru.h"
#include "volby/Model.h"

namespace {

constexpr const char* SpatnyVstup = "Špatný vstup";
// Title of the boxes that are built directly with MB_OK, without an icon, instead of through
// Chyba. They report a fault of the program, not of the user's input.
constexpr const char* ChybaProgramu = "Chyba programu";
constexpr const char* SouborNenalezen = "Soubor nenalezen";
constexpr const char* ChybaOtevirani = "Chyba při otevírání";
constexpr const char* ChybaUkladani = "Chyba při ukládání";
constexpr const char* ChybnaHodnota = "Chybná hodnota v souboru";

// Where the desktop program looks for its data files, which the page ships itself; literals, so that
// the library holds no writable data.
#define UKONCETE_PROGRAM "\n\nProsím, ukončete program a napravte to."
// The shared ending is a macro because only adjacent literals are joined at compile time; a
// constant pointer could not be appended to a literal here.
constexpr char KdeMajiBytData[] = "\nMusí být v aktuálním adresáři, odkud je program volán." UKONCETE_PROGRAM;
constexpr char KdeMajiBytKraje[] = "\nMusí být v umístěn tak, jak je uvedeno v 'Rozdel.ini'." UKONCETE_PROGRAM;
#undef UKONCETE_PROGRAM

// Prints plain digits without grouping, so 1234567 stays "1234567". It takes whole numbers only,
// so values with decimals reach the messages as ready text in the record.
std::string Cislo(std::int64_t n) { return std::to_string(n); }

// The error icon alone also means a single OK button, because MB_OK is 0. Boxes that need a
// warning icon, no icon or other buttons are built with braces at their place.
TOznameni Chyba(std::string text, const char* titulek) { return {std::move(text), titulek, MB_ICONERROR}; }

// Why a region file's fixed seats are refused.
std::string ProcChybneMandaty(const TChyba& c) {
    // Gives only the middle of a sentence: the caller puts "V souboru X " before it and the
    // refusal after it. In this branch and the next, Kraj holds the rejected value as it was
    // written, not a region's name, and Text holds the section. With Text "Praha", Kraj "0" and A
    // 200 it reads "má sekce [Praha] neplatný počet mandátů „0“: musí to být celé číslo od 1 do
    // 200."
    if (c.Kod == TKodChyby::NeplatneMandatyKraje)
        return "má sekce [" + c.Text + "] neplatný počet mandátů „" + c.Kraj + "“: musí to být celé číslo od 1 do " +
               Cislo(c.A) + ".";
    // Levelling seats may be 0, unlike the fixed seats above, which start from 1; A is again the
    // highest allowed value.
    if (c.Kod == TKodChyby::NeplatneVyrovnavaciMandaty)
        return "má sekce [" + c.Text + "] neplatný počet vyrovnávacích mandátů (klíč Vyrovnavacich) „" +
               c.Kraj + "“: musí to být celé číslo od 0 do " + Cislo(c.A) + ".";
    if (c.Kod == TKodChyby::VyrovnavaciBezPevnychMandatu)
        return "má sekce [" + c.Text +
               "] vyrovnávací mandáty (klíč Vyrovnavacich), ale kraje nemají pevný počet mandátů (klíč "
               "Mandatu). Vyrovnávací mandáty doplňují jen pevné mandáty obvodů.";
    // A counts the regions that have the key and B all regions; Text names a section where it is
    // missing. With A 13 and B 14 the text says "jen 13 z 14 krajů".
    if (c.Kod == TKodChyby::CastecnePevneMandaty)
        return "má pevný počet mandátů (klíč Mandatu) jen " + Cislo(c.A) + " z " + Cislo(c.B) +
               " krajů; chybí v sekci [" + c.Text + "]. Uveďte ho u všech krajů, nebo u žádného.";
    // Reached without a test of the code, so it stands for PrilisMnohoPevnychMandatu, the one code
    // left of those the caller sends here. Another code added to that group needs its own branch
    // above, or it would be reported as too large a sum. A is the sum and B the limit.
    return "dávají pevné mandáty krajů dohromady " + Cislo(c.A) +
           " poslanců, ale parlament jich může mít nejvýše " + Cislo(c.B) + ".";
}

} // namespace

// Each case reads just the fields its code fills. The reader changes four messages: the missing
// party, division and region files, and the badly written number; the others are the same for the
// page and the desktop. The switch has no default, so a compiler that warns about unhandled
// enumerators can point out a new code that has no text yet.
TOznameni Oznameni(const TChyba& c, TCtenar ctenar) {
    const bool stranka = ctenar == TCtenar::Stranka;
    switch (c.Kod) {
    case TKodChyby::PoslancuNeniKladne:
        return Chyba("Počet poslanců musí být kladné číslo", SpatnyVstup);
    case TKodChyby::PrilisMnohoPoslancu:
        return Chyba("Počet poslanců může být nejvýše " + Cislo(c.A) + ".", SpatnyVstup);
    case TKodChyby::PodilMimoRozsah:
        return Chyba("V kraji " + c.Kraj + " vychází podíl strany " + c.Strana +
                         " mimo rozsah 0 až 100 %. Opravte zadaná procenta.",
                     SpatnyVstup);
    // The sum comes as finished text in Text, because Cislo would print it without its decimals.
    case TKodChyby::SoucetKrajeNad100:
        return Chyba("V kraji " + c.Kraj + " dávají zadaná procenta stran dohromady " + c.Text +
                         " %, víc než 100 %. Opravte zadaná procenta.",
                     SpatnyVstup);
    case TKodChyby::NeplatneHlasyKraje:
        return Chyba("Z účasti a počtu voličů kraje " + c.Kraj + " nevychází platný počet hlasů.", SpatnyVstup);
    case TKodChyby::ZadniVolici:
        return Chyba("Kraje nemají žádné voliče, volby nelze spočítat.", SpatnyVstup);
    case TKodChyby::MeneHlasuNezPoslancu:
        return Chyba("Odevzdaných hlasů (" + Cislo(c.A) + ") je méně než poslanců (" + Cislo(c.B) +
                         "), mandáty nelze rozdělit.",
                     SpatnyVstup);
    // A is the minimum for one region and B the number of regions, so their product is the
    // smallest workable parliament: with A 2 and B 14 the message asks for at least 28 members.
    case TKodChyby::MaloPoslancuNaMinimum:
        return Chyba("Každý kraj dostává nejméně " + Cislo(c.A) + " mandáty, proto toto rozdělení (krajů: " +
                         Cislo(c.B) + ") potřebuje alespoň " + Cislo(c.A * c.B) +
                         " poslanců. Zvyšte počet poslanců, nebo zvolte rozdělení s menším počtem krajů.",
                     SpatnyVstup);
    // A is the number of seats the regions would get and B the number of members, so the message
    // makes sense only when A is greater than B.
    case TKodChyby::MaloHlasuNaMandat:
        return Chyba("Na jeden mandát připadá příliš málo hlasů: kraje by dostaly " + Cislo(c.A) +
                         " mandátů, ale poslanců je jen " + Cislo(c.B) +
                         ". Snižte počet poslanců, nebo zvyšte účast či počet voličů.",
                     SpatnyVstup);
    case TKodChyby::NevybranePrahy:
        return Chyba("Vyberte minimální podíl hlasů pro strany i pro koalice.", SpatnyVstup);
    case TKodChyby::NeplatnePrahy:
        return Chyba("Minimální podíl hlasů musí být číslo od 0 do 100.", SpatnyVstup);
    case TKodChyby::MaloStran:
        return Chyba("Seznam stran musí obsahovat alespoň dvě strany.", SpatnyVstup);
    case TKodChyby::NeznamaMetoda:
        return {"Neznámá metoda výpočtu.", ChybaProgramu, MB_OK};
    // A only chooses the wording here and is not printed. Nonzero says that the advancing parties
    // have fewer votes than the region has seats, zero that they have no votes there.
    case TKodChyby::NulovaKvotaKraje:
        return Chyba("Kvóta kraje " + c.Kraj + " vyšla nulová: " +
                         (c.A ? "postupující strany v něm mají méně hlasů než kraj mandátů."
                              : "postupující strany v něm nemají žádné hlasy."),
                     SpatnyVstup);
    case TKodChyby::NulovaKvotaDruhehoSkrutinia:
        return Chyba("Kvóta 2. skrutinia vyšla nulová: zbytky hlasů nestačí na rozdělení " + Cislo(c.A) +
                         " neobsazených mandátů.",
                     SpatnyVstup);
    case TKodChyby::KrajBezHlasuPostupujicich:
        return Chyba("Postupující strany nemají v kraji " + c.Kraj +
                         " žádné hlasy, jeho mandáty proto nelze rozdělit.",
                     SpatnyVstup);
    // B is the sum of the fixed seats and A the number of members entered. With A 200 and B 199
    // the user reads that the number must be 199, not 200.
    case TKodChyby::MandatyNeodpovidajiObvodum:
        return Chyba("Kraje tohoto rozdělení mají pevný počet mandátů, dohromady " + Cislo(c.B) +
                         ". Počet poslanců proto musí být " + Cislo(c.B) + ", ne " + Cislo(c.A) + ".",
                     SpatnyVstup);
    case TKodChyby::PostupujiciBezHlasu:
        return Chyba("Postupující strany nemají žádné hlasy, mandáty proto nelze rozdělit.", SpatnyVstup);
    case TKodChyby::VyrovnaniBezDelitelskeMetody:
        return Chyba(
            "Rozdělení dává obvodům vyrovnávací mandáty (klíč Vyrovnavacich), ty se ale rozdělují jen "
            "dělitelovou metodou. Zvolte dělitelovou metodu, nebo rozdělení bez vyrovnávacích mandátů.",
            SpatnyVstup);
    case TKodChyby::PrvniDelitelNeniKladny:
        return Chyba("První dělitel (PrvniDelitel) musí být kladné číslo, je " + c.Text + ".", SpatnyVstup);
    case TKodChyby::PrvniDelitelBezDelitelskeMetody:
        return Chyba(
            "První dělitel (PrvniDelitel) platí jen pro dělitelové metody. Zvolte dělitelovou metodu, "
            "nebo první dělitel vynechte.",
            SpatnyVstup);
    case TKodChyby::NeplatnyPrahVyrovnani:
        return Chyba("Práh pro vyrovnávací mandáty (PrahVyrovnani) musí být od 0 do 100 %, je " + c.Text +
                         ".",
                     SpatnyVstup);
    case TKodChyby::NikdoNevyrovnava:
        return Chyba("Práh pro vyrovnávací mandáty (PrahVyrovnani) nepřekročila žádná strana s hlasy, "
                     "vyrovnávací mandáty proto nelze rozdělit.",
                     SpatnyVstup);
    // An empty Kraj means that no party passed the minimum for the whole parliament; a filled one
    // limits the message to that region. Code that reports a failure in one region must therefore
    // fill Kraj, or the message will speak of the whole country.
    case TKodChyby::NikdoNeprosel:
        return Chyba(c.Kraj.empty()
                         ? std::string("Minimum pro vstup do parlamentu nepřekročila žádná strana, mandáty "
                                       "proto nelze rozdělit.")
                         : "V kraji " + c.Kraj +
                               " nepřekročila minimum žádná strana, jeho mandáty proto nelze rozdělit.",
                     SpatnyVstup);
    // Text is shown as it is, so it has to be a complete sentence for the user already.
    case TKodChyby::ChybaProgramu:
        return {c.Text, ChybaProgramu, MB_OK};
    // A carries a TStavSouboru converted to a number, and ProcNelzePrecist words the reason from
    // it and the file name. SituaceNecitelna below uses the same convention under another title,
    // so a change to how the state is stored concerns both.
    case TKodChyby::SouborOdmitnut:
        return Chyba(ProcNelzePrecist(static_cast<TStavSouboru>(c.A), c.Soubor), "Soubor nelze načíst");
    // A repeated section refuses the whole file here, hence the error icon. In a situation file
    // the same finding is only a warning, because there the first section counts and reading goes
    // on; see OpakovanaSekceSituace.
    case TKodChyby::OpakovanaSekce:
        return Chyba("V souboru " + c.Soubor + " se opakuje sekce [" + c.Text +
                         "] (velikost písmen se nerozlišuje).\nSoubor se proto nenačte.",
                     "Opakovaná sekce");
    case TKodChyby::ChybiStrany:
        return Chyba("Nejde najít soubor se stranami " + c.Soubor + " nebo je prázdný." +
                         (stranka ? "" : KdeMajiBytData),
                     SouborNenalezen);
    case TKodChyby::PrilisMnohoStran:
        return Chyba("V souboru " + c.Soubor +
                         " je příliš mnoho stran.\n\nPokud vám vadí, že strany navíc odříznu, kontaktujte autora.",
                     "Příliš mnoho stran");
    // The std::string is needed: both the literal and the chosen hint are plain character
    // pointers, which cannot be added to each other. For the page the hint is empty, so the
    // message ends after the first sentence.
    case TKodChyby::ChybiRozdeleni:
        return Chyba(std::string("Nejde najít soubor se rozděleními 'Rozdel.ini' nebo je prázdný.") +
                         (stranka ? "" : KdeMajiBytData),
                     SouborNenalezen);
    case TKodChyby::PrilisMnohoRozdeleni:
        return Chyba("V souboru 'Rozdel.ini' je příliš mnoho možností.\n\nPokud vám vadí, že možnosti navíc "
                     "odříznu, kontaktujte autora.",
                     "Příliš mnoho rozdělení");
    // Region files get a different hint from the other two, because their place is given by
    // Rozdel.ini and not by the current directory.
    case TKodChyby::ChybiKraje:
        return Chyba(
            std::string("Nejde najít soubor s kraji nebo je prázdný.") +
                (stranka ? "" : KdeMajiBytKraje),
            SouborNenalezen);
    case TKodChyby::PrilisMnohoKraju:
        return Chyba("V souboru je příliš mnoho kraju.\n\nPokud vám vadí, že kraje navíc odříznu, kontaktujte "
                     "autora.",
                     "Příliš mnoho kraju");
    // These five codes share the frame of the sentence and the title, and ProcChybneMandaty
    // supplies the reason. The list must stay in step with the branches of that function, whose
    // last one takes whatever the others did not.
    case TKodChyby::NeplatneMandatyKraje:
    case TKodChyby::CastecnePevneMandaty:
    case TKodChyby::PrilisMnohoPevnychMandatu:
    case TKodChyby::NeplatneVyrovnavaciMandaty:
    case TKodChyby::VyrovnavaciBezPevnychMandatu:
        return Chyba("V souboru " + c.Soubor + " " + ProcChybneMandaty(c) + "\nSoubor se proto nenačte.",
                     "Chybné mandáty krajů");
    // Only the last words differ between the two codes. These are warnings, not errors. Text is
    // the section and Klic the key, and Plati is ready text that closes the message on its own
    // line.
    case TKodChyby::NecitelneCeleCislo:
    case TKodChyby::NecitelneCislo:
        return {"V souboru " + c.Soubor + " má v sekci [" + c.Text + "] klíč " + c.Klic + " hodnotu „" +
                    c.Hodnota + "“, která není " +
                    (c.Kod == TKodChyby::NecitelneCeleCislo ? "celé číslo" : "číslo") + ".\n" + c.Plati,
                ChybnaHodnota, MB_ICONWARNING};
    // A and B are the limits of the range, and the value itself is taken from Hodnota as text.
    // With Hodnota "150", A 0 and B 100 it reads "hodnotu 150, která není od 0 do 100."
    case TKodChyby::HodnotaMimoRozsah:
        return {"V souboru " + c.Soubor + " má v sekci [" + c.Text + "] klíč " + c.Klic + " hodnotu " +
                    c.Hodnota + ", která není od " + Cislo(c.A) + " do " + Cislo(c.B) + ".\n" + c.Plati,
                ChybnaHodnota, MB_ICONWARNING};
    // One box stands for A further unreadable values, so a badly damaged file does not need a box
    // for each of them.
    case TKodChyby::DalsiChybneHodnoty:
        return {"V souboru " + c.Soubor + " nejde přečíst ještě další hodnoty, celkem " + Cislo(c.A) +
                    ". Platí místo nich výchozí hodnoty.",
                ChybnaHodnota, MB_ICONWARNING};
    // Klic and Text name the first missing value. The turnout of 71,5 % is written into the
    // sentence and not taken from the record, so it has to be changed here too if the default for
    // missing turnouts changes.
    case TKodChyby::NeuplnaSituace:
        return {"Soubor " + c.Soubor + " končí uprostřed řádku a chybí v něm údaje, první z nich klíč " +
                    c.Klic + " v sekci [" + c.Text +
                    "]: soubor byl nejspíš useknut.\nChybějící účasti jsou 71,5 % a "
                    "chybějící podíly stran nejsou zadány.",
                ChybnaHodnota, MB_ICONWARNING};
    case TKodChyby::SituaceNecitelna:
        return Chyba(ProcNelzePrecist(static_cast<TStavSouboru>(c.A), c.Soubor), ChybaOtevirani);
    case TKodChyby::NezmameRozdeleniSituace:
        return Chyba("Nelze otevřít soubor, protože v něm uložené\nrozdělení na kraje není definováno.",
                     ChybaOtevirani);
    case TKodChyby::ChybiStranySituace:
        return Chyba("Nelze otevřít soubor, protože v něm uložený\nzáznam o stranách nejde najít.", ChybaOtevirani);
    case TKodChyby::OpakovanaSekceSituace:
        return {"V souboru " + c.Soubor + " se opakuje sekce [" + c.Text +
                    "] (velikost písmen se nerozlišuje).\nPlatí její první výskyt, další se nečtou.",
                "Opakovaná sekce", MB_ICONWARNING};
    // Soubor is the name of the party list here, not of the situation being saved, because the
    // situation file stores that name.
    case TKodChyby::NazevStranNelzeUlozit:
        return Chyba("Situaci nelze uložit: název souboru se stranami " + c.Soubor +
                         " obsahuje znaky, které soubor situace (v kódování Windows-1250) neumí zapsat.\n"
                         "Přejmenujte ten soubor nebo jeho složku, načtěte ho znovu příkazem „Otevřít seznam "
                         "stran...“ a situaci uložte.",
                     ChybaUkladani);
    case TKodChyby::SituaciNelzeZapsat:
        return Chyba("Situaci nelze uložit: název rozdělení nebo počet poslanců nejde do souboru zapsat tak, "
                     "aby se dal znovu přečíst.",
                     ChybaUkladani);
    // For the desktop, A holds the code of the decimal separator in use, so 44 shows as <,>. The
    // conversion to a one-character string matters: adding a char to a literal would move the
    // pointer instead of appending. The page has a fixed comma and does not read A.
    case TKodChyby::SpatnyFormatCisla:
        return Chyba("Nezadal jsi spravné reálné číslo.\n" +
                         (stranka
                              ? "Desetinnou část odděl čárkou, například 12,5."
                              : "Desetinná čárka se zadává jako znak, který je zvolen\nv nastaveni Windows. "
                                "Právě teď to je znak <" +
                                    std::string(1, static_cast<char>(c.A)) + ">."),
                     "Špatný formát");
    case TKodChyby::DivneCislo:
        return Chyba("Zadal jsi celkem divné číslo. Máš zadat procenta, člověče.", "Špatné číslo");
    case TKodChyby::SoucetNad100:
        return Chyba("Zadal takové číslo, že by součet dával víc než 100%.\nBudeš muset případně nejdříve "
                     "opravit nevhodná čísla.",
                     "Velké číslo");
    case TKodChyby::PruzkumBezPodiluStran:
        return {"Průzkum nemá podíl pro každou stranu seznamu.", ChybaProgramu, MB_OK};
    case TKodChyby::PodilPruzkumuMimoRozsah:
        return Chyba("Podíl strany " + c.Strana + " v průzkumu musí být číslo od 0 do 100.", SpatnyVstup);
    case TKodChyby::PruzkumNad100:
        return Chyba("Podíly stran v průzkumu dávají dohromady víc než 100 %.", SpatnyVstup);
    case TKodChyby::PrazdnyPruzkum:
        return Chyba("V průzkumu nemá žádná strana kladný podíl.", SpatnyVstup);
    case TKodChyby::ZadneKraje:
        return Chyba("Rozdělení nemá žádné kraje.", SpatnyVstup);
    case TKodChyby::ZadniVoliciPruzkumu:
        return Chyba("V krajích nikdo nevolí, průzkum nelze promítnout.", SpatnyVstup);
    }
    // Catches a code without a case and shows whatever Text the record has, under the same title
    // as ChybaProgramu, so the function returns a box for any value.
    return {c.Text, ChybaProgramu, MB_OK};
}

// Every box returned here has the MB_YESNO bit set, by which the sinks tell a question from a
// notice; without it they would answer IDOK and use up no scripted answer.
TOznameni Oznameni(TOtazka otazka) {
    switch (otazka) {
    case TOtazka::PrepsatKraje:
        return {"Editování republikových údajů zničí všechny vložené údaje\ndo krajů. Výsledkem budou stejná "
                "procenta ve všech krajích.\nTy však potom můžeš znovu opravit dle libosti.\n\nPřeješ si, aby "
                "se tak stalo?",
                "Nebezpečí!", MB_ICONWARNING | MB_YESNO};
    // Three outcomes, so the caller must look at the result of MessageBox itself: Zeptej gives
    // true for anything but IDNO and would not tell Save from Cancel.
    case TOtazka::NeulozeneUdaje:
        return {"Zadané údaje nejsou uložené.\n\nChceš je nejdřív uložit?", "Neuložené údaje",
                MB_ICONQUESTION | MB_SAVEDISCARDCANCEL};
    case TOtazka::ZmenitRozdeleni:
        return {"Změnou rozdělení krajů se ztratí všechna tebou vložená data.\n\nPřesto chceš pokračovat?",
                "Jseš si fakt jistý?", MB_ICONQUESTION | MB_YESNO};
    // Leaves the switch for the return below it, which holds this question's text. That way the
    // function returns a box on every path, but a new question without its own case would show the
    // text about the poll.
    case TOtazka::PromitnoutPruzkum:
        break;
    }
    return {"Promítnutí průzkumu přepíše všechny údaje vložené do krajů.\nKaždý kraj dostane procenta podle "
            "průzkumu a svého dosavadního profilu.\n\nPřeješ si, aby se tak stalo?",
            "Nebezpečí!", MB_ICONWARNING | MB_YESNO};
}

// The names repeat the enumerators letter for letter and are typed by hand, so renaming or adding
// a code means changing this list as well. The pointers lead to literals, which live as long as
// the program, so the caller may keep them and must not free them.
const char* NazevKodu(TKodChyby kod) {
    switch (kod) {
    case TKodChyby::PoslancuNeniKladne:
        return "PoslancuNeniKladne";
    case TKodChyby::PrilisMnohoPoslancu:
        return "PrilisMnohoPoslancu";
    case TKodChyby::PodilMimoRozsah:
        return "PodilMimoRozsah";
    case TKodChyby::SoucetKrajeNad100:
        return "SoucetKrajeNad100";
    case TKodChyby::NeplatneHlasyKraje:
        return "NeplatneHlasyKraje";
    case TKodChyby::ZadniVolici:
        return "ZadniVolici";
    case TKodChyby::MeneHlasuNezPoslancu:
        return "MeneHlasuNezPoslancu";
    case TKodChyby::MaloPoslancuNaMinimum:
        return "MaloPoslancuNaMinimum";
    case TKodChyby::MaloHlasuNaMandat:
        return "MaloHlasuNaMandat";
    case TKodChyby::NevybranePrahy:
        return "NevybranePrahy";
    case TKodChyby::NeplatnePrahy:
        return "NeplatnePrahy";
    case TKodChyby::MaloStran:
        return "MaloStran";
    case TKodChyby::NeznamaMetoda:
        return "NeznamaMetoda";
    case TKodChyby::NulovaKvotaKraje:
        return "NulovaKvotaKraje";
    case TKodChyby::NulovaKvotaDruhehoSkrutinia:
        return "NulovaKvotaDruhehoSkrutinia";
    case TKodChyby::KrajBezHlasuPostupujicich:
        return "KrajBezHlasuPostupujicich";
    case TKodChyby::MandatyNeodpovidajiObvodum:
        return "MandatyNeodpovidajiObvodum";
    case TKodChyby::PostupujiciBezHlasu:
        return "PostupujiciBezHlasu";
    case TKodChyby::NikdoNeprosel:
        return "NikdoNeprosel";
    case TKodChyby::VyrovnaniBezDelitelskeMetody:
        return "VyrovnaniBezDelitelskeMetody";
    case TKodChyby::PrvniDelitelNeniKladny:
        return "PrvniDelitelNeniKladny";
    case TKodChyby::PrvniDelitelBezDelitelskeMetody:
        return "PrvniDelitelBezDelitelskeMetody";
    case TKodChyby::NeplatnyPrahVyrovnani:
        return "NeplatnyPrahVyrovnani";
    case TKodChyby::NikdoNevyrovnava:
        return "NikdoNevyrovnava";
    case TKodChyby::ChybaProgramu:
        return "ChybaProgramu";
    case TKodChyby::SouborOdmitnut:
        return "SouborOdmitnut";
    case TKodChyby::OpakovanaSekce:
        return "OpakovanaSekce";
    case TKodChyby::ChybiStrany:
        return "ChybiStrany";
    case TKodChyby::PrilisMnohoStran:
        return "PrilisMnohoStran";
    case TKodChyby::ChybiRozdeleni:
        return "ChybiRozdeleni";
    case TKodChyby::PrilisMnohoRozdeleni:
        return "PrilisMnohoRozdeleni";
    case TKodChyby::ChybiKraje:
        return "ChybiKraje";
    case TKodChyby::PrilisMnohoKraju:
        return "PrilisMnohoKraju";
    case TKodChyby::NeplatneMandatyKraje:
        return "NeplatneMandatyKraje";
    case TKodChyby::CastecnePevneMandaty:
        return "CastecnePevneMandaty";
    case TKodChyby::PrilisMnohoPevnychMandatu:
        return "PrilisMnohoPevnychMandatu";
    case TKodChyby::NeplatneVyrovnavaciMandaty:
        return "NeplatneVyrovnavaciMandaty";
    case TKodChyby::VyrovnavaciBezPevnychMandatu:
        return "VyrovnavaciBezPevnychMandatu";
    case TKodChyby::NecitelneCeleCislo:
        return "NecitelneCeleCislo";
    case TKodChyby::NecitelneCislo:
        return "NecitelneCislo";
    case TKodChyby::HodnotaMimoRozsah:
        return "HodnotaMimoRozsah";
    case TKodChyby::DalsiChybneHodnoty:
        return "DalsiChybneHodnoty";
    case TKodChyby::SituaceNecitelna:
        return "SituaceNecitelna";
    case TKodChyby::NezmameRozdeleniSituace:
        return "NezmameRozdeleniSituace";
    case TKodChyby::ChybiStranySituace:
        return "ChybiStranySituace";
    case TKodChyby::OpakovanaSekceSituace:
        return "OpakovanaSekceSituace";
    case TKodChyby::NeuplnaSituace:
        return "NeuplnaSituace";
    case TKodChyby::NazevStranNelzeUlozit:
        return "NazevStranNelzeUlozit";
    case TKodChyby::SituaciNelzeZapsat:
        return "SituaciNelzeZapsat";
    case TKodChyby::SpatnyFormatCisla:
        return "SpatnyFormatCisla";
    case TKodChyby::DivneCislo:
        return "DivneCislo";
    case TKodChyby::SoucetNad100:
        return "SoucetNad100";
    case TKodChyby::PruzkumBezPodiluStran:
        return "PruzkumBezPodiluStran";
    case TKodChyby::PodilPruzkumuMimoRozsah:
        return "PodilPruzkumuMimoRozsah";
    case TKodChyby::PruzkumNad100:
        return "PruzkumNad100";
    case TKodChyby::PrazdnyPruzkum:
        return "PrazdnyPruzkum";
    case TKodChyby::ZadneKraje:
        return "ZadneKraje";
    case TKodChyby::ZadniVoliciPruzkumu:
        return "ZadniVoliciPruzkumu";
    }
    // A code without a case gets the name of a program error, in line with the title that Oznameni
    // gives it. The result alone therefore does not tell such a code from a real ChybaProgramu.
    return "ChybaProgramu";
}

const char* NazevOtazky(TOtazka otazka) {
    switch (otazka) {
    case TOtazka::PrepsatKraje:
        return "PrepsatKraje";
    case TOtazka::PromitnoutPruzkum:
        return "PromitnoutPruzkum";
    case TOtazka::ZmenitRozdeleni:
        return "ZmenitRozdeleni";
    case TOtazka::NeulozeneUdaje:
        return "NeulozeneUdaje";
    }
    // An unlisted question gives an empty string and not null, so the result can be turned into a
    // std::string without a check.
    return "";
}

// Keeps the order of the report, one box for each record, all worded for the same reader. An empty
// report gives an empty list, for which Ukaz shows nothing.
std::vector<TOznameni> Oznameni(const THlaseni& hlaseni, TCtenar ctenar) {
    std::vector<TOznameni> oznameni;
    for (const TChyba& c : hlaseni.Seznam)
        oznameni.push_back(Oznameni(c, ctenar));
    return oznameni;
}

// Passes no reader, so the default in the declaration decides the wording. The icon and buttons
// are dropped and the title becomes the prefix: ZadneKraje gives "Špatný vstup: Rozdělení nemá
// žádné kraje."
std::string JednimRadkem(const TChyba& chyba) {
    const TOznameni o = Oznameni(chyba);
    return TZpravyNaStderr::JednimRadkem(o.Text, o.Titulek);
}

// Shortens text to at most 40 characters so that it fits into a message, counting UTF-8 characters
// and not bytes. The input is expected to be valid UTF-8, as the lengths are read from lead bytes
// alone and the bytes after them are not checked.
std::string Ukazka(const std::string& utf8) {
    constexpr std::size_t NejvicZnaku = 40;
    std::string ukazka;
    std::size_t znaku = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        // Where char is signed, the bytes of accented letters are negative; without this cast they
        // would pass both the test for one-byte characters and the one for control characters.
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The top bits of the lead byte give the length: "ě" is C4 9B, and C4 shifted by 5 is 6,
        // so 2 bytes; "„" starts with E2, which shifted by 4 is E, so 3 bytes.
        const std::size_t delka = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        // Tested before a character is added, so the ellipsis appears only when a 41st character
        // exists; a text of exactly 40 comes back whole.
        if (znaku++ == NejvicZnaku) return ukazka + "…";
        // Control characters, line breaks among them, become "?" so they cannot break up the
        // message. Others are copied with all their bytes, so no letter is cut in half; at the end
        // of the text substr takes only what is left.
        ukazka += c < 0x20 || c == 0x7F ? std::string("?") : utf8.substr(i, delka);
        i += delka;
    }
    return ukazka;
}

// Worded to follow "V kraji " in the messages: a named region reads „Praha“ in Czech quotes, and
// one without a name falls back to its number, such as "č. 5", so that the user can still find it.
std::string OznaceniKraje(const TKraj& kraj) {
    if (kraj.Nazev.IsEmpty()) return "č. " + std::to_string(kraj.Cislo);
    return "„" + kraj.Nazev.ToUtf8() + "“";
}
