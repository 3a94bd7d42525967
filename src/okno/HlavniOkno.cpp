#include "okno/HlavniOkno.h"

#include "okno/MapaObrazek.h"
#include "okno/MrizkaVysledku.h"
#include "okno/Obrazky.h"
#include "okno/PrevodTextu.h"
#include "okno/StylSeznamu.h"
#include "okno/VolbaSouboru.h"
#include "okno/VypocetPostupu.h"
#include "okno/ZaskrtavatkoNadPopiskem.h"
#include "platforma/Zpravy.h"
#include "volby/Model.h"
#include "volby/NacitaniDat.h"
#include "volby/ScitaciMetoda.h"
#include "volby/Vypocet.h"
#include "volby/Zakony.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>

#include <ctime>

namespace {

// Design sizes. The outer sizes include a frame that takes 8 pixels of the width and, with the
// title bar, 46 of the height; the menu bar is not part of the client height.
constexpr int RamecekSirka = 8;
constexpr int RamecekVyska = 46;
constexpr int MinVnejsiSirka = 512;
constexpr int MinVnejsiVyska = 370;
constexpr int KlientVyska = 394;
constexpr int VyskaStavu = 20;
constexpr int VyskaGroupBox2 = 151;
constexpr int SirkaGroupBox1 = 180;
constexpr int VyskaGroupBox1 = 223;

template <class Ovladac> Ovladac* Umisti(Ovladac* ovladac, int x, int y, int sirka, int vyska) {
    ovladac->setGeometry(x, y, sirka, vyska);
    return ovladac;
}

// A caption ends where the design ends it, next to its control; a font wider than the design's
// makes it start further left rather than cut its first letter.
QLabel* Popisek(QWidget* rodic, const char* text, QWidget* cil, int x, int y, int sirka, int vyska) {
    auto* popisek = new QLabel(QString::fromUtf8(text), rodic);
    popisek->setBuddy(cil);
    popisek->setAlignment(Qt::AlignRight | Qt::AlignTop);
    const int prava = x + sirka;
    const int leva = std::max(prava - std::max(sirka, popisek->sizeHint().width()), 0);
    return Umisti(popisek, leva, y, prava - leva, vyska);
}

QComboBox* SeznamVolby(QWidget* rodic, const char* napoveda) {
    auto* seznam = new QComboBox(rodic);
    seznam->setEditable(false);
    static TStylSeznamu* const styl = [] {
        auto* novy = new TStylSeznamu;
        novy->setParent(QCoreApplication::instance());
        return novy;
    }();
    styl->Pouzij(seznam);
    seznam->setStatusTip(QString::fromUtf8(napoveda));
    return seznam;
}

// A negative font height in the toolkit's terms is a character height in pixels; a row is two
// pixels more than the characters.
int VyskaRadku(const QFont& pismo) {
    return 2 - (-pismo.pixelSize());
}

const char* const PopisGroupBox1 = "Údaje v jednom volebním &kraji";

QString NapovedaPoli() {
    return QString::fromUtf8("Sem napiš reálné číslo bez znaku '%' a ZMÁČNI ENTER.");
}

} // namespace

QFont TForm1::PismoOkna(bool tucne) {
    QFont pismo;
    // MS Sans Serif has no bold face of its own; Tahoma's bold matches it.
    pismo.setFamilies(tucne ? QStringList{"Tahoma", "MS Sans Serif"} : QStringList{"MS Sans Serif"});
    pismo.setPixelSize(11);
    pismo.setBold(tucne);
    // Wine's MS Sans Serif joins "TM" into a trademark sign, which turned „HTML“ into „H™L“; the
    // window's Czech needs no shaping, so none of the font's ligatures apply.
    pismo.setStyleStrategy(QFont::PreferNoShaping);
    return pismo;
}

template <class Handler> auto TForm1::Bezpecne(Handler handler) {
    return [this, handler]() {
        try {
            handler();
        } catch (const std::exception& chyba) {
            ShowException(chyba);
        }
        PovolVysledky1();
    };
}

