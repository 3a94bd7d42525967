// The window as it starts and ends: the state after start-up, termination when a data file is
// missing, the menu, the hints in the status bar, the about box and the placeholder map.

#include "Prostredi.h"

#include "okno/MapaObrazek.h"
#include "okno/MrizkaVysledku.h"
#include "volby/Model.h"
#include "volby/OProgramu.h"
#include "volby/ScitaciMetoda.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <cstdio>

// Takes the URLs that the desktop would open, as a viewer for text files does.
class TProhlizec : public QObject {
    Q_OBJECT
public slots:
    // The slot is found at run time by the string "Otevri" passed to setUrlHandler, so a rename
    // here must be repeated there. The compiler would not notice a mismatch. Qt calls it with the
    // URL as its one argument.
    void Otevri(const QUrl& url) { otevrene << url; }

public:
    // URLs in the order they arrive. An empty list after a command shows that nothing with the
    // handled scheme was passed to the desktop.
    QList<QUrl> otevrene;
};

// Qt Test runs the private slots one by one, and a slot ending in _data fills the table of rows
// for the slot of the same name. Every test that opens a window makes its own TProstredi first, so
// changed files, queued answers and recorded messages belong to that test alone.
class StartOknaTest : public QObject {
    Q_OBJECT
private slots:
    void stavPoStartu() {
        TProstredi p;
        TForm1& okno = p.Spust();
        QVERIFY(!okno.PozadovanoUkonceni());
        QVERIFY(p.zpravy.zobrazene.empty());
        QCOMPARE(okno.windowTitle(), QString::fromUtf8("Simulace voleb - bez záruky"));
        QCOMPARE(okno.CBMetoda->currentText(), QString::fromUtf8("Droop (před r.2002)"));
        // The count together with the texts at 7 and 8 fixes the end of the list: a method added
        // or moved there shows up here.
        QCOMPARE(okno.CBMetoda->count(), 9);
        // The sign after "d" is the acute accent U+00B4, not an apostrophe. The escape keeps the
        // difference visible.
        QCOMPARE(okno.CBMetoda->itemText(1), QString::fromUtf8("d\u00B4Hondt (od r.2002)"));
        QCOMPARE(okno.CBMetoda->itemText(7), QString::fromUtf8("Imperiali (od r.2021)"));
        QCOMPARE(okno.CBMetoda->itemText(8), QString::fromUtf8("Hagenbach-Bischoff (SR)"));
        QCOMPARE(okno.CBMinStrany->currentText(), QString("5"));
        QCOMPARE(okno.CBMinKoalice->currentText(), QString("7"));
        QCOMPARE(okno.EditMandaty->text(), QString("200"));
        QCOMPARE(okno.GridKraj->font().pixelSize(), 11);
        QCOMPARE(okno.GridKraj->DefaultRowHeight(), 13);
        QCOMPARE(okno.GridCelkem->DefaultRowHeight(), 13);
        // The country's turnout, not the "60" of the design.
        QCOMPARE(okno.EditUcast->text(), QString("71,50"));
        QCOMPARE(okno.EditProc->text(), QString());
        QVERIFY(okno.BtnSpoctiRep->font().bold());
        QCOMPARE(okno.PanelNapovedy->text(), QString::fromUtf8("Zde se zobrazí nápovědné texty."));

        QCOMPARE(okno.CBRozdeleni->count(), 2);
        QCOMPARE(okno.CBRozdeleni->currentText(), QString::fromUtf8("Tři kraje"));
        // The first item stands for the whole country, so three regions give four items and an
        // item's index is also the index into Volby().Kraje, with the country at 0.
        const QStringList kraje = {"... Editace republiky ...", QString::fromUtf8("Severní"),
                                   QString::fromUtf8("Střední"), QString::fromUtf8("Jižní")};
        QCOMPARE(okno.CBNazevKraje->count(), kraje.size());
        for (int i = 0; i < kraje.size(); ++i)
            QCOMPARE(okno.CBNazevKraje->itemText(i), kraje[i]);
        QCOMPARE(okno.CBNazevKraje->currentIndex(), 0);
        QCOMPARE(okno.GridKraj->Tag(), 0);
        QCOMPARE(okno.GridCelkem->Tag(), 0);
        // Item 0 is the first, so there is nothing to the left of it, while the regions lie to the
        // right.
        QVERIFY(!okno.BtnVlevo->isEnabled());
        QVERIFY(okno.BtnVpravo->isEnabled());
        // The header counts as a row: four parties and the header make 5.
        QCOMPARE(okno.GridKraj->RowCount(), 5);
        QCOMPARE(okno.GridCelkem->RowCount(), 5);
        QVERIFY(okno.MapaAktivni);
        // The size tells which picture is shown: the built-in placeholder is 313 × 188, so 33 × 10
        // can only be a map read from a file.
        QCOMPARE(okno.Mapa->size(), QSize(33, 10));
        QCOMPARE(okno.Volby().Kraje[0].Volicu, 4000000);

        // Design sizes: the map area takes what the two boxes leave.
        QCOMPARE(okno.GroupBox1->width(), 180);
        QCOMPARE(okno.GroupBox2->height(), 151);
        QCOMPARE(okno.StatusBar1->height(), 20);
        // The widths add up to the window's: 324 for the map area and 180 for GroupBox1 give the
        // 504 checked below as the minimum.
        QCOMPARE(okno.ScrollBox1->width(), 324);
        QCOMPARE(okno.ScrollBox1->height(), 223);
        QCOMPARE(okno.GroupBox1->height(), 223);
        QCOMPARE(okno.EditProc->geometry(), QRect(88, 158, 52, 21));
        // 512 × 370 outside, less the frame; the menu bar comes on top.
        QCOMPARE(okno.minimumWidth(), 504);
        QCOMPARE(okno.minimumHeight(), 324 + okno.menuBar()->height());
    }

