// The menu commands and "Spočti!".

#include "okno/HlavniOkno.h"

#include "okno/DialogGrafu.h"
#include "okno/DialogPorovnani.h"
#include "okno/DialogPruzkumu.h"
#include "okno/DialogSimulace.h"
#include "okno/MrizkaVysledku.h"
#include "okno/PrevodTextu.h"
#include "okno/UlozeniSouboru.h"
#include "okno/VolbaSouboru.h"
#include "platforma/CestaSouboru.h"
#include "platforma/Cisla.h"
#include "platforma/CteniSouboru.h"
#include "platforma/Zpravy.h"
#include "volby/ExportVysledku.h"
#include "volby/Model.h"
#include "volby/PorovnaniMetod.h"
#include "volby/Pruzkum.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Simulace.h"
#include "volby/Situace.h"
#include "volby/Vypocet.h"
#include "volby/Zadavani.h"
#include "volby/Zakony.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>
#include <QVBoxLayout>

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
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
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
    QObject::connect(tlacitka, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* rozvrh = new QVBoxLayout(dialog);
    rozvrh->addWidget(pole);
    rozvrh->addWidget(tlacitka);
    // Room for the 80 characters of a line of the file.
    dialog->resize(pole->fontMetrics().horizontalAdvance(QString(80, 'x')) + 60, 520);
    dialog->show();
}

} // namespace

void TForm1::Novevolby1Click() {
    if (!SmiZahoditUdaje()) return;
    NoveVolby(volby_);
    udajeOtevrene_ = false;
    neulozeneUdaje_ = false;
    nazevSituace_.clear();
    CBNazevKrajeChange();
    GridCelkem->Model()->Obnov();
}

void TForm1::Otevrit1Click() {
    if (!SmiZahoditUdaje()) return;
    const QString soubor = volbaSouboru_->Vyber(DialogOtevritSituaci);
    if (!soubor.isEmpty()) OtevriSituaci(JmenoSouboru(soubor));
}

bool TForm1::OtevriSituaci(const TJmenoSouboru& soubor) {
    std::vector<AnsiString> rozdeleni;
    for (int i = 0; i < CBRozdeleni->count(); ++i)
        rozdeleni.push_back(DoAnsi(CBRozdeleni->itemText(i)));
    TNastaveniSituace nastaveni;
    // A division that fails to load leaves the data as they were, and so their flags.
    const bool kraje = volby_.KrajeUpraveny, republika = volby_.RepublikaUpravena, platne = volby_.VysledkyPlatne;
    const bool otevreno = ::OtevriSituaci(
        volby_, zpravy_, soubor, rozdeleni,
        [&](int j) {
            CBRozdeleni->setCurrentIndex(j);
            if (ZmenRozdeleni(j)) return true;
            volby_.KrajeUpraveny = kraje;
            volby_.RepublikaUpravena = republika;
            volby_.VysledkyPlatne = platne;
            return false;
        },
        nastaveni);
    // The file may have named another party list.
    SrovnejRadkyMrizek();
    if (!otevreno) return false;
    udajeOtevrene_ = true;
    neulozeneUdaje_ = false;
    nazevSituace_ = QFileInfo(QString::fromStdString(soubor.Text())).completeBaseName();
    EditMandaty->setText(ZAnsi(nastaveni.Poslancu));
    CBMinStrany->setCurrentIndex(nastaveni.MinStrany);
    CBMinKoalice->setCurrentIndex(nastaveni.MinKoalice);
    CBNazevKrajeChange();
    GridCelkem->Model()->Obnov();
    return true;
}

void TForm1::Volbydosnemovny1Click(int rok) {
    const TZakon* zakon = ZakonVoleb(rok);
    if (zakon == nullptr || !SmiZahoditUdaje() || !OtevriSituaci(AnsiString::Ascii(SouborVoleb(rok)))) return;
    nazevSituace_ = QString::number(rok);
    CBMetoda->setCurrentIndex(zakon->Metoda);
    CBMinStrany->setCurrentIndex(zakon->MinStrany);
    CBMinKoalice->setCurrentIndex(zakon->MinKoalice);
}

void TForm1::Ulozit1Click() {
    Uloz();
}

void TForm1::Otevritseznamstran1Click() {
    const QString soubor = volbaSouboru_->Vyber(DialogStran);
    if (!soubor.isEmpty()) NactiStrany(JmenoSouboru(soubor));
}

void TForm1::Konec1Click() {
    close();
}

