// The window by keyboard and pointer, through the events the user makes: the wheel over the lists,
// the Tab chain, the access keys, the pointer over the grids and the dropped lists.

#include "Prostredi.h"

#include "okno/Aplikace.h"
#include "okno/MrizkaVysledku.h"
#include "volby/Model.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

namespace {

QComboBox* Seznam(TForm1& okno, int i) {
    QComboBox* seznamy[] = {okno.CBNazevKraje, okno.CBRozdeleni, okno.CBMetoda, okno.CBMinStrany,
                            okno.CBMinKoalice};
    return seznamy[i];
}

// The letter after "&" in a caption, in lower case; none without one.
QChar KlavesaPristupu(const QString& popisek) {
    const int i = popisek.indexOf('&');
    return i >= 0 && i + 1 < popisek.size() ? popisek[i + 1].toLower() : QChar();
}

// The Tab key, pressed in the control that has the focus.
QWidget* Tab(Qt::Key klavesa = Qt::Key_Tab) {
    QTest::keyClick(QApplication::focusWidget(), klavesa);
    return QApplication::focusWidget();
}

} // namespace

class OvladaniTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // This style drops a list exactly as wide as its box, as the window's design platform does;
        // Fusion widens it by itself.
        QApplication::setStyle(QStringLiteral("Windows"));
    }

    // The closed coalition list cuts a threshold by coalition size ("7/9…"): its tooltip and, with
    // the focus or the pointer on it, the status bar name the thresholds whole.
    void prahyKoalicVeNapovede_data() {
        QTest::addColumn<QString>("polozka");
        QTest::addColumn<QString>("prahy");
        QTest::newRow("7/9/11") << "7/9/11"
                                << QString::fromUtf8("koalice 2 stran 7 %, 3 stran 9 %, 4 a více 11 %");
        QTest::newRow("10/15/20") << "10/15/20"
                                  << QString::fromUtf8("koalice 2 stran 10 %, 3 stran 15 %, 4 a více 20 %");
        QTest::newRow("8/11") << "8/11" << QString::fromUtf8("koalice 2 stran 8 %, 3 a více 11 %");
        QTest::newRow("10") << "10" << QString();
    }
    void prahyKoalicVeNapovede() {
        QFETCH(QString, polozka);
        QFETCH(QString, prahy);
        TProstredi p;
        TForm1& okno = p.Spust();
        Vyber(okno.CBMinKoalice, okno.CBMinKoalice->findText(polozka));
        const QString napoveda = prahy.isEmpty()
                                     ? QString::fromUtf8("Minimum procent pro vstup koalice do parlamentu.")
                                     : QString::fromUtf8("Min. pro koalici: %1.").arg(prahy);
        QCOMPARE(okno.CBMinKoalice->toolTip(),
                 prahy.isEmpty() ? QString() : prahy.at(0).toUpper() + prahy.mid(1));
        okno.CBMinStrany->setFocus(Qt::TabFocusReason);
        okno.PanelNapovedy->clear();
        QCOMPARE(Tab(), okno.CBMinKoalice);
        QCOMPARE(okno.PanelNapovedy->text(), napoveda);
        okno.PanelNapovedy->clear();
        QEnterEvent vstup(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(okno.CBMinKoalice, &vstup);
        QCOMPARE(okno.PanelNapovedy->text(), napoveda);
    }

    void koleckoMeniJenSeznamSFokusem_data() {
        QTest::addColumn<int>("seznam");
        QTest::newRow("kraj") << 0;
        QTest::newRow("rozdělení") << 1;
        QTest::newRow("metoda") << 2;
        QTest::newRow("práh strany") << 3;
        QTest::newRow("práh koalice") << 4;
    }
    void koleckoMeniJenSeznamSFokusem() {
        QFETCH(int, seznam);
        TProstredi p;
        TForm1& okno = p.Spust();
        QComboBox* cb = Seznam(okno, seznam);
        const int puvodni = cb->currentIndex();
        okno.EditMandaty->setFocus(Qt::MouseFocusReason);

        Kolecko(cb);
        QCOMPARE(cb->currentIndex(), puvodni);
        QCOMPARE(QApplication::focusWidget(), okno.EditMandaty);
        QCOMPARE(okno.CBNazevKraje->count(), 4);
        QCOMPARE(okno.GridKraj->Tag(), 0);

        // With the focus, a notch moves to the next item, and the change takes effect.
        cb->setFocus(Qt::TabFocusReason);
        Kolecko(cb);
        QCOMPARE(cb->currentIndex(), puvodni + 1);
        if (seznam == 0) QCOMPARE(okno.GridKraj->Tag(), 1);
        if (seznam == 1) QCOMPARE(okno.CBNazevKraje->count(), 3);
        QVERIFY(p.zpravy.zobrazene.empty());
    }

    void tabulatorProchaziOknemDokola() {
        TProstredi p;
        TForm1& okno = p.Spust();
        const QList<QWidget*> poradi = {okno.GridKraj,     okno.EditProc,      okno.BtnCislo,
                                        okno.EditUcast,    okno.CBRozdeleni,   okno.CBMetoda,
                                        okno.BtnSpoctiRep, okno.CBMinStrany,   okno.CBMinKoalice,
                                        okno.EditMandaty,  okno.ChBPrahVKraji, okno.CBNazevKraje};
        okno.CBNazevKraje->setFocus(Qt::TabFocusReason);
        QList<QWidget*> vpred;
        for (int i = 0; i < poradi.size(); ++i)
            vpred << Tab();
        QCOMPARE(vpred, poradi);

        // Shift+Tab goes the same way back.
        QList<QWidget*> zpet;
        for (int i = 0; i < poradi.size(); ++i)
            zpet << Tab(Qt::Key_Backtab);
        QList<QWidget*> obracene(poradi.rbegin() + 1, poradi.rend());
        obracene << okno.CBNazevKraje;
        QCOMPARE(zpet, obracene);
    }

    void altKJdeNaSeznamKraju_data() {
        QTest::addColumn<int>("odkud");
        QTest::newRow("z Celkem mandátů, předtím účast") << 0;
        QTest::newRow("z pole procent v rámečku") << 1;
    }
    void altKJdeNaSeznamKraju() {
        QFETCH(int, odkud);
        TProstredi p;
        TForm1& okno = p.Spust();
        // The box remembers the field used last.
        okno.EditUcast->setFocus(Qt::MouseFocusReason);
        (odkud == 0 ? static_cast<QWidget*>(okno.EditMandaty) : okno.EditProc)
            ->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&okno, Qt::Key_K, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), okno.CBNazevKraje);
    }

    void menuMajiVlastniKlavesyPristupu() {
        TProstredi p;
        TForm1& okno = p.Spust();
        QStringList popisky;
        for (const QLabel* popisek : okno.findChildren<QLabel*>())
            if (popisek->buddy()) popisky << popisek->text();
        for (const QGroupBox* ramecek : okno.findChildren<QGroupBox*>())
            popisky << ramecek->title();
        for (const QAction* menu : okno.menuBar()->actions()) {
            const QChar klavesa = KlavesaPristupu(menu->text());
            QVERIFY2(!klavesa.isNull(), qPrintable(menu->text()));
            for (const QAction* jine : okno.menuBar()->actions())
                if (jine != menu)
                    QVERIFY2(KlavesaPristupu(jine->text()) != klavesa, qPrintable(menu->text()));
            for (const QString& popisek : popisky)
                QVERIFY2(KlavesaPristupu(popisek) != klavesa, qPrintable(menu->text() + " / " + popisek));
        }
        QCOMPARE(okno.Vysledky1->title(), QString::fromUtf8("Výs&ledky"));
        // Alt+V still goes to the turnout.
        QTest::keyClick(&okno, Qt::Key_V, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), okno.EditUcast);
    }

    void hlavickaMrizkyPodUkazatelemMazeNapovedu_data() {
        QTest::addColumn<bool>("celkem");
        QTest::newRow("GridKraj") << false;
        QTest::newRow("GridCelkem") << true;
    }
    void hlavickaMrizkyPodUkazatelemMazeNapovedu() {
        QFETCH(bool, celkem);
        TProstredi p;
        TForm1& okno = p.Spust();
        TMrizkaVysledku* mrizka = celkem ? okno.GridCelkem : okno.GridKraj;
        const int radek = mrizka->DefaultRowHeight() + 1;
        // From the first party up onto the header row, pixel row by pixel row.
        QTest::mouseMove(mrizka, QPoint(20, radek + 5));
        QCOMPARE(okno.PanelNapovedy->text(), QString("Alfa"));
        for (int y = radek + 4; y >= radek - 3; --y)
            QTest::mouseMove(mrizka, QPoint(20, y));
        QCOMPARE(okno.PanelNapovedy->text(), QString());
        QCOMPARE(mrizka->statusTip(), QString());
        // And back onto the party.
        QTest::mouseMove(mrizka, QPoint(20, radek + 5));
        QCOMPARE(okno.PanelNapovedy->text(), QString("Alfa"));
    }

    void rozbalenySeznamUkazeCeleTexty_data() {
        QTest::addColumn<int>("seznam");
        QTest::newRow("rozdělení") << 1;
        QTest::newRow("metoda") << 2;
    }
    void rozbalenySeznamUkazeCeleTexty() {
        QFETCH(int, seznam);
        TProstredi p;
        p.ZapisKatalog(".\\tri.bmp", "[Dva kraje s velmi dlouhým názvem rozdělení]\nSoubor=.\\Dva.ini\n");
        TForm1& okno = p.Spust();
        QComboBox* cb = Seznam(okno, seznam);
        const int sirka = cb->width();
        cb->showPopup();
        QAbstractItemView* seznamPolozek = cb->view();
        QTRY_VERIFY(seznamPolozek->isVisible());
        // Every item fits unshortened, with the few pixels the item view keeps at its sides.
        for (int i = 0; i < cb->count(); ++i)
            QVERIFY2(seznamPolozek->fontMetrics().horizontalAdvance(cb->itemText(i)) + 8 <=
                         seznamPolozek->viewport()->width(),
                     qPrintable(cb->itemText(i)));
        QVERIFY(seznamPolozek->window()->width() > sirka);
        cb->hidePopup();
        // The closed list keeps its design width.
        QCOMPARE(cb->width(), sirka);
    }

    // Every hint of a menu item fits the status bar's panel of the window at its default width.
    // Last, as it loads the fonts that the program loads, which the other tests do without.
    void napovedyMenuSeVejdou() {
        PripravAplikaci();
        TProstredi p;
        for (const char* rok : {"Volby1996.trk", "Volby2025.trk"})
            ZapisSoubor1250(rok, "[Rozdeleni]\nNazev=Tři kraje\n");
        TForm1& okno = p.Spust();
        QVERIFY(okno.width() <= 512);
        const int sirka = okno.PanelNapovedy->contentsRect().width();
        QVERIFY(okno.PanelNapovedy->geometry().right() < okno.width());
        std::vector<QMenu*> menu;
        for (QAction* polozka : okno.menuBar()->actions())
            menu.push_back(polozka->menu());
        for (std::size_t i = 0; i < menu.size(); ++i)
            for (QAction* akce : menu[i]->actions()) {
                if (akce->menu()) menu.push_back(akce->menu());
                if (akce->statusTip().isEmpty()) continue;
                okno.menuBar()->setActiveAction(menu[i]->menuAction());
                menu[i]->setActiveAction(akce);
                QCOMPARE(okno.PanelNapovedy->text(), akce->statusTip());
                QVERIFY2(okno.PanelNapovedy->fontMetrics().horizontalAdvance(akce->statusTip()) <= sirka,
                         qPrintable(akce->statusTip()));
                menu[i]->hide();
            }
        // So does the hint of every item of the coalition list.
        for (int i = 0; i < okno.CBMinKoalice->count(); ++i) {
            Vyber(okno.CBMinKoalice, i);
            QVERIFY2(okno.PanelNapovedy->fontMetrics().horizontalAdvance(okno.CBMinKoalice->statusTip()) <=
                         sirka,
                     qPrintable(okno.CBMinKoalice->statusTip()));
        }
    }
};

QTEST_MAIN(OvladaniTest)
#include "OvladaniTest.moc"