TForm1::TForm1(TZpravy& zpravy, char oddelovac, std::unique_ptr<TVolbaSouboru> volbaSouboru)
    : DecimalSeparator(oddelovac), volby_(pracoviste_.Volby()), zpravy_(zpravy),
      volbaSouboru_(std::move(volbaSouboru)) {
    // The placeholder map lives in the window's library, which the linker would otherwise leave out.
    Q_INIT_RESOURCE(okno);
    if (!volbaSouboru_) volbaSouboru_ = std::make_unique<TVolbaSouboruQt>(this);
    setWindowTitle(QString::fromUtf8("Simulace voleb - bez záruky"));
    setFont(PismoOkna());
    VytvorMenu();
    VytvorGroupBox1();
    VytvorGroupBox2();
    Rozvrhni();

    // Start-up: a file that fails does not stop the later steps; the program ends afterwards.
    const int sirka = std::max(BtnSpoctiRep->x() + BtnSpoctiRep->width() + 5, MinVnejsiSirka) - RamecekSirka;
    resize(sirka, KlientVyska + menuBar()->sizeHint().height());
    GridKraj->NastavDefaultRowHeight(VyskaRadku(GridKraj->font()));
    // The design's height falls one pixel short of the header and seven parties, which then
    // scroll: the grid is as high as they need within its frame.
    GridKraj->resize(GridKraj->width(), 2 * GridKraj->frameWidth() + 8 * (GridKraj->DefaultRowHeight() + 1));
    GridCelkem->NastavDefaultRowHeight(VyskaRadku(GridCelkem->font()));
    UkazNastaveni();
    for (TMrizkaVysledku* mrizka : {GridKraj, GridCelkem})
        mrizka->Model()->Zobrazuj(pracoviste_, DecimalSeparator);
    THlaseni hlaseni;
    const bool nacteno = pracoviste_.Nacti(hlaseni);
    Ukaz(hlaseni);
    if (!nacteno) Terminate();
    ZobrazNacteneUdaje();
    pracoviste_.Zamichej(static_cast<std::uint32_t>(std::time(nullptr)));
    PovolVysledky1();
}

TForm1::~TForm1() = default;

void TForm1::VytvorMenu() {
    auto polozka = [this](QMenu* menu, const char* text, const char* napoveda, void (TForm1::*handler)()) {
        QAction* akce = menu->addAction(QString::fromUtf8(text));
        if (napoveda) akce->setStatusTip(QString::fromUtf8(napoveda));
        connect(akce, &QAction::triggered, this, Bezpecne([this, handler] { (this->*handler)(); }));
        return akce;
    };
    Soubor1 = menuBar()->addMenu(QString::fromUtf8("&Soubor"));
    Novevolby1 = polozka(Soubor1, "&Nové volby", "Vynuluje všecho.", &TForm1::Novevolby1Click);
    Otevrit1 =
        polozka(Soubor1, "&Otevřít...", "Načte stav uložený v nějakém souboru.", &TForm1::Otevrit1Click);
    Otevrit1->setIcon(IkonaOtevrit());
    Otevrit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Ulozit1 = polozka(Soubor1, "&Uložit...", "Uloží současný stav do souboru.", &TForm1::Ulozit1Click);
    Ulozit1->setIcon(IkonaUlozit());
    Ulozit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Soubor1->addSeparator();
    Otevritseznamstran1 =
        polozka(Soubor1, "Otevřít seznam stran...", nullptr, &TForm1::Otevritseznamstran1Click);
    Volbydosnemovny1 = Soubor1->addMenu(QString::fromUtf8("&Volby do Sněmovny"));
    for (const int rok : DodaneVolby()) {
        QAction* akce = Volbydosnemovny1->addAction(QString::number(rok));
        akce->setStatusTip(
            QString::fromUtf8("Otevře volby do Sněmovny roku %1 s metodou a minimy tehdejšího zákona.")
                .arg(rok));
        connect(akce, &QAction::triggered, this, Bezpecne([this, rok] { Volbydosnemovny1Click(rok); }));
    }
    Volbydosnemovny1->setEnabled(!Volbydosnemovny1->isEmpty());
    Volbyvjinychzemich1 = Soubor1->addMenu(QString::fromUtf8("Volby v &jiných zemích"));
    for (const TZakon& zakon : ZakonyJinychZemi) {
        QAction* akce = Volbyvjinychzemich1->addAction(QString::fromUtf8(zakon.Popisek));
        akce->setStatusTip(QString::fromUtf8("Otevře volby %1 a vybere metodu a minima jejich zákona.")
                               .arg(QString::fromUtf8(zakon.Popisek)));
        connect(akce, &QAction::triggered, this,
                Bezpecne([this, &zakon] { Volbyvjinychzemich1Click(zakon); }));
    }
    Soubor1->addSeparator();
    Konec1 = polozka(Soubor1, "&Konec", "Ukončí program.", &TForm1::Konec1Click);
    // Alt+V belongs to "Volební účast:".
    Vysledky1 = menuBar()->addMenu(QString::fromUtf8("Výs&ledky"));
    Porovnatmetody1 = polozka(Vysledky1, "&Porovnat metody...",
                              "Spočte zadané volby všemi metodami a ukáže mandáty vedle sebe.",
                              &TForm1::Porovnatmetody1Click);
    Grafparlamentu1 = polozka(Vysledky1, "&Graf parlamentu...", "Nakreslí rozdělení mandátů v parlamentu.",
                              &TForm1::Grafparlamentu1Click);
    Exportovatvysledky1 =
        polozka(Vysledky1, "&Exportovat výsledky...",
                "Uloží výsledky republiky a všech krajů do souboru CSV pro tabulkový procesor.",
                &TForm1::Exportovatvysledky1Click);
    Postupvypoctu1 = polozka(Vysledky1, "Postup &výpočtu...",
                             "Ukáže, jak z hlasů vznikly mandáty a kolik hlasů o nich rozhodlo.",
                             &TForm1::Postupvypoctu1Click);
    connect(Vysledky1, &QMenu::aboutToShow, this, &TForm1::PovolVysledky1);
    Npovda1 = menuBar()->addMenu(QString::fromUtf8("&Nápověda"));
    Napovednytext1 = polozka(Npovda1, "&Nápovědný text...", nullptr, &TForm1::Napovednytext1Click);
    Oprogramu1 =
        polozka(Npovda1, "&O programu...", "Název, verze a autor programu.", &TForm1::Oprogramu1Click);
    Oprogramu1->setIcon(IkonaInformace());
    // Poll and simulation work on the data entered, computed or not, so their menu stays enabled.
    Pruzkum1 = menuBar()->addMenu(QString::fromUtf8("Průzk&um"));
    Promitnoutpruzkum1 =
        polozka(Pruzkum1, "&Průzkum...",
                "Promítne celostátní procenta průzkumu do krajů podle jejich dosavadního profilu.",
                &TForm1::Promitnoutpruzkum1Click);
    Simulace1 = polozka(Pruzkum1, "&Simulace...",
                        "Spočte mnoho voleb s rozptylem jako v průzkumu a ukáže šance stran a koalic.",
                        &TForm1::Simulace1Click);
}

