// The menu commands and "Spočti!".

#include "okno/HlavniOkno.h"

#include "okno/DialogGrafu.h"
#include "okno/DialogPorovnani.h"
#include "okno/DialogPostupu.h"
#include "okno/DialogPruzkumu.h"
#include "okno/DialogSimulace.h"
#include "okno/MrizkaVysledku.h"
#include "okno/PrevodTextu.h"
#include "okno/UlozeniSouboru.h"
#include "okno/VolbaSouboru.h"
#include "okno/VypocetPostupu.h"
#include "platforma/CestaSouboru.h"
#include "platforma/Cisla.h"
#include "platforma/CteniSouboru.h"
#include "platforma/Zpravy.h"
#include "volby/ExportVysledku.h"
#include "volby/Model.h"
#include "volby/OProgramu.h"
#include "volby/PorovnaniMetod.h"
#include "volby/Pruzkum.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Simulace.h"
#include "volby/Situace.h"
#include "volby/Vypocet.h"
#include "volby/Zadavani.h"
#include "volby/Zakony.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringDecoder>
#include <QTextDocument>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

const TDialogSouboru DialogOtevritSituaci{QString::fromUtf8("Otevřít volební situaci"),
                                          QString::fromUtf8("Volební výsledky (*.trk)"),
                                          QStringLiteral("trk"), false, QStringLiteral("situace")};
const TDialogSouboru DialogStran{QString::fromUtf8("Otevřít soubor s definicí stran"),
                                 QStringLiteral("INI soubory (*.ini)"), QStringLiteral("ini"), false,
                                 QStringLiteral("strany")};
// A help text is a few pages; anything far larger is not one.
constexpr qint64 NejvetsiNapoveda = 1 << 20;

const TDialogSouboru DialogExportu{QString::fromUtf8("Exportovat výsledky"),
                                   QString::fromUtf8("Tabulka CSV (*.csv)"), QStringLiteral("csv"), true,
                                   QStringLiteral("tabulka")};


// The dialogs of the results stand over the window, which waits for them to close.
void Otevri(QDialog* dialog) {
    // The dialog deletes itself when it closes, so callers hand over a fresh one and keep no
    // pointer to it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once: whatever the caller does after Otevri() runs while the dialog is
    // still on screen.
    dialog->open();
}

