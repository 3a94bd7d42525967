// „Výsledky“ → „Postup výpočtu...“ and the double-click on a party's seats in a result grid: the
// document of the steps and margins opened at that party in that region, saved as HTML and PDF.
// On the shipped election of 2025, in Karlovarský kraj, which was allotted five seats and elected four.

#include "Prostredi.h"

#include "okno/Aplikace.h"
#include "okno/DialogPorovnani.h"
#include "okno/DialogPostupu.h"
#include "okno/MrizkaVysledku.h"
#include "okno/VypocetPostupu.h"
#include "podpora/NejvetsiModel.h"
#include "volby/Model.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGlyphRun>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

QStringList Polozky(const QMenu* menu) {
    QStringList texty;
    for (const QAction* akce : menu->actions())
        texty << akce->text();
    return texty;
}

// The block that holds the anchor `kotva`, or an invalid one.
QTextBlock BlokKotvy(const QTextDocument* dokument, const QString& kotva) {
    for (QTextBlock blok = dokument->begin(); blok.isValid(); blok = blok.next())
        for (auto it = blok.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(kotva)) return blok;
    return {};
}

TForm1& Spocti2025(TProstredi& p) {
    for (const auto& soubor : std::filesystem::directory_iterator(TARNIK_DATA_DIR))
        std::filesystem::copy_file(soubor.path(), soubor.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    TForm1& okno = p.Spust();
    for (QAction* akce : okno.Volbydosnemovny1->actions())
        if (akce->text() == "2025") akce->trigger();
    QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
    return okno;
}

// The largest election the window takes, 127 regions × 128 lists at 999 seats, computed: its margins
// take minutes.
TForm1& SpoctiNejvetsi(TProstredi& p) {
    ZapisNejvetsiModel();
    TForm1& okno = p.Spust();
    ZadejProcentaNejvetsihoModelu(okno.Volby());
    okno.EditMandaty->setText(QStringLiteral("999"));
    QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
    return okno;
}

// When the object it watches was first shown, in milliseconds from the watch's start; -1 before.
class THlidkaZobrazeni : public QObject {
public:
    THlidkaZobrazeni() { stopky_.start(); }
    qint64 zobrazeno = -1;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::Show && zobrazeno < 0) zobrazeno = stopky_.elapsed();
        return QObject::eventFilter(objekt, udalost);
    }

private:
    QElapsedTimer stopky_;
};

// What a program of poppler-utils prints on standard output; its messages go to `chyby`.
QByteArray Poppler(const QString& program, const QStringList& argumenty, QByteArray* chyby = nullptr) {
    QProcess proces;
    proces.start(program, argumenty);
    if (!proces.waitForFinished(60000)) qWarning("%s neskončil", qPrintable(program));
    if (chyby) *chyby = proces.readAllStandardError();
    return proces.readAllStandardOutput();
}

// The heights of the words of the first page of `pdf` in points, as pdftotext finds them, sorted.
std::vector<double> VyskySlov(const QString& pdf) {
    const QString bbox = QString::fromUtf8(Poppler("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"}));
    static const QRegularExpression slovo(
        QStringLiteral("<word xMin=\"[^\"]+\" yMin=\"([^\"]+)\" xMax=\"[^\"]+\" yMax=\"([^\"]+)\">"));
    std::vector<double> vysky;
    for (auto shody = slovo.globalMatch(bbox); shody.hasNext();) {
        const QRegularExpressionMatch s = shody.next();
        vysky.push_back(s.captured(2).toDouble() - s.captured(1).toDouble());
    }
    std::sort(vysky.begin(), vysky.end());
    return vysky;
}