void TForm1::Napovednytext1Click() {
    const QFileInfo readme(QString::fromStdString(CestaSouboru(AnsiString::Ascii(".\\readme.txt"))));
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(readme.absoluteFilePath()))) return;
    // The desktop has no viewer for text files: the program shows the file itself.
    const TObsahSouboru soubor = PrectiSoubor(JmenoSouboru(readme.absoluteFilePath()).Cesta());
    if (soubor.stav != TStavSouboru::Precten || static_cast<qint64>(soubor.bajty.size()) > NejvetsiNapoveda) {
        zpravy_.MessageBox("Nejde otevřít soubor s nápovědou readme.txt.", "Soubor nenalezen",
                                MB_ICONERROR);
        return;
    }
    QString text = ZAnsi(AnsiString(soubor.bajty));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    UkazNapovedu(text, this);
}

void TForm1::Oprogramu1Click() {
    zpravy_.MessageBox("Tarnik, Verze 1.20\n"
                            "\n"
                            "Toto je program, který ti umožní simulovat výsledky voleb\n"
                            "v jakémkoli státu s některým ze standardních přepočítávání hlasů\n"
                            "na mandáty při poměrném principu.\n"
                            "S programem se dodávají možné situace v ČR. Pro modelování situací\n"
                            "v jiném státě musíš přepsat soubory 'Strany.ini' a 'Rozdel.ini'.\n"
                            "Pro nápovědu se podívej do souboru readme.txt\n"
                            "\n"
                            "Připomínky prosím piš na adresu\n"
                            "      tarnik@example.org\n"
                            "\n",
                            "O programu", MB_ICONINFORMATION);
}

std::optional<TPrahy> TForm1::VybranePrahy() const {
    return PrahyPolozek(CBMinStrany->currentIndex(), CBMinKoalice->currentIndex());
}

void TForm1::BtnSpoctiRepClick() {
    // What the result is computed from, for the commands that work on the result shown.
    auto vstup = std::make_unique<TVolby>(volby_);
    TVypocet vypocet{DoAnsi(EditMandaty->text()), VybranePrahy(), CBMetoda->currentIndex()};
    if (!SpoctiVolby(volby_, zpravy_, vypocet.Mandatu, vypocet.Prahy, vypocet.Metoda)) return;
    vstupZobrazenehoVysledku_ = std::move(vstup);
    zobrazenyVypocet_ = std::move(vypocet);
    if (CBNazevKraje->currentIndex() == 0)
        EditUcast->setText(ZAnsi(FloatToStrF(volby_.Kraje[0].Ucast, ffFixed, 5, 2, DecimalSeparator)));
    ObnovMrizky();
}

void TForm1::Porovnatmetody1Click() {
    if (!volby_.VysledkyPlatne || !vstupZobrazenehoVysledku_) return;
    // The seats typed since, and the draws of the last computation, must not change what is compared.
    const TVypocet& v = zobrazenyVypocet_;
    Otevri(new TDialogPorovnani(volby_, PorovnejMetody(*vstupZobrazenehoVysledku_, v.Mandatu, v.Prahy), v.Metoda,
                                DecimalSeparator, this));
}

void TForm1::Grafparlamentu1Click() {
    if (!volby_.VysledkyPlatne) return;
    const QString titulek = QString::fromUtf8("Rozdělení %1 mandátů – %2")
                                .arg(volby_.Kraje[0].Mandatu)
                                .arg(QString::fromUtf8(Metody[zobrazenyVypocet_.Metoda].Nazev));
    Otevri(new TDialogGrafu(volby_, titulek, *volbaSouboru_, zpravy_, nazevSituace_, this));
}

void TForm1::Exportovatvysledky1Click() {
    if (!volby_.VysledkyPlatne) return;
    TDialogSouboru dialog = DialogExportu;
    dialog.navrh = NavrhJmena(QStringLiteral("vysledky"), nazevSituace_, dialog.pripona);
    const QString soubor = volbaSouboru_->Vyber(dialog);
    if (!soubor.isEmpty()) UlozSoubor(zpravy_, soubor, QByteArray::fromStdString(CsvVysledku(volby_)));
}

void TForm1::Promitnoutpruzkum1Click() {
    // The dialog stays open, with the poll as typed, until the projection is done.
    Otevri(new TDialogPruzkumu(
        volby_, DecimalSeparator, zpravy_, this, [this](const std::vector<double>& pruzkum) {
            if (!SmiPromitnoutPruzkum(volby_, zpravy_) || !PromitniPruzkum(volby_, zpravy_, pruzkum))
                return false;
            neulozeneUdaje_ = true;
            CBNazevKrajeChange();
            GridCelkem->Model()->Obnov();
            PovolVysledky1();
            return true;
        }));
}

void TForm1::Simulace1Click() {
    const std::optional<TZadaniSimulace> zadani = ZadaniSimulace(volby_, zpravy_, DoAnsi(EditMandaty->text()),
                                                                 VybranePrahy(), CBMetoda->currentIndex());
    if (zadani)
        Otevri(new TDialogSimulace(volby_, *zadani, DecimalSeparator, *volbaSouboru_, zpravy_, pametSimulace_,
                                   nazevSituace_, this));
}