void TForm1::VytvorGroupBox1() {
    GroupBox1 = new QGroupBox(QString::fromUtf8(PopisGroupBox1));
    GroupBox1->resize(SirkaGroupBox1, VyskaGroupBox1);
    vyskaGroupBox1_ = VyskaGroupBox1;

    BtnVlevo = Umisti(new QToolButton(GroupBox1), 4, 16, 20, 20);
    BtnVlevo->setIcon(RukaVlevo());
    BtnVpravo = Umisti(new QToolButton(GroupBox1), 156, 16, 20, 20);
    BtnVpravo->setIcon(RukaVpravo());
    for (QToolButton* tlacitko : {BtnVlevo, BtnVpravo}) {
        tlacitko->setAutoRaise(true);
        tlacitko->setFocusPolicy(Qt::NoFocus);
        tlacitko->setIconSize(QSize(16, 16));
        tlacitko->setStatusTip(QString::fromUtf8("Pohyb po volebních krajích."));
    }
    connect(BtnVlevo, &QToolButton::clicked, this, Bezpecne([this] { BtnVlevoClick(); }));
    connect(BtnVpravo, &QToolButton::clicked, this, Bezpecne([this] { BtnVpravoClick(); }));

    CBNazevKraje = Umisti(SeznamVolby(GroupBox1, "Vyber kraj, který chceš vidět."), 26, 16, 130, 21);
    connect(CBNazevKraje, &QComboBox::activated, this, Bezpecne([this] { CBNazevKrajeChange(); }));

    GridKraj = Umisti(new TMrizkaVysledku({61, 37, 51}, GroupBox1), 4, 40, 173, 113);
    GridKraj->NastavTag(1);
    connect(GridKraj, &TMrizkaVysledku::RowChanged, this, [this](int radek) { GridKrajSelectCell(radek); });
    // The caption tells of the record and result that the grid shows, so it changes with them.
    connect(GridKraj->Model(), &QAbstractItemModel::dataChanged, this, &TForm1::PopisKraje);

    EditProc = Umisti(new QLineEdit(GroupBox1), 88, 158, 52, 21);
    Label3 = Popisek(GroupBox1, "&Zadej procenta:", EditProc, 9, 160, 75, 13);
    BtnCislo = Umisti(new QPushButton(QStringLiteral("OK"), GroupBox1), 144, 158, 33, 22);
    BtnCislo->setStatusTip(QString::fromUtf8("Oprav procenta vybrané strany zadaným číslem."));
    BtnCislo->setAutoDefault(true);
    BtnCislo->setDefault(true);
    connect(BtnCislo, &QPushButton::clicked, this, Bezpecne([this] { BtnCisloClick(); }));
    EditUcast = Umisti(new QLineEdit(QStringLiteral("60"), GroupBox1), 88, 184, 52, 21);
    Label5 = Popisek(GroupBox1, "&Volební účast:", EditUcast, 16, 188, 68, 13);
    for (QLineEdit* pole : {EditProc, EditUcast}) {
        pole->setStatusTip(NapovedaPoli());
        pole->installEventFilter(this);
    }
    GroupBox1->installEventFilter(this);
}