// Pixels of `obraz` within `misto` that stand out from its prevailing colour: the glyphs of its text.
int PixeluTextu(const QImage& obraz, const QRect& misto) {
    std::map<QRgb, int> cetnost;
    for (int y = misto.top(); y <= misto.bottom(); ++y)
        for (int x = misto.left(); x <= misto.right(); ++x)
            ++cetnost[obraz.pixel(x, y)];
    const QRgb pozadi = std::max_element(cetnost.begin(), cetnost.end(), [](auto a, auto b) {
                            return a.second < b.second;
                        })->first;
    int pixelu = 0;
    for (const auto& [barva, pocet] : cetnost)
        if (std::max({std::abs(qRed(barva) - qRed(pozadi)), std::abs(qGreen(barva) - qGreen(pozadi)),
                      std::abs(qBlue(barva) - qBlue(pozadi))}) > 48)
            pixelu += pocet;
    return pixelu;
}

// The cells of `tabulka`, a table of the dialog `dialog`, whose text does not show in a picture of the
// dialog: the table is scrolled until every cell was seen whole.
QStringList BunkyBezTextu(QDialog* dialog, QTableWidget* tabulka) {
    QStringList prazdne;
    std::vector<const QTableWidgetItem*> zbyva;
    for (int r = 0; r < tabulka->rowCount(); ++r)
        for (int c = 0; c < tabulka->columnCount(); ++c)
            if (const QTableWidgetItem* bunka = tabulka->item(r, c); bunka && !bunka->text().isEmpty())
                zbyva.push_back(bunka);
    while (!zbyva.empty()) {
        tabulka->scrollToItem(zbyva.front(), QAbstractItemView::PositionAtTop);
        const QImage obraz = dialog->grab().toImage();
        const QRect viditelne = tabulka->viewport()->rect();
        const auto nevidena =
            std::stable_partition(zbyva.begin(), zbyva.end(), [&](const QTableWidgetItem* b) {
                return !viditelne.contains(tabulka->visualItemRect(b).adjusted(2, 2, -2, -2));
            });
        if (nevidena == zbyva.end()) {
            prazdne
                << QStringLiteral("%1/%2 není vidět").arg(zbyva.front()->row()).arg(zbyva.front()->column());
            break;
        }
        for (auto it = nevidena; it != zbyva.end(); ++it) {
            const QRect misto = tabulka->visualItemRect(*it).adjusted(2, 2, -2, -2);
            const QRect vObrazu(tabulka->viewport()->mapTo(dialog, misto.topLeft()), misto.size());
            if (PixeluTextu(obraz, vObrazu) < 3)
                prazdne
                    << QStringLiteral("%1/%2 „%3“").arg((*it)->row()).arg((*it)->column()).arg((*it)->text());
        }
        zbyva.erase(nevidena, zbyva.end());
    }
    return prazdne;
}

} // namespace

class PostupOknaTest : public QObject {
    Q_OBJECT
private slots:
    void polozkaZaPuvodnimi() {
        TProstredi p;
        TForm1& okno = p.Spust();
        QCOMPARE(Polozky(okno.Vysledky1), (QStringList{QString::fromUtf8("&Porovnat metody..."),
                                                       QString::fromUtf8("&Graf parlamentu..."),
                                                       QString::fromUtf8("&Exportovat výsledky..."),
                                                       QString::fromUtf8("Postup &výpočtu...")}));
        QVERIFY(!okno.Postupvypoctu1->isEnabled());
    }