    void zmenaVelikostiOknaPosouvaPoleSMrizkou() {
        TProstredi p;
        TForm1& okno = p.Spust();
        // Only the map area should take the extra width, while the extra height goes to the map
        // area and GroupBox1. GroupBox1 keeps its width of 180 and GroupBox2 its height of 151.
        okno.resize(okno.width() + 100, okno.height() + 50);
        // The new layout may come only with later events, so this check waits for it: 223 + 50 =
        // 273. The checks after it read the settled sizes and need no waiting.
        QTRY_COMPARE(okno.GroupBox1->height(), 273);
        QCOMPARE(okno.ScrollBox1->size(), QSize(424, 273));
        QCOMPARE(okno.GroupBox1->width(), 180);
        QCOMPARE(okno.GroupBox2->height(), 151);
        // 114 at the design size: the header and seven parties.
        QCOMPARE(okno.GridKraj->height(), 164);
        // The fields below the grid move down by the whole increase, 158 + 50 = 208, so they
        // neither cover the grid nor leave a gap under it.
        QCOMPARE(okno.EditProc->y(), 208);
        QCOMPARE(okno.EditUcast->y(), 234);
        QCOMPARE(okno.BtnCislo->y(), 208);
    }

    void chybejiciSouborUkonciProgram_data() {
        QTest::addColumn<QString>("soubor");
        QTest::addColumn<QStringList>("titulky");
        QTest::addColumn<QString>("zacatekTextu");
        QTest::addColumn<int>("polozekKraju");
        // The region list does not depend on the parties: it still gets its 4 items, the country
        // and three regions. In the other two rows no region can be read and the list stays empty,
        // without even the item for the country.
        QTest::newRow("seznam stran") << "Strany.ini" << QStringList{"Soubor nenalezen"}
                                      << "Nejde najít soubor se stranami .\\Strany.ini nebo je prázdný." << 4;
        // Without the catalogue no region file is named, so only one message comes.
        QTest::newRow("katalog rozdělení")
            << "Rozdel.ini" << QStringList{"Soubor nenalezen"}
            << "Nejde najít soubor se rozděleními 'Rozdel.ini' nebo je prázdný." << 0;
        QTest::newRow("soubor krajů") << "Tri.ini" << QStringList{"Soubor nenalezen"}
                                      << "Nejde najít soubor s kraji nebo je prázdný." << 0;
    }
    void chybejiciSouborUkonciProgram() {
        QFETCH(QString, soubor);
        QFETCH(QStringList, titulky);
        QFETCH(QString, zacatekTextu);
        QFETCH(int, polozekKraju);
        TProstredi p;
        // The order matters: the file is removed after TProstredi has prepared the data and before
        // the window's constructor reads it.
        std::remove(soubor.toUtf8().constData());
        // The constructor itself loads the data, so the request to end can be checked right after
        // it, without running the event loop.
        TForm1 okno(p.zpravy, p.Oddelovac(), std::make_unique<TVolbaZeScenare>());
        QVERIFY(okno.PozadovanoUkonceni());
        QStringList ukazane;
        for (const auto& zprava : p.zpravy.zobrazene) {
            ukazane << QString::fromStdString(zprava.titulek);
            QCOMPARE(zprava.priznaky, MB_ICONERROR);
        }
        QCOMPARE(ukazane, titulky);
        // front() needs at least one message. The comparison of titles above ensures that, since a
        // failed QCOMPARE leaves the test and each row expects one title.
        QVERIFY(QString::fromStdString(p.zpravy.zobrazene.front().text).startsWith(zacatekTextu));
        // The later files are still loaded after a failed one.
        QCOMPARE(okno.CBNazevKraje->count(), polozekKraju);
        QCOMPARE(p.zpravy.nezodpovezene, 0);
    }

