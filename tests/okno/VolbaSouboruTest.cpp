// The system's file dialog as the program uses it, driven by the keyboard offscreen: the filter
// chosen decides a saved picture's extension and format, a save suggests a name, and each kind of
// file starts in the folder where the user last chose one.

#include "Prostredi.h"

#include "okno/DialogGrafu.h"
#include "okno/DialogSimulace.h"
#include "okno/MrizkaVysledku.h"
#include "okno/VolbaSouboru.h"
#include "volby/Model.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

const TDialogSouboru DialogObrazku{
    QStringLiteral("Uložit graf"), QString::fromUtf8("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"),
    QStringLiteral("png"),         true,
    QStringLiteral("obrazek"),     QStringLiteral("graf-2025.png")};

// What the user does in the file dialog that will open: `vyplnit` gets it once it is shown.
void VDialogu(std::function<void(QFileDialog*)> vyplnit) {
    auto* cekani = new QTimer;
    cekani->setInterval(20);
    QObject::connect(cekani, &QTimer::timeout, [cekani, vyplnit] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        cekani->stop();
        cekani->deleteLater();
        vyplnit(dialog);
    });
    cekani->start();
}

// Chooses the filter at `index` with the keyboard, types the name over the suggested one and
// presses Enter.
void Uloz(QFileDialog* dialog, int filtr, const QString& jmeno) {
    auto* filtry = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(filtry);
    filtry->setFocus(Qt::TabFocusReason);
    while (filtry->currentIndex() < filtr)
        QTest::keyClick(filtry, Qt::Key_Down);
    auto* pole = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(pole);
    pole->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pole, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pole, jmeno);
    QTest::keyClick(pole, Qt::Key_Return);
}

} // namespace

class VolbaSouboruTest : public QObject {
    Q_OBJECT
private slots:
    void jmenoPodleFiltru_data() {
        QTest::addColumn<QString>("jmeno");
        QTest::addColumn<QString>("filtr");
        QTest::addColumn<QString>("vysledek");
        const QString png = QString::fromUtf8("Obrázek PNG (*.png)"),
                      svg = QString::fromUtf8("Obrázek SVG (*.svg)");
        QTest::newRow("bez přípony, SVG") << "/tmp/graf" << svg << "/tmp/graf.svg";
        QTest::newRow("bez přípony, PNG") << "/tmp/graf" << png << "/tmp/graf.png";
        QTest::newRow("přípona jiného filtru") << "/tmp/graf.png" << svg << "/tmp/graf.png";
        QTest::newRow("velká písmena") << "/tmp/graf.SVG" << png << "/tmp/graf.SVG";
        QTest::newRow("tečka ve jménu") << "/tmp/graf.2025" << svg << "/tmp/graf.2025.svg";
    }
    void jmenoPodleFiltru() {
        QFETCH(QString, jmeno);
        QFETCH(QString, filtr);
        QFETCH(QString, vysledek);
        QCOMPARE(JmenoPodleFiltru(jmeno, DialogObrazku.filtr, filtr), vysledek);
    }

    void navrhJmena() {
        QCOMPARE(NavrhJmena(QStringLiteral("simulace"), QStringLiteral("2025"), QStringLiteral("csv")),
                 QString("simulace-2025.csv"));
        QCOMPARE(NavrhJmena(QStringLiteral("simulace"), QString(), QStringLiteral("csv")),
                 QString("simulace.csv"));
        QCOMPARE(NavrhJmena(QString(), QStringLiteral("profil"), QStringLiteral("trk")),
                 QString("profil.trk"));
        QCOMPARE(NavrhJmena(QString(), QString(), QStringLiteral("trk")), QString());
    }