    void dvojklikOtevreStranuVKraji() {
        TProstredi p;
        TForm1& okno = Spocti2025(p);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        Vyber(okno.CBNazevKraje, okno.CBNazevKraje->findText(QString::fromUtf8("Karlovarský kraj")));
        const int k = okno.GridKraj->Tag();
        QCOMPARE(okno.Volby().Kraje[k].Nazev.ToUtf8(), std::string("Karlovarský kraj"));
        // The row of STAN, whose seat in the region hung on the fewest votes.
        int radek = -1;
        for (int j = 0; j < okno.Volby().PocetStran; ++j)
            if (okno.Volby().Strany[okno.Volby().Kraje[k].Vysledky[j].Strana].Zkratka.ToUtf8() == "STAN")
                radek = j;
        QVERIFY(radek >= 0);
        const QModelIndex bunka = okno.GridKraj->model()->index(radek, 2);
        okno.GridKraj->scrollTo(bunka);
        const QPoint misto = okno.GridKraj->visualRect(bunka).center();
        QTest::mouseClick(okno.GridKraj->viewport(), Qt::LeftButton, {}, misto);
        QTest::mouseDClick(okno.GridKraj->viewport(), Qt::LeftButton, {}, misto);

        auto* dialog = CekejNaPostup(okno);
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const int strana = okno.Volby().Kraje[k].Vysledky[radek].Strana;
        const QTextBlock blok =
            BlokKotvy(dialog->Dokument()->document(), QStringLiteral("hranice-%1-%2").arg(k).arg(strana));
        QVERIFY(blok.isValid());
        QCOMPARE(blok.text(), QString("STAN"));
        // Opened at that row: it stands at the top of the view, far down the document.
        const double y = dialog->Dokument()->document()->documentLayout()->blockBoundingRect(blok).top();
        const int posun = dialog->Dokument()->verticalScrollBar()->value();
        QVERIFY(posun > 0);
        QVERIFY2(std::abs(posun - y) < 40, qPrintable(QString("%1 vs %2").arg(posun).arg(y)));
        const QString text = dialog->Dokument()->toPlainText();
        QVERIFY(
            text.contains(QString::fromUtf8("Karlovarský kraj: volební číslo je 125 760 hlasů postupujících "
                                            "stran ÷ (5 + 2) = 17 965,71, zaokrouhleno 17 966.")));
        QVERIFY(
            text.contains(QString::fromUtf8("Republikové mandátové číslo: 5 621 717 hlasů ÷ 200 mandátů")));
        // scripts/snimek-postupu takes the picture of the README here, as the double-click left it.
        if (const QByteArray snimek = qgetenv("TARNIK_SNIMEK_POSTUPU"); !snimek.isEmpty())
            QVERIFY(dialog->grab().save(QString::fromLocal8Bit(snimek)));
        dialog->close();
    }

    void ulozeniHtmlAPdf() {
        TProstredi p;
        TForm1& okno = Spocti2025(p);
        okno.Postupvypoctu1->trigger();
        auto* dialog = CekejNaPostup(okno);
        QVERIFY(dialog != nullptr);

        p.dialogy->odpovedi << "postup.html";
        QTest::mouseClick(dialog->UlozitHtml(), Qt::LeftButton);
        // The dialog suggests a name from the election and starts where documents of the steps went.
        QCOMPARE(p.dialogy->dotazy.back().navrh, QString("postup-2025.html"));
        QCOMPARE(p.dialogy->dotazy.back().druh, QString("postup"));
        QFile html("postup.html");
        QVERIFY(html.open(QIODevice::ReadOnly));
        const QString obsah = QString::fromUtf8(html.readAll());
        QVERIFY(obsah.startsWith("<!DOCTYPE html>"));
        QVERIFY(obsah.contains(QString::fromUtf8("Druhé skrutinium")));
        QVERIFY(obsah.contains("class=\"hranice\""));
        // One file: nothing is loaded from elsewhere.
        QVERIFY(!obsah.contains("src=") && !obsah.contains("href=") && !obsah.contains("@import"));

        p.dialogy->odpovedi << "postup.pdf";
        QTest::mouseClick(dialog->UlozitPdf(), Qt::LeftButton);
        QFile pdf("postup.pdf");
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bajty = pdf.readAll();
        QVERIFY(bajty.startsWith("%PDF-"));
        // Many pages of tables: more than a page's worth.
        QVERIFY(bajty.size() > 20000);
        QCOMPARE(p.dialogy->dotazy.back().navrh, QString("postup-2025.pdf"));
        QVERIFY(p.zpravy.zobrazene.empty());
    }