    void menuAKlavesoveZkratky() {
        TProstredi p;
        TForm1& okno = p.Spust();
        const QList<QAction*> soubor = okno.Soubor1->actions();
        QStringList popisky;
        // A separator is written as "-", so the comparison covers the grouping and order of the
        // commands as well as their texts. The & marks stay in, which checks the access keys too.
        for (QAction* akce : soubor)
            popisky << (akce->isSeparator() ? QString("-") : akce->text());
        QCOMPARE(popisky, (QStringList{QString::fromUtf8("&Nové volby"), QString::fromUtf8("&Otevřít..."),
                                       QString::fromUtf8("&Uložit..."), "-",
                                       QString::fromUtf8("Otevřít seznam stran..."),
                                       QString::fromUtf8("&Volby do Sněmovny"),
                                       QString::fromUtf8("Volby v &jiných zemích"), "-", "&Konec"}));
        QCOMPARE(okno.Soubor1->title(), QString("&Soubor"));
        QCOMPARE(okno.Npovda1->title(), QString::fromUtf8("&Nápověda"));
        QCOMPARE(okno.Napovednytext1->text(), QString::fromUtf8("&Nápovědný text..."));
        QVERIFY(!okno.Otevrit1->icon().isNull());
        QVERIFY(!okno.Ulozit1->icon().isNull());
        QVERIFY(!okno.Oprogramu1->icon().isNull());
        QVERIFY(okno.Novevolby1->icon().isNull());

        // Ctrl+O and Ctrl+S open their dialogs; cancelling them changes nothing.
        QTest::keyClick(&okno, Qt::Key_O, Qt::ControlModifier);
        QTest::keyClick(&okno, Qt::Key_S, Qt::ControlModifier);
        // No answer was queued, so each dialog is recorded and ends as cancelled. The records keep
        // the order of the keys: 0 is opening, 1 is saving. With nothing entered yet, Ctrl+O asks
        // no question about unsaved data either.
        QCOMPARE(p.dialogy->dotazy.size(), std::size_t(2));
        QCOMPARE(p.dialogy->dotazy[0].titulek, QString::fromUtf8("Otevřít volební situaci"));
        QCOMPARE(p.dialogy->dotazy[0].filtr, QString::fromUtf8("Volební výsledky (*.trk)"));
        QCOMPARE(p.dialogy->dotazy[0].pripona, QString("trk"));
        QVERIFY(!p.dialogy->dotazy[0].ukladani);
        QCOMPARE(p.dialogy->dotazy[1].titulek, QString::fromUtf8("Uložit aktuální situaci"));
        QVERIFY(p.dialogy->dotazy[1].ukladani);
        QVERIFY(p.zpravy.zobrazene.empty());
    }