    // A name typed without an extension under the filter SVG is saved as SVG, named .svg; the next
    // picture starts in the folder of this one, a table where tables went, each kept per user.
    void filtrUrciPriponuASlozkaSiPamatuje() {
        TProstredi p;
        QDir().mkdir(QStringLiteral("obrazky"));
        QWidget okno;
        okno.show();
        TVolbaSouboruQt volba(&okno);
        QString navrzeno, zacatek;
        VDialogu([&](QFileDialog* dialog) {
            navrzeno = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            zacatek = dialog->directory().absolutePath();
            // The user goes into the folder, then names the file.
            dialog->setDirectory(QDir::current().absoluteFilePath(QStringLiteral("obrazky")));
            Uloz(dialog, 1, QStringLiteral("graf"));
        });
        QCOMPARE(volba.Vyber(DialogObrazku),
                 QDir::current().absoluteFilePath(QStringLiteral("obrazky/graf.svg")));
        QCOMPARE(navrzeno, QString("graf-2025.png"));
        QCOMPARE(zacatek, QDir::currentPath());

        VDialogu([&](QFileDialog* dialog) {
            zacatek = dialog->directory().absolutePath();
            Uloz(dialog, 0, QStringLiteral("druhy"));
        });
        QCOMPARE(volba.Vyber(DialogObrazku),
                 QDir::current().absoluteFilePath(QStringLiteral("obrazky/druhy.png")));
        QCOMPARE(zacatek, QDir::current().absoluteFilePath(QStringLiteral("obrazky")));

        TDialogSouboru tabulka{QStringLiteral("Uložit tabulku"), QString::fromUtf8("Tabulka CSV (*.csv)"),
                               QStringLiteral("csv"), true, QStringLiteral("tabulka")};
        VDialogu([&](QFileDialog* dialog) {
            zacatek = dialog->directory().absolutePath();
            dialog->reject();
        });
        QCOMPARE(volba.Vyber(tabulka), QString());
        QCOMPARE(zacatek, QDir::currentPath());
    }

    // "Graf parlamentu..." and the chart of "Simulace..." write the format of the filter chosen.
    void obrazekVeFormatuFiltru() {
        TProstredi p;
        TForm1& okno = p.Spust();
        okno.GridKraj->NastavRow(1);
        for (const char* procenta : {"45", "30", "14", "11"})
            NapisAEnter(okno.EditProc, procenta);
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        TVolbaSouboruQt volba(&okno);
        TDialogGrafu graf(okno.Volby(), QStringLiteral("Graf"), volba, p.zpravy, QStringLiteral("2025"),
                          &okno);
        graf.show();
        VDialogu([](QFileDialog* dialog) { Uloz(dialog, 1, QStringLiteral("parlament")); });
        QPushButton* ulozit = nullptr;
        for (QAbstractButton* tlacitko : graf.findChild<QDialogButtonBox*>()->buttons())
            if (tlacitko->text() == QString::fromUtf8("Uložit obrázek..."))
                ulozit = static_cast<QPushButton*>(tlacitko);
        QVERIFY(ulozit);
        QTest::mouseClick(ulozit, Qt::LeftButton);
        QFile svg(QStringLiteral("parlament.svg"));
        QVERIFY(svg.open(QIODevice::ReadOnly));
        QVERIFY(svg.readAll().contains("<svg"));
        QVERIFY(!QFile::exists(QStringLiteral("parlament.png")));

        okno.Simulace1->trigger();
        auto* simulace = okno.findChild<TDialogSimulace*>();
        QVERIFY(simulace);
        simulace->Behu()->setValue(200);
        QTest::mouseClick(simulace->Spustit(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!simulace->Bezi(), 60000);
        // The same simulation in a dialog of the system's file dialogs, its result kept from the first.
        TPametSimulace pamet;
        pamet.Vysledek = simulace->Vysledek();
        pamet.Zaklad = ZakladSimulace(okno.Volby(), pamet.Vysledek->Zadani);
        TDialogSimulace vlastni(okno.Volby(), pamet.Vysledek->Zadani, ',', volba, p.zpravy, pamet, QString(),
                                &okno);
        vlastni.show();
        VDialogu([](QFileDialog* dialog) { Uloz(dialog, 1, QStringLiteral("rozdeleni")); });
        vlastni.UlozitGrafClick();
        QFile svgSimulace(QStringLiteral("rozdeleni.svg"));
        QVERIFY(svgSimulace.open(QIODevice::ReadOnly));
        QVERIFY(svgSimulace.readAll().contains("<svg"));
        QVERIFY(p.zpravy.zobrazene.empty());
    }
};

QTEST_MAIN(VolbaSouboruTest)
#include "VolbaSouboruTest.moc"