    // The document fits a screen of 1280 × 720 with its buttons, also made as small as it goes.
    void dialogSeVejdeNaObrazovku() {
        TProstredi p;
        TForm1& okno = Spocti2025(p);
        okno.Postupvypoctu1->trigger();
        auto* dialog = CekejNaPostup(okno);
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        OverRozmery(dialog, {});
    }

    // The margins of the largest election go on while the window answers: a timer keeps firing and
    // another region can be chosen; the progress counts the lists done and „Zastavit“ ends the work
    // without a document or a message.
    void nejvetsiVolbyNezdrziOkno() {
        TProstredi p;
        TForm1& okno = SpoctiNejvetsi(p);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        QCOMPARE(okno.Volby().PocetKraju - 1, 127);
        QCOMPARE(okno.Volby().PocetStran, 128);
        QCOMPARE(okno.Volby().Kraje[0].Mandatu, 999);
        int tiku = 0;
        QTimer hodiny;
        hodiny.setInterval(10);
        connect(&hodiny, &QTimer::timeout, [&] { ++tiku; });
        hodiny.start();

        okno.Postupvypoctu1->trigger();
        // The command came back with the work under way.
        TVypocetPostupu* vypocet = okno.VypocetPostupu();
        QVERIFY(vypocet != nullptr);
        QVERIFY(vypocet->Bezi());
        QTRY_VERIFY_WITH_TIMEOUT(vypocet->Prubeh()->isVisible(), 30000);
        auto* ukazatel = vypocet->Prubeh()->findChild<QProgressBar*>();
        QVERIFY(ukazatel != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(ukazatel->value() > 0, 120000);
        QCOMPARE(ukazatel->maximum(), 127 * 128);

        const int predtim = tiku;
        QTest::qWait(500);
        // 50 at its pace; a machine busy with other work may let fewer through.
        QVERIFY2(tiku - predtim >= 5, qPrintable(QString::number(tiku - predtim)));
        const int kraj = 5;
        Vyber(okno.CBNazevKraje, kraj);
        QCOMPARE(okno.GridKraj->Tag(), kraj);
        QVERIFY(vypocet->Bezi());

        QTest::mouseClick(vypocet->Zastavit(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!vypocet->Bezi(), 120000);
        QVERIFY(!vypocet->Prubeh()->isVisible());
        QVERIFY(ukazatel->value() < ukazatel->maximum());
        QTest::qWait(50);
        QVERIFY(okno.findChild<TDialogPostupu*>() == nullptr);
        QVERIFY(p.zpravy.zobrazene.empty());
    }

    // Closing the window stops the work under way and waits for it.
    void zavreniOknaZastaviVypocet() {
        TProstredi p;
        TForm1& okno = SpoctiNejvetsi(p);
        okno.Postupvypoctu1->trigger();
        QVERIFY(okno.VypocetPostupu() != nullptr && okno.VypocetPostupu()->Bezi());
        QVERIFY(okno.close());
        QVERIFY(okno.VypocetPostupu() == nullptr);
        QVERIFY(p.zpravy.zobrazene.empty());
    }

    // A small election's document comes without its progress ever shown; asked for again while the
    // first still runs, the second replaces it and opens once, at its own anchor.
    void kratkyVypocetBezPrubehu() {
        TProstredi p;
        TForm1& okno = p.Spust();
        QTest::mouseClick(okno.BtnSpoctiRep, Qt::LeftButton);
        QVERIFY((okno.Pracoviste().Vysledek() != nullptr));
        THlidkaZobrazeni hlidka;
        okno.Postupvypoctu1->trigger();
        okno.VypocetPostupu()->Prubeh()->installEventFilter(&hlidka);
        TDialogPostupu* dialog = CekejNaPostup(okno);
        QVERIFY(dialog != nullptr);
        QVERIFY(!okno.VypocetPostupu()->Bezi());
        // It takes milliseconds; on a machine too busy to finish it within the delay the progress may
        // show, but never sooner.
        QVERIFY2(hlidka.zobrazeno < 0 || hlidka.zobrazeno >= TVypocetPostupu::ProdlevaPrubehu,
                 qPrintable(QString::number(hlidka.zobrazeno)));
        QVERIFY(dialog->Dokument()->toPlainText().contains(QString::fromUtf8("Severní")));
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(okno.findChild<TDialogPostupu*>() == nullptr);

        okno.Postupvypoctu1->trigger();
        Vyber(okno.CBNazevKraje, 3);
        okno.MrizkaDoubleClick(okno.GridKraj, 0);
        dialog = CekejNaPostup(okno);
        QVERIFY(dialog != nullptr);
        QTest::qWait(100);
        QCOMPARE(okno.findChildren<TDialogPostupu*>().size(), 1);
        QVERIFY(dialog->Dokument()->verticalScrollBar()->value() > 0);
    }

    // With the fonts the program loads, whose MS Sans Serif has ligatures and may not be embedded in
    // a PDF. Last, as the other tests do without those fonts.
    void pdfCitelnyAPismaOknaCela() {
        PripravAplikaci();
        TProstredi p;
        TForm1& okno = Spocti2025(p);
        okno.Postupvypoctu1->trigger();
        auto* dialog = CekejNaPostup(okno);
        QVERIFY(dialog != nullptr);
        // „HTML“ on the button is four letters, not H, a ligature of "TM" and L.
        QTextLayout radek(QStringLiteral("HTML"), dialog->UlozitHtml()->font());
        radek.beginLayout();
        radek.createLine();
        radek.endLayout();
        qsizetype glyfu = 0;
        for (const QGlyphRun& beh : radek.glyphRuns())
            glyfu += beh.glyphIndexes().size();
        QCOMPARE(glyfu, 4);

        p.dialogy->odpovedi << "postup.pdf";
        QTest::mouseClick(dialog->UlozitPdf(), Qt::LeftButton);
        QVERIFY(p.zpravy.zobrazene.empty());
        dialog->close();

        QVERIFY(QString::fromUtf8(Poppler("pdfinfo", {"postup.pdf"})).contains("(A4)"));
        QByteArray chyby;
        // One page to one file, whose name does not depend on how many pages the document has.
        Poppler("pdftoppm", {"-r", "30", "-f", "1", "-l", "1", "-singlefile", "-png", "postup.pdf", "stranka"},
                &chyby);
        QVERIFY2(chyby.isEmpty(), chyby.constData());
        QVERIFY(QImage("stranka.png").width() > 200);
        QVERIFY(QString::fromUtf8(Poppler("pdftotext", {"-f", "1", "-l", "1", "postup.pdf", "-"}))
                    .contains(QString::fromUtf8("Postup výpočtu")));
        // Text of a printed page: the body about 10 points high, nothing below 8, headings larger.
        const std::vector<double> vysky = VyskySlov("postup.pdf");
        QVERIFY(vysky.size() > 100);
        const double median = vysky[vysky.size() / 2];
        QVERIFY2(median >= 9 && median <= 14 && vysky.front() >= 8 && vysky.back() > 1.5 * median,
                 qPrintable(QStringLiteral("%1 %2 %3").arg(vysky.front()).arg(median).arg(vysky.back())));

        // Glyphs the window needs for the first time after the export still show.
        okno.Porovnatmetody1->trigger();
        auto* porovnani = okno.findChild<TDialogPorovnani*>();
        QVERIFY(porovnani != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(porovnani));
        for (QTableWidget* tabulka : {porovnani->Mandaty(), porovnani->Indexy()}) {
            const QStringList prazdne = BunkyBezTextu(porovnani, tabulka);
            QVERIFY2(prazdne.isEmpty(), qPrintable(prazdne.join(", ")));
        }
    }
};

QTEST_MAIN(PostupOknaTest)
#include "PostupOknaTest.moc"