void TForm1::VytvorGroupBox2() {
    GroupBox2 = new QGroupBox(QString::fromUtf8("Republikové údaje a výsledky"));

    CBRozdeleni =
        Umisti(SeznamVolby(GroupBox2, "Vyber jedno z definovaných rozdělení republiky na volební kraje."), 96,
               24, 105, 21);
    Label4 = Popisek(GroupBox2, "&Rozdělení na kraje:", CBRozdeleni, 2, 26, 92, 13);
    connect(CBRozdeleni, &QComboBox::activated, this, Bezpecne([this] { CBRozdeleniChange(); }));

    CBMetoda = Umisti(SeznamVolby(GroupBox2, "Metoda přepočtu hlasů na mandáty."), 96, 48, 105, 21);
    for (const TScitaciMetoda& metoda : Metody)
        CBMetoda->addItem(QString::fromUtf8(metoda.Nazev));
    Label1 = Popisek(GroupBox2, "Sčítací &metoda:", CBMetoda, 19, 50, 75, 13);

    EditMandaty = Umisti(new QLineEdit(GroupBox2), 96, 72, 41, 21);
    // Up to three digits; positions left empty are no part of the number.
    EditMandaty->setInputMask(QStringLiteral("999;_"));
    EditMandaty->setStatusTip(QString::fromUtf8("Jinými slovy: počet poslanců v parlamentu."));
    Label2 = Popisek(GroupBox2, "&Celkem mandátů:", EditMandaty, 12, 76, 82, 13);

    CBMinStrany =
        Umisti(SeznamVolby(GroupBox2, "Minimum procent pro vstup strany do parlamentu."), 96, 96, 57, 21);
    Label6 = Popisek(GroupBox2, "&Min. pro stranu:", CBMinStrany, 21, 100, 73, 13);
    CBMinKoalice =
        Umisti(SeznamVolby(GroupBox2, "Minimum procent pro vstup koalice do parlamentu."), 96, 120, 57, 21);
    connect(CBMinKoalice, &QComboBox::currentIndexChanged, this, &TForm1::PopisMinimaKoalice);
    CBMinKoalice->installEventFilter(this);
    Label7 = Popisek(GroupBox2, "Min &pro koalici:", CBMinKoalice, 23, 124, 71, 13);
    for (int i = 0; i < PocetPolozekMinimaKoalice; ++i) {
        if (i < PocetPolozekMinima) CBMinStrany->addItem(QString::fromUtf8(PolozkyMinima[i].Text));
        CBMinKoalice->addItem(QString::fromUtf8(PolozkyMinima[i].Text));
    }
    for (QComboBox* seznam : {CBMetoda, CBMinStrany, CBMinKoalice})
        connect(seznam, &QComboBox::activated, this, Bezpecne([this] { CBMetodaChange(); }));

    // Beside the two threshold lists, in the column left before the grid: too narrow for a caption
    // beside the box, so the caption is below it.
    ChBPrahVKraji =
        Umisti(new TZaskrtavatkoNadPopiskem(QString::fromUtf8("v kra&jích"), GroupBox2), 155, 104, 49, 30);
    ChBPrahVKraji->setStatusTip(QString::fromUtf8("Minima platí v každém kraji zvlášť: strana, která je v "
                                                  "kraji nedosáhne, se v něm dělení mandátů neúčastní."));
    connect(ChBPrahVKraji, &QCheckBox::toggled, this, Bezpecne([this] { CBMetodaChange(); }));

    GridCelkem = Umisti(new TMrizkaVysledku({58, 36, 56, 46}, GroupBox2), 205, 10, 220, 135);
    GridCelkem->NastavTag(0);
    GridCelkem->setFocusPolicy(Qt::ClickFocus);

    BtnSpoctiRep = Umisti(new QPushButton(QString::fromUtf8("Spočti!"), GroupBox2), 430, 72, 69, 25);
    BtnSpoctiRep->setFont(PismoOkna(true));
    BtnSpoctiRep->setAutoDefault(true);
    BtnSpoctiRep->setStatusTip(
        QString::fromUtf8("Spočítá výsledek voleb v republice (tedy ve všech krajích)."));
    connect(BtnSpoctiRep, &QPushButton::clicked, this, Bezpecne([this] { BtnSpoctiRepClick(); }));

    for (TMrizkaVysledku* mrizka : {GridKraj, GridCelkem}) {
        connect(mrizka, &TMrizkaVysledku::MouseMove, this,
                [this, mrizka](int x, int y) { GridKrajMouseMove(mrizka, x, y); });
        connect(mrizka, &QAbstractItemView::doubleClicked, this,
                [this, mrizka](const QModelIndex& index) { MrizkaDoubleClick(mrizka, index.row()); });
    }
}