    void napovedyJenVeStavovemRadku() {
        TProstredi p;
        TForm1& okno = p.Spust();
        const QWidget* ovladace[] = {okno.BtnVlevo, okno.CBNazevKraje, okno.EditProc,    okno.BtnCislo,
                                     okno.CBMetoda, okno.CBRozdeleni,  okno.EditMandaty, okno.BtnSpoctiRep,
                                     okno.Mapa,     okno.GridKraj,     okno.GridCelkem,  okno.Label3};
        // A tooltip would show the same hint a second time, beside the mouse. The object name in
        // the failure message tells which control has one.
        for (const QWidget* ovladac : ovladace)
            QVERIFY2(ovladac->toolTip().isEmpty(), qPrintable(ovladac->objectName()));

        // The events are sent straight to the widgets, so the test does not depend on where the
        // real mouse pointer is.
        QEnterEvent vstup(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(okno.BtnSpoctiRep, &vstup);
        QCOMPARE(okno.PanelNapovedy->text(),
                 QString::fromUtf8("Spočítá výsledek voleb v republice (tedy ve všech krajích)."));
        // From the button onto a label, which has no hint.
        QEvent odchod(QEvent::Leave);
        QApplication::sendEvent(okno.BtnSpoctiRep, &odchod);
        QApplication::sendEvent(okno.Label3, &vstup);
        QCOMPARE(okno.PanelNapovedy->text(), QString());

        QApplication::sendEvent(okno.EditUcast, &vstup);
        QCOMPARE(okno.PanelNapovedy->text(),
                 QString::fromUtf8("Sem napiš reálné číslo bez znaku '%' a ZMÁČNI ENTER."));

        okno.menuBar()->setActiveAction(okno.Soubor1->menuAction());
        // The command is only highlighted, not triggered, so the hint appears and the window stays
        // open.
        okno.Soubor1->setActiveAction(okno.Konec1);
        QCOMPARE(okno.PanelNapovedy->text(), QString::fromUtf8("Ukončí program."));
        // An open popup would go on taking mouse and keyboard input, so it is closed before the
        // test ends.
        okno.Soubor1->hide();
    }

    void napovedaStranyPodMysi_data() {
        QTest::addColumn<bool>("celkem");
        // y is measured from the top of the grid, header included. A row takes 14 pixels, 13 of
        // height and 1 of line: the header covers 0–13, the first party 14–27, the second starts
        // at 28.
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("posun");
        QTest::addColumn<QString>("napoveda");
        for (bool celkem : {false, true}) {
            const char* m = celkem ? "GridCelkem" : "GridKraj";
            QTest::addRow("%s: hlavička", m) << celkem << 5 << 0 << QString();
            QTest::addRow("%s: čára pod hlavičkou", m) << celkem << 13 << 0 << QString();
            QTest::addRow("%s: první strana", m) << celkem << 14 << 0 << "Alfa";
            QTest::addRow("%s: konec první strany", m) << celkem << 27 << 0 << "Alfa";
            QTest::addRow("%s: druhá strana", m) << celkem << 28 << 0 << "Beta";
            // The eleventh party covers 154–167, so 14 * 11 + 5 = 159 hits it, while 14 * 12 + 2 =
            // 170 in the next row is already below the last party.
            QTest::addRow("%s: poslední strana", m) << celkem << 14 * 11 + 5 << 0 << "Lambda";
            QTest::addRow("%s: pod poslední stranou", m) << celkem << 14 * 12 + 2 << 0 << QString();
            QTest::addRow("%s: posunuto o řádek", m) << celkem << 14 << 1 << "Beta";
        }
    }
    void napovedaStranyPodMysi() {
        QFETCH(bool, celkem);
        QFETCH(int, y);
        QFETCH(int, posun);
        QFETCH(QString, napoveda);
        TProstredi p;
        std::string strany;
        const char* nazvy[] = {"Alfa", "Beta",  "Gama", "Delta", "Epsilon", "Zeta",
                               "Eta",  "Theta", "Iota", "Kappa", "Lambda"};
        for (int i = 0; i < 11; ++i)
            strany += "[S" + std::to_string(i) + "]\nNazev=" + nazvy[i] + "\n";
        // Eleven parties are more than the grid shows at once, so it can really be scrolled. The
        // list must be written before the window starts, because that is when it is read.
        ZapisSoubor1250("Strany.ini", strany);
        TForm1& okno = p.Spust();
        TMrizkaVysledku* mrizka = celkem ? okno.GridCelkem : okno.GridKraj;
        mrizka->scrollTo(mrizka->model()->index(posun, 0), QAbstractItemView::PositionAtTop);
        // TopRow counts the header as row 0, while the model counts parties from 0: model row 1 at
        // the top gives TopRow 2.
        QCOMPARE(mrizka->TopRow(), 1 + posun);
        // The header and the rows are separate widgets with their own coordinates, so the event
        // must go to the right one. Below the header its height is taken off: with 14 pixels, y =
        // 28 becomes 14, the start of the second row.
        QWidget* cil = y < 14 ? mrizka->horizontalHeader()->viewport() : mrizka->viewport();
        const QPoint bod(20, y < 14 ? y : y - mrizka->horizontalHeader()->height());
        // A name first, so that the empty hint is seen to replace it.
        QMouseEvent predtim(QEvent::MouseMove, QPointF(20, 20),
                            mrizka->viewport()->mapToGlobal(QPointF(20, 20)), Qt::NoButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(mrizka->viewport(), &predtim);
        QMouseEvent pohyb(QEvent::MouseMove, bod, cil->mapToGlobal(QPointF(bod)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(cil, &pohyb);
        // The hint is checked both on the grid and in the panel, so a text that is set but never
        // reaches the status bar fails too.
        QCOMPARE(mrizka->statusTip(), napoveda);
        QCOMPARE(okno.PanelNapovedy->text(), napoveda);
    }

    // The program shows readme.txt itself, in Czech whether the file is in Windows-1250, as shipped,
    // or in UTF-8; the desktop's viewer, which would read it in another code page, gets nothing.
    void napovednyText_data() {
        QTest::addColumn<QByteArray>("bajty");
        const QString text = QString::fromUtf8("TARNIK - simulace voleb\r\nŘádek s háčky: ěščřžýáíé\r\n");
        // AnsiString holds the text in Windows-1250, so Bajty() gives the bytes of a file in that
        // code page.
        QTest::newRow("Windows-1250")
            << QByteArray::fromStdString(AnsiString::FromUtf8(text.toStdString()).Bajty());
        QTest::newRow("UTF-8") << text.toUtf8();
        // The mark at the start must be dropped when the text is decoded: the comparison is exact,
        // and a leftover character would fail it.
        QTest::newRow("UTF-8 se značkou") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        // Empty bytes mean that no readme.txt is written at all, not that an empty one is.
        QTest::newRow("bez souboru") << QByteArray();
    }
    void napovednyText() {
        QFETCH(QByteArray, bajty);
        TProstredi p;
        if (!bajty.isEmpty()) ZapisBajty("readme.txt", bajty.toStdString());
        TForm1& okno = p.Spust();
        TProhlizec otvirac;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &otvirac, "Otevri");
        okno.Napovednytext1->trigger();
        // The handler is registered for the whole process. It is taken back before the first
        // check, because a failed check returns at once and would leave it set for later tests.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        QVERIFY(otvirac.otevrene.isEmpty());
        // The viewer is a window of its own but still a child object of the main window, which is
        // how findChild reaches it.
        auto* text = okno.findChild<QPlainTextEdit*>();
        if (bajty.isEmpty()) {
            QVERIFY(!text || !text->isVisible());
            QCOMPARE(p.Titulky(), std::vector<std::string>{"Soubor nenalezen"});
            return;
        }
        QVERIFY(text);
        QTRY_VERIFY(text->isVisible());
        QVERIFY(text->isReadOnly());
        // The file's CRLF line ends come out of the widget as a single \n.
        QCOMPARE(text->toPlainText(),
                 QString::fromUtf8("TARNIK - simulace voleb\nŘádek s háčky: ěščřžýáíé\n"));
        QVERIFY(text->window() != &okno);
        QVERIFY(p.zpravy.zobrazene.empty());
    }

    // The shipped help describes every method of the list by the name the list gives it.
    void napovedaZnaVsechnyMetody() {
        // This reads the file from the data folder fixed at compile time, not a copy written by a
        // test, so no TProstredi is needed.
        QFile soubor(QStringLiteral(TARNIK_DATA_DIR "/readme.txt"));
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        const QString text = QString::fromStdString(AnsiString(soubor.readAll().toStdString()).ToUtf8());
        // Looking for the name with its quotation marks keeps a longer name from passing for a
        // shorter one that it contains. A method added to Metody fails here until the help names
        // it in the same spelling.
        for (const TScitaciMetoda& metoda : Metody)
            QVERIFY2(text.contains('"' + QString::fromUtf8(metoda.Nazev) + '"'), metoda.Nazev);
    }

    void oProgramu() {
        TProstredi p;
        TForm1& okno = p.Spust();
        okno.Oprogramu1->trigger();
        QCOMPARE(p.zpravy.zobrazene.size(), std::size_t(1));
        const auto& box = p.zpravy.zobrazene.front();
        QCOMPARE(box.titulek, std::string("O programu"));
        QCOMPARE(box.priznaky, MB_ICONINFORMATION);
        // The core's text, which the page shows too, then the window's own lines; no contact address.
        QCOMPARE(QString::fromStdString(box.text),
                 QString::fromUtf8(OProgramu) +
                     QString::fromUtf8("S programem se dodávají možné situace v ČR. Pro modelování situací\n"
                                       "v jiném státě musíš přepsat soubory 'Strany.ini' a 'Rozdel.ini'.\n"
                                       "Pro nápovědu se podívej do souboru readme.txt\n"));
        // The version is written out on purpose apart from the constant, so a change of version in
        // OProgramu has to be repeated here.
        QVERIFY(QString::fromUtf8(OProgramu).startsWith(
            QString::fromUtf8("Tarnik, Verze 1.20\n\nToto je program")));
        QVERIFY(box.text.find('@') == std::string::npos);
    }

    void zastupnaMapaMa16Barev() {
        QFile soubor(":/MapaCR.bmp");
        TProstredi p;
        TForm1 okno(p.zpravy, p.Oddelovac(), std::make_unique<TVolbaZeScenare>());
        QVERIFY(soubor.open(QIODevice::ReadOnly));
        const QByteArray bajty = soubor.readAll();
        QCOMPARE(bajty.left(2), QByteArray("BM"));
        // The file header takes 14 bytes and the colour depth lies 14 bytes into the header after
        // it, hence 28. Four bits per pixel give 2^4 = 16 colours.
        QCOMPARE(static_cast<int>(bajty[28]), 4); // bits per pixel
        const QImage mapa = QImage::fromData(bajty);
        // The size is checked before any pixel is read: an image that failed to decode has no size
        // and stops the test here.
        QCOMPARE(mapa.size(), QSize(313, 188));
        QCOMPARE(mapa.pixel(0, 0), qRgb(255, 255, 255));
        int cernych = 0;
        for (int y = 0; y < mapa.height(); ++y)
            for (int x = 0; x < mapa.width(); ++x)
                cernych += mapa.pixel(x, y) == qRgb(0, 0, 0);
        // The outline and the question mark, but far from a filled country.
        QVERIFY(cernych > 500 && cernych < 313 * 188 / 5);
    }
};

// The macro supplies main() with the application object that widgets need. The .moc file is
// included after it because both Q_OBJECT classes are defined in this source file, not in a
// header.
QTEST_MAIN(StartOknaTest)
#include "StartOknaTest.moc"
