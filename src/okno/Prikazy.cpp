// The menu commands and "Spočti!".

#include "okno/HlavniOkno.h"

#include "okno/DialogGrafu.h"
#include "okno/DialogPorovnani.h"
#include "okno/MrizkaVysledku.h"
#include "okno/PrevodTextu.h"
#include "okno/UlozeniSouboru.h"
#include "okno/VolbaSouboru.h"
#include "platforma/CestaSouboru.h"
#include "platforma/Cisla.h"
#include "platforma/Zpravy.h"
#include "volby/ExportVysledku.h"
#include "volby/Model.h"
#include "volby/PorovnaniMetod.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Situace.h"
#include "volby/Vypocet.h"
#include "volby/Zadavani.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>
#include <vector>

namespace {

const TDialogSouboru DialogOtevritSituaci{QString::fromUtf8("Otevřít volební situaci"),
                                          QString::fromUtf8("Volební výsledky (*.trk)"),
                                          QStringLiteral("trk")};
const TDialogSouboru DialogUlozitSituaci{QString::fromUtf8("Uložit aktuální situaci"),
                                         QString::fromUtf8("Volební výsledky (*.trk)"), QStringLiteral("trk"),
                                         true};
const TDialogSouboru DialogStran{QString::fromUtf8("Otevřít soubor s definicí stran"),
                                 QStringLiteral("INI soubory (*.ini)"), QStringLiteral("ini")};
// A help text is a few pages; anything far larger is not one.
constexpr qint64 NejvetsiNapoveda = 1 << 20;

const TDialogSouboru DialogExportu{QString::fromUtf8("Exportovat výsledky"),
                                   QString::fromUtf8("Tabulka CSV (*.csv)"), QStringLiteral("csv"), true};

std::optional<AnsiString> VybranaPolozka(const QComboBox* seznam) {
    if (seznam->currentIndex() < 0) return std::nullopt;
    return DoAnsi(seznam->currentText());
}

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
    NoveVolby();
    udajeOtevrene_ = false;
    CBNazevKrajeChange();
    GridCelkem->Model()->Obnov();
}

void TForm1::Otevrit1Click() {
    const QString soubor = volbaSouboru_->Vyber(DialogOtevritSituaci);
    if (soubor.isEmpty()) return;
    std::vector<AnsiString> rozdeleni;
    for (int i = 0; i < CBRozdeleni->count(); ++i)
        rozdeleni.push_back(DoAnsi(CBRozdeleni->itemText(i)));
    TNastaveniSituace nastaveni;
    // A division that fails to load leaves the data as they were, and so their flags.
    const bool kraje = KrajeUpraveny, republika = RepublikaUpravena, platne = VysledkyPlatne;
    const bool otevreno = OtevriSituaci(
        DoAnsi(soubor), rozdeleni,
        [&](int j) {
            CBRozdeleni->setCurrentIndex(j);
            if (ZmenRozdeleni(j)) return true;
            KrajeUpraveny = kraje;
            RepublikaUpravena = republika;
            VysledkyPlatne = platne;
            return false;
        },
        nastaveni);
    // The file may have named another party list.
    SrovnejRadkyMrizek();
    if (!otevreno) return;
    udajeOtevrene_ = true;
    EditMandaty->setText(ZAnsi(nastaveni.Poslancu));
    CBMinStrany->setCurrentIndex(nastaveni.MinStrany);
    CBMinKoalice->setCurrentIndex(nastaveni.MinKoalice);
    CBNazevKrajeChange();
    GridCelkem->Model()->Obnov();
}

void TForm1::Ulozit1Click() {
    const QString soubor = volbaSouboru_->Vyber(DialogUlozitSituaci);
    if (soubor.isEmpty()) return;
    UlozSituaci(DoAnsi(soubor), {DoAnsi(CBRozdeleni->currentText()), DoAnsi(EditMandaty->text()),
                                 CBMinStrany->currentIndex(), CBMinKoalice->currentIndex()});
}

void TForm1::Otevritseznamstran1Click() {
    const QString soubor = volbaSouboru_->Vyber(DialogStran);
    if (!soubor.isEmpty()) NactiStrany(DoAnsi(soubor));
}

void TForm1::Konec1Click() {
    close();
}

void TForm1::Napovednytext1Click() {
    const QFileInfo readme(QString::fromStdString(CestaSouboru(AnsiString::Ascii(".\\readme.txt"))));
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(readme.absoluteFilePath()))) return;
    // The desktop has no viewer for text files: the program shows the file itself.
    QFile soubor(readme.absoluteFilePath());
    if (!readme.isFile() || readme.size() > NejvetsiNapoveda || !soubor.open(QIODevice::ReadOnly)) {
        Application->MessageBox("Nejde otevřít soubor s nápovědou readme.txt.", "Soubor nenalezen",
                                MB_ICONERROR);
        return;
    }
    QString text = ZAnsi(AnsiString(soubor.readAll().toStdString()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    UkazNapovedu(text, this);
}

void TForm1::Oprogramu1Click() {
    Application->MessageBox("Tarnik, Verze 1.20\n"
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

void TForm1::BtnSpoctiRepClick() {
    if (!SpoctiVolby(DoAnsi(EditMandaty->text()), VybranaPolozka(CBMinStrany), VybranaPolozka(CBMinKoalice),
                     CBMetoda->currentIndex()))
        return;
    if (CBNazevKraje->currentIndex() == 0)
        EditUcast->setText(ZAnsi(FloatToStrF(Kraje[0]->Ucast, ffFixed, 5, 2)));
    ObnovMrizky();
}

void TForm1::Porovnatmetody1Click() {
    if (!VysledkyPlatne) return;
    Otevri(new TDialogPorovnani(PorovnejMetody(DoAnsi(EditMandaty->text()), VybranaPolozka(CBMinStrany),
                                               VybranaPolozka(CBMinKoalice)),
                                CBMetoda->currentIndex(), this));
}

void TForm1::Grafparlamentu1Click() {
    if (!VysledkyPlatne) return;
    const QString titulek = QString::fromUtf8("Rozdělení %1 mandátů – %2")
                                .arg(Kraje[0]->Mandatu)
                                .arg(QString::fromUtf8(NazvyMetod[CBMetoda->currentIndex()]));
    Otevri(new TDialogGrafu(titulek, *volbaSouboru_, this));
}

void TForm1::Exportovatvysledky1Click() {
    if (!VysledkyPlatne) return;
    const QString soubor = volbaSouboru_->Vyber(DialogExportu);
    if (!soubor.isEmpty()) UlozSoubor(soubor, QByteArray::fromStdString(CsvVysledku()));
}