void TForm1::Rozvrhni() {
    ScrollBox1 = new QScrollArea;
    // The map is chosen from by the pointer only; a Tab stop there would show no focus.
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    QPalette bila = ScrollBox1->palette();
    bila.setColor(QPalette::Base, Qt::white);
    ScrollBox1->setPalette(bila);
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Mapa = new TMapa(ScrollBox1);
    Mapa->setStatusTip(QString::fromUtf8("Kliknutím vyber kraj."));
    ScrollBox1->setWidget(Mapa);
    connect(Mapa, &TMapa::MouseUp, this,
            [this](int x, int y) { Bezpecne([this, x, y] { MapaMouseUp(x, y); })(); });

    // The map area takes up a change of the window's size; the other areas keep theirs.
    GroupBox1->setFixedWidth(SirkaGroupBox1);
    GroupBox1->setMinimumHeight(0);
    GroupBox2->setFixedHeight(VyskaGroupBox2);
    auto* plocha = new QWidget;
    auto* rozvrh = new QGridLayout(plocha);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->setSpacing(0);
    rozvrh->addWidget(ScrollBox1, 0, 0);
    rozvrh->addWidget(GroupBox1, 0, 1);
    rozvrh->addWidget(GroupBox2, 1, 0, 1, 2);
    rozvrh->setRowStretch(0, 1);
    rozvrh->setColumnStretch(0, 1);
    setCentralWidget(plocha);

    StatusBar1 = statusBar();
    StatusBar1->setFixedHeight(VyskaStavu);
    StatusBar1->setSizeGripEnabled(true);
    PanelNapovedy = new QLabel(QString::fromUtf8("Zde se zobrazí nápovědné texty."));
    PanelNapovedy->setFixedWidth(400);
    StatusBar1->addWidget(PanelNapovedy);

    setMinimumSize(MinVnejsiSirka - RamecekSirka,
                   MinVnejsiVyska - RamecekVyska + menuBar()->sizeHint().height());

    setTabOrder(CBNazevKraje, GridKraj);
    setTabOrder(GridKraj, EditProc);
    setTabOrder(EditProc, BtnCislo);
    setTabOrder(BtnCislo, EditUcast);
    setTabOrder(EditUcast, CBRozdeleni);
    setTabOrder(CBRozdeleni, CBMetoda);
    setTabOrder(CBMetoda, BtnSpoctiRep);
    setTabOrder(BtnSpoctiRep, CBMinStrany);
    setTabOrder(CBMinStrany, CBMinKoalice);
    setTabOrder(CBMinKoalice, EditMandaty);
    setTabOrder(EditMandaty, ChBPrahVKraji);
}

void TForm1::ApplicationHint(const QString& hint) {
    PanelNapovedy->setText(hint);
}