// The help file's text: UTF-8 when it is that (with or without its byte order mark), else the
// Windows-1250 of the data files; its lines end in line feeds.
QString TextNapovedy(const std::string& bajty) {
    // Whether the bytes were UTF-8 is known only after they have been decoded. One invalid
    // sequence makes the whole text be read again as Windows-1250, so the two codings never mix in
    // one text.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(QByteArray::fromStdString(bajty));
    if (utf8.hasError()) text = ZAnsi(AnsiString(bajty));
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    // The pairs go first; were single carriage returns replaced before them, each "\r\n" would
    // become two line feeds. "a\r\nb\rc" ends as "a\nb\nc".
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

// readme.txt, in its own window beside the program's, with the file's lines as they are.
void UkazNapovedu(const QString& text, QWidget* rodic) {
    auto* dialog = new QDialog(rodic);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(QString::fromUtf8("Nápovědný text"));
    auto* pole = new QPlainTextEdit(text);
    pole->setReadOnly(true);
    pole->setLineWrapMode(QPlainTextEdit::NoWrap);
    pole->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button has the reject role, so the box answers it with rejected; accepted would
    // never come.
    QObject::connect(tlacitka, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // The layout makes the text field and the buttons children of the dialog, so they are deleted
    // with it.
    auto* rozvrh = new QVBoxLayout(dialog);
    rozvrh->addWidget(pole);
    rozvrh->addWidget(tlacitka);
    // Room for the 80 characters of a line of the file.
    dialog->resize(pole->fontMetrics().horizontalAdvance(QString(80, 'x')) + 60, 520);
    // show() without modality leaves the main window usable while the help is being read; each
    // call opens another help window.
    dialog->show();
}

} // namespace

// The question comes before the data are cleared, since nothing here could bring them back. The
// screen is redrawn last, from the cleared data.
void TForm1::Novevolby1Click() {
    if (!SmiZahoditUdaje()) return;
    pracoviste_.NoveVolby();
    ZobrazVynulovane();
}

// Redraws the window from data that have already been changed, keeping the record chosen in the
// list. It changes no data itself, so the clearing or the loading of parties must come first.
void TForm1::ZobrazVynulovane() {
    CBNazevKrajeChange();
    GridCelkem->Model()->Obnov();
    UkazZadanaProcenta();
}

// Answering No to the question discards nothing yet: the data go only with a load, so cancelling
// the choice of a file afterwards still keeps them.
void TForm1::Otevrit1Click() {
    if (!SmiZahoditUdaje()) return;
    const QString soubor = volbaSouboru_->Vyber(DialogOtevritSituaci);
    if (!soubor.isEmpty()) OtevriSituaci(JmenoSouboru(soubor));
}

// Asks nothing about unsaved data; a caller that may have some must call SmiZahoditUdaje() first,
// as Otevrit1Click does.
bool TForm1::OtevriSituaci(const TJmenoSouboru& soubor) {
    return ZobrazOtevrene([&](THlaseni& hlaseni, const std::function<bool(int)>& zmen) {
        return pracoviste_.OtevriSituaci(soubor, hlaseni, zmen);
    });
}

// The shared course of every opening: `otevri` does the loading and calls back with the index of
// the division it needs, and this method brings the window into line. Messages gather in `hlaseni`
// during the load and are shown once it has ended, after a success as well as after a failure. The
// result is false when the load failed.
bool TForm1::ZobrazOtevrene(const TOtevreni& otevri) {
    THlaseni hlaseni;
    // The division list and the map follow the division of the file as it is loaded.
    const bool otevreno = otevri(hlaseni, [&](int j) {
        // This goes straight to ZmenRozdeleni, without the question about lost data that
        // CBRozdeleniChange asks. If the division cannot be loaded, ZmenRozdeleni puts the list
        // back to the one in force, and its false is passed to the loader.
        CBRozdeleni->setCurrentIndex(j);
        return ZmenRozdeleni(j);
    });
    Ukaz(hlaseni);
    // The file may have named another party list.
    SrovnejRadkyMrizek();
    // After a failure only the row counts have been brought into line here; the rest of the window
    // is not redrawn from this point on.
    if (!otevreno) return false;
    // A change of division has already filled the window, but in the middle of the load. It is
    // filled again here from the state at the end of it.
    UkazNastaveni();
    CBNazevKrajeChange();
    GridCelkem->Model()->Obnov();
    UkazZadanaProcenta();
    return true;
}

void TForm1::Volbydosnemovny1Click(int rok) {
    if (!SmiZahoditUdaje()) return;
    ZobrazOtevrene([&](THlaseni& hlaseni, const std::function<bool(int)>& zmen) {
        // A null pointer counts as a failed opening, which is the false that ZobrazOtevrene
        // expects.
        return pracoviste_.OtevriVolby(rok, hlaseni, zmen) != nullptr;
    });
}

void TForm1::Volbyvjinychzemich1Click(const TZakon& zakon) {
    if (!SmiZahoditUdaje()) return;
    ZobrazOtevrene([&](THlaseni& hlaseni, const std::function<bool(int)>& zmen) {
        return pracoviste_.OtevriVolby(zakon, hlaseni, zmen);
    });
}

void TForm1::Ulozit1Click() {
    // The result is not needed, because no further step depends on it; Uloz() has already shown
    // the error if there was one.
    Uloz();
}

void TForm1::Otevritseznamstran1Click() {
    // The new list clears the shares entered for the parties of the old one.
    if (!SmiZahoditUdaje()) return;
    const QString soubor = volbaSouboru_->Vyber(DialogStran);
    // NactiStrany shows its own messages and sets the grids' row counts, so the redraw comes after
    // it and only when the list was loaded.
    if (!soubor.isEmpty() && NactiStrany(JmenoSouboru(soubor))) ZobrazVynulovane();
}

void TForm1::Konec1Click() {
    // close() leads to closeEvent, which asks about unsaved data and may refuse, so asking here
    // would put the question twice.
    close();
}

void TForm1::Napovednytext1Click() {
    // The program shows the file itself: the desktop's viewer would take its Windows-1250 for another
    // code page.
    const TObsahSouboru soubor = PrectiSoubor(CestaSouboru(AnsiString::Ascii(".\\readme.txt")));
    // A file that could not be read and one over 1,048,576 bytes end in the same message; one of
    // exactly that size is still shown.
    if (soubor.stav != TStavSouboru::Precten || static_cast<qint64>(soubor.bajty.size()) > NejvetsiNapoveda) {
        zpravy_.MessageBox("Nejde otevřít soubor s nápovědou readme.txt.", "Soubor nenalezen",
                                MB_ICONERROR);
        return;
    }
    UkazNapovedu(TextNapovedy(soubor.bajty), this);
}

void TForm1::Oprogramu1Click() {
    zpravy_.MessageBox(std::string(OProgramu) +
                           "S programem se dodávají možné situace v ČR. Pro modelování situací\n"
                           "v jiném státě musíš přepsat soubory 'Strany.ini' a 'Rozdel.ini'.\n"
                           "Pro nápovědu se podívej do souboru readme.txt\n",
                       "O programu", MB_ICONINFORMATION);
}

void TForm1::PrevezmiNastaveni() {
    // Starts from a copy of the settings in force, so that any field without a control in the
    // window keeps its value. Nothing is checked here: the number of seats goes over as the text
    // typed, and the lists as the indexes of their items.
    TNastaveniPravidel nastaveni = pracoviste_.Nastaveni();
    nastaveni.Poslancu = DoAnsi(EditMandaty->text());
    nastaveni.MinStrany = CBMinStrany->currentIndex();
    nastaveni.MinKoalice = CBMinKoalice->currentIndex();
    nastaveni.Metoda = CBMetoda->currentIndex();
    nastaveni.PrahVKraji = ChBPrahVKraji->isChecked();
    pracoviste_.Nastav(nastaveni);
}

// The reverse of PrevezmiNastaveni. It overwrites the controls, so what was typed there and not
// yet taken over is lost.
void TForm1::UkazNastaveni() {
    const TNastaveniPravidel& nastaveni = pracoviste_.Nastaveni();
    EditMandaty->setText(ZAnsi(nastaveni.Poslancu));
    CBMinStrany->setCurrentIndex(nastaveni.MinStrany);
    CBMinKoalice->setCurrentIndex(nastaveni.MinKoalice);
    CBMetoda->setCurrentIndex(nastaveni.Metoda);
    ChBPrahVKraji->setChecked(nastaveni.PrahVKraji);
}

std::variant<TPravidla, TChyba> TForm1::VybranaPravidla() {
    // The controls are read first; otherwise the rules would be those of the last reading and not
    // the ones now seen in the window.
    PrevezmiNastaveni();
    return pracoviste_.Pravidla();
}

// Unusable rules and a failed computation each end in an error box, and the code that refreshes
// the turnout and the grids is then not reached.
void TForm1::BtnSpoctiRepClick() {
    const std::variant<TPravidla, TChyba> pravidla = VybranaPravidla();
    if (const TChyba* chyba = std::get_if<TChyba>(&pravidla)) return ::Ukaz(zpravy_, Oznameni(*chyba));
    if (const std::optional<TChyba> chyba = pracoviste_.Spocti(std::get<TPravidla>(pravidla)))
        return ::Ukaz(zpravy_, Oznameni(*chyba));
    // The first item of the list is the whole republic, record 0. The field shows the turnout of
    // the chosen record, so it is rewritten from record 0 only while that one is chosen.
    if (CBNazevKraje->currentIndex() == 0)
        EditUcast->setText(ZAnsi(FloatToStrF(volby_.Kraje[0].Ucast, ffFixed, 5, 2, DecimalSeparator)));
    ObnovMrizky();
}

void TForm1::Porovnatmetody1Click() {
    if (!pracoviste_.Vysledek()) return;
    // The seats typed since, and the draws of the last computation, must not change what is compared.
    Otevri(new TDialogPorovnani(volby_, pracoviste_.Porovnej(), pracoviste_.PravidlaVysledku().Metoda,
                                DecimalSeparator, this));
}

void TForm1::Postupvypoctu1Click() {
    OtevriPostup({});
}

// Starts working out the steps of the last result and opens their dialog from the callback once
// the text is ready; without a result it does nothing. `kotva` names the place in the text that
// the dialog is given.
void TForm1::OtevriPostup(const QString& kotva) {
    std::optional<TUlohaPostupu> uloha = pracoviste_.UlohaPostupu();
    if (!uloha) return;
    // The one running may be of another result; it stops before the new one starts.
    vypocetPostupu_.reset();
    // The explicit reset above matters: assignment alone would destroy the old computation only
    // after the new one had been built. The callbacks hold `this`, which is why closeEvent drops
    // the computation too. The name is captured now, so the dialog bears the name of the situation
    // it was computed from even if another is opened meanwhile.
    vypocetPostupu_ = std::make_unique<TVypocetPostupu>(
        std::move(*uloha), this,
        [this, kotva, nazev = NazevSituace()](const std::string& html,
                                              std::unique_ptr<QTextDocument> dokument) {
            Otevri(
                new TDialogPostupu(html, std::move(dokument), kotva, *volbaSouboru_, zpravy_, nazev, this));
        },
        [this](const std::exception& chyba) { ShowException(chyba); });
}

// The grid's tag is the index of the record it shows. In region 3, a row holding party 5 leads to
// "hranice-3-5"; any row of record 0 leads to "prahy". Rows outside the parties are ignored.
void TForm1::MrizkaDoubleClick(TMrizkaVysledku* mrizka, int radek) {
    const int k = mrizka->Tag();
    if (!pracoviste_.Vysledek() || radek < 0 || radek >= volby_.PocetStran) return;
    // The grid's rows are in the order of its record, which need not be the parties' order.
    const int j = volby_.Kraje[k].Vysledky[radek].Strana;
    OtevriPostup(k > 0 ? QStringLiteral("hranice-%1-%2").arg(k).arg(j) : QStringLiteral("prahy"));
}

void TForm1::Grafparlamentu1Click() {
    if (!pracoviste_.Vysledek()) return;
    // The method comes from the rules of the result, not from the list in the window, where
    // another may have been chosen since the computation.
    const QString titulek = QString::fromUtf8("Rozdělení %1 mandátů – %2")
                                .arg(volby_.Kraje[0].Mandatu)
                                .arg(QString::fromUtf8(Metody[pracoviste_.PravidlaVysledku().Metoda].Nazev));
    Otevri(new TDialogGrafu(volby_, titulek, *volbaSouboru_, zpravy_, NazevSituace(), this));
}

void TForm1::Exportovatvysledky1Click() {
    if (!pracoviste_.Vysledek()) return;
    TDialogSouboru dialog = DialogExportu;
    dialog.navrh = NavrhJmena(QStringLiteral("vysledky"), NazevSituace(), dialog.pripona);
    const QString soubor = volbaSouboru_->Vyber(dialog);
    // The outcome is not looked at, because UlozSoubor reports a failure in its own box.
    if (!soubor.isEmpty()) UlozSoubor(zpravy_, soubor, QByteArray::fromStdString(CsvVysledku(volby_)));
}

void TForm1::Promitnoutpruzkum1Click() {
    // The dialog stays open, with the poll as typed, until the projection is done.
    Otevri(new TDialogPruzkumu(volby_, DecimalSeparator, zpravy_, this, [this](const std::vector<double>& pruzkum) {
        // The question is asked only when the projection would overwrite regions, and before
        // anything is changed. False from this callback means the projection was not made.
        if (pracoviste_.PromitnutiPrepiseKraje() && !Zeptej(zpravy_, Oznameni(TOtazka::PromitnoutPruzkum)))
            return false;
        if (const std::optional<TChyba> chyba = pracoviste_.PromitniPruzkum(pruzkum)) {
            ::Ukaz(zpravy_, Oznameni(*chyba));
            return false;
        }
        CBNazevKrajeChange();
        GridCelkem->Model()->Obnov();
        PovolVysledky1();
        return true;
    }));
}

// Two steps can fail before the dialog exists: taking the rules from the window, then making the
// simulation's input from them. Each shows its error and stops.
void TForm1::Simulace1Click() {
    const std::variant<TPravidla, TChyba> pravidla = VybranaPravidla();
    if (const TChyba* chyba = std::get_if<TChyba>(&pravidla)) return ::Ukaz(zpravy_, Oznameni(*chyba));
    const std::variant<TZadaniSimulace, TChyba> zadani = pracoviste_.ZadaniSimulace(std::get<TPravidla>(pravidla));
    if (const TChyba* chyba = std::get_if<TChyba>(&zadani)) return ::Ukaz(zpravy_, Oznameni(*chyba));
    // The dialog is deleted on closing, so what the next opening needs is kept in the window's own
    // pametSimulace_.
    Otevri(new TDialogSimulace(volby_, std::get<TZadaniSimulace>(zadani), DecimalSeparator, *volbaSouboru_,
                               zpravy_, pametSimulace_, NazevSituace(), this));
}