void TForm1::GridKrajMouseMove(TMrizkaVysledku* Sender, int X, int Y) {
    const int h = Sender->DefaultRowHeight();
    // The header row with its grid line takes the first h + 1 pixels, each party row h + 1 more.
    const int j = Y / (h + 1) + Sender->TopRow() - 2;
    QString hint;
    if (Y > h && j >= 0 && j < volby_.PocetStran) {
        // Over a seat count that lot decided, the mark is explained instead of the party named.
        hint = Sender->model()->index(j, Sender->columnAt(X)).data(TModelMrizky::RoleLos).toString();
        if (hint.isEmpty()) {
            const TStrana& strana = volby_.Strany[volby_.Kraje[Sender->Tag()].Vysledky[j].Strana];
            hint = ZAnsi(strana.Nazev);
            // A short name cut in the grid is read whole here, before the name, which the panel may cut.
            const QString zkratka = ZAnsi(strana.Zkratka);
            if (!Sender->TextSeVejde(Sender->model()->index(j, 0)) && hint != zkratka)
                hint = zkratka + QString::fromUtf8(" – ") + hint;
        }
    }
    Sender->NastavHint(hint);
}

bool TForm1::event(QEvent* udalost) {
    // Hints go to the status bar's panel and nowhere else.
    if (udalost->type() == QEvent::StatusTip) {
        ApplicationHint(static_cast<QStatusTipEvent*>(udalost)->tip());
        return true;
    }
    return QMainWindow::event(udalost);
}

bool TForm1::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() == QEvent::FocusIn && (objekt == EditProc || objekt == EditUcast))
        Bezpecne([this, objekt] { EditUcastEnter(static_cast<QLineEdit*>(objekt)); })();
    if (udalost->type() == QEvent::FocusIn && objekt == CBMinKoalice)
        ApplicationHint(CBMinKoalice->statusTip());
    if (udalost->type() == QEvent::Shortcut && objekt == GroupBox1) {
        // The box's access key goes to its first control, not to the field used last.
        CBNazevKraje->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    if (udalost->type() == QEvent::Resize && objekt == GroupBox1) {
        // GridKraj stretches with the box; the entry fields below it keep their distance from its bottom.
        const int posun = GroupBox1->height() - vyskaGroupBox1_;
        vyskaGroupBox1_ = GroupBox1->height();
        GridKraj->resize(GridKraj->width(), GridKraj->height() + posun);
        for (QWidget* dole : std::initializer_list<QWidget*>{Label3, EditProc, BtnCislo, Label5, EditUcast})
            dole->move(dole->x(), dole->y() + posun);
    }
    return QMainWindow::eventFilter(objekt, udalost);
}

void TForm1::keyPressEvent(QKeyEvent* udalost) {
    // "OK" is the window's default button: Enter that no control used stores the value.
    if (udalost->key() == Qt::Key_Return || udalost->key() == Qt::Key_Enter) {
        BtnCislo->click();
        return;
    }
    QMainWindow::keyPressEvent(udalost);
}

void TForm1::showEvent(QShowEvent* udalost) {
    if (!uzZobrazeno_) {
        uzZobrazeno_ = true;
        if (const QScreen* obrazovka = screen())
            move(obrazovka->availableGeometry().center() - rect().center());
    }
    QMainWindow::showEvent(udalost);
}

void TForm1::Terminate() {
    pozadovanoUkonceni_ = true;
    // The handler that asked finishes first; the event loop ends when it next takes over.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

void TForm1::ShowException(const std::exception& chyba) {
    zpravy_.MessageBox(chyba.what(), "Tarnik", MB_ICONERROR);
}

void TForm1::PovolVysledky1() {
    for (QAction* akce : Vysledky1->actions())
        akce->setEnabled(pracoviste_.Vysledek() != nullptr);
}

void TForm1::Ukaz(THlaseni& hlaseni) {
    ::Ukaz(zpravy_, Oznameni(hlaseni));
    hlaseni.Seznam.clear();
}

void TForm1::PopisKraje() {
    const int k = GridKraj->Tag();
    const bool presouvaMandaty = pracoviste_.Vysledek() != nullptr && k > 0 && k < volby_.PocetKraju &&
                                 Metody[pracoviste_.PravidlaVysledku().Metoda].Zbyle == TZbyleMandaty::DoKraju;
    GroupBox1->setTitle(presouvaMandaty ? QString::fromUtf8("&Kraj: přiděleno %1, zvoleno %2")
                                              .arg(volby_.Kraje[k].Prideleno)
                                              .arg(volby_.Kraje[k].Mandatu)
                                        : QString::fromUtf8(PopisGroupBox1));
}

void TForm1::ObnovMrizky() {
    GridCelkem->Model()->Obnov();
    GridKraj->Model()->Obnov();
}
