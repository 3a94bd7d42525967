/*
 * Runs many simulated elections on a worker thread and shows the seats and chances of the parties,
 * the coalitions and a graph. SpustitClick checks the inputs, copies them for the worker and
 * starts it; from then on a timer calls Sleduj in the window's thread, which reads only the
 * progress counter and the end flag. Once the flag is set, Dokonci joins the thread, takes its
 * result over and has ZobrazVysledek fill the tables and the graph. The ticks in the party table
 * choose the coalition that the line of text describes. The inputs and the last result are also
 * stored in pamet_, from which the next opening starts.
 */
#include "okno/DialogSimulace.h"

#include "okno/GrafRozdeleni.h"
#include "okno/PrevodTextu.h"
#include "okno/RozvrhDialogu.h"
#include "okno/SpolecneGrafu.h"
#include "okno/UlozeniSouboru.h"
#include "okno/VolbaSouboru.h"
#include "platforma/Cisla.h"
#include "volby/ExportSimulace.h"
#include "volby/Model.h"
#include "volby/Pruzkum.h"
#include "volby/ScitaciMetoda.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

const TDialogSouboru DialogCsv{QString::fromUtf8("Uložit souhrn simulace"),
                               QString::fromUtf8("Tabulka CSV (*.csv)"), QStringLiteral("csv"), true,
                               QStringLiteral("tabulka")};
const TDialogSouboru DialogObrazku{QString::fromUtf8("Uložit graf rozdělení mandátů"),
                                   QString::fromUtf8("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"),
                                   QStringLiteral("png"), true, QStringLiteral("obrazek")};

// The progress is read this often: ten times a second.
constexpr int IntervalSledovani = 100;
const QColor BarvaKoalice(0x4a, 0x5d, 0x7e);

// A cell that sorts by the number behind its text.
class TCiselnaBunka : public QTableWidgetItem {
public:
    TCiselnaBunka(const QString& text, double hodnota) : QTableWidgetItem(text) {
        // The number is kept apart from the text, so 9.5 sorts before 10, where the texts "9,50"
        // and "10,00" would sort the other way round.
        setData(Qt::UserRole, hodnota);
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    // The table calls this when it sorts. A cell without a number under UserRole, such as a name,
    // would count as 0 here.
    bool operator<(const QTableWidgetItem& jina) const override {
        return data(Qt::UserRole).toDouble() < jina.data(Qt::UserRole).toDouble();
    }
};

QTableWidget* Tabulka(const QStringList& sloupce, QWidget* rodic) {
    auto* tabulka = new QTableWidget(0, static_cast<int>(sloupce.size()), rodic);
    tabulka->setHorizontalHeaderLabels(sloupce);
    tabulka->verticalHeader()->hide();
    // This turns off the cell editors only; the check boxes of the party table still answer to
    // clicks, as they depend on the flags of the item.
    tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabulka->setSelectionMode(QAbstractItemView::SingleSelection);
    tabulka->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    JednaZastavka(tabulka);
    NejmeneRadku(tabulka);
    return tabulka;
}

// A number typed out of its range stays as typed, in red, and "Spustit" refuses it.
QSpinBox* PoleCisla(int hodnota, QWidget* rodic) {
    auto* pole = new QSpinBox(rodic);
    // A tighter maximum would stop the user from typing a larger number at all. The real limits
    // are therefore tested by VRozsahu, and only the lower end, 0, is enforced by the field.
    pole->setRange(0, std::numeric_limits<int>::max());
    pole->setValue(hodnota);
    pole->setGroupSeparatorShown(false);
    KoleckoJenSFokusem(pole);
    return pole;
}

// Whether the value of `pole` lies in od … po; the field shows it.
bool VRozsahu(QSpinBox* pole, std::int64_t od, std::int64_t po) {
    const bool v = pole->value() >= od && pole->value() <= po;
    QPalette paleta = pole->palette();
    // The normal colour comes from the application, because the field's own palette may still hold
    // the red of an earlier value.
    paleta.setColor(QPalette::Text, v ? QApplication::palette().color(QPalette::Text) : QColor(Qt::red));
    pole->setPalette(paleta);
    return v;
}

// The runs the computation refused: they count nowhere in the summary.
std::string TextNespoctenych(const TVysledekSimulace& v) {
    return "Výpočet odmítl " + std::to_string(v.Nespocteno) + " z " + std::to_string(v.Behu) +
           " běhů; do výsledku se nepočítají. První zpráva:\n" + v.Zprava;
}

QString Cas(qint64 milisekund) {
    // Rounds up to whole seconds, so that "0:00" appears only when nothing is left: 61 001 ms give
    // 62 s, shown as "1:02". There are no hours; 3 600 000 ms are "60:00".
    const qint64 sekund = (milisekund + 999) / 1000;
    return QStringLiteral("%1:%2").arg(sekund / 60).arg(sekund % 60, 2, 10, QChar('0'));
}

} // namespace

// The votes are copied into zaklad_, so the worker reads data that nothing outside the dialog can
// change during a run. The widgets are built first, a remembered result is put into them after
// that, and the states of the buttons come last, since they depend on whether there is a result.
TDialogSimulace::TDialogSimulace(const TVolby& volby, const TZadaniSimulace& zadani, char oddelovac,
                                 TVolbaSouboru& volbaSouboru, TZpravy& zpravy, TPametSimulace& pamet,
                                 const QString& nazevSituace, QWidget* rodic)
    : QDialog(rodic), zaklad_(std::make_unique<TVolby>(volby)), zadani_(zadani), oddelovac_(oddelovac),
      volbaSouboru_(volbaSouboru), zpravy_(zpravy), pamet_(pamet), nazevSituace_(nazevSituace),
      zakladSimulace_(ZakladSimulace(volby, zadani)) {
    setWindowTitle(QString::fromUtf8("Simulace"));
    TZakladProjekce projekce;
    if (!ZakladProjekce(volby, projekce))
        pruzkum_.assign(projekce.Celostatni.begin(), projekce.Celostatni.end() - 1);

    auto* popis =
        new QLabel(QString::fromUtf8(
                       "Každý běh vylosuje celostátní podíly stran z Dirichletova rozdělení s parametry n·p "
                       "(p jsou podíly situace, n počet respondentů), takže kolísají jako výsledek průzkumu "
                       "n respondentů; pak je promítne do krajů a spočte jako „Spočti!“."),
                   this);
    popis->setWordWrap(true);
    // zadani.Metoda indexes Metody directly, so the caller has to pass a valid method.
    const TScitaciMetoda& metoda = Metody[zadani.Metoda];
    auto* nastaveni =
        new QLabel(QString::fromUtf8("Metoda: %1; minimum pro stranu %2 %, pro koalici %3 %; %4 mandátů.")
                       .arg(QString::fromUtf8(metoda.Nazev))
                       .arg(zadani.Prahy.Strany)
                       .arg(QString::fromStdString(PrahyKoalicTextem(zadani.Prahy, '.')))
                       .arg(zadani.Mandatu),
                   this);

    // The inputs of the last opening, and its seed, or one drawn now for the runs of this program.
    if (!pamet_.Seminko) pamet_.Seminko = static_cast<int>(QRandomGenerator::global()->bounded(1, 1000000));
    behu_ = PoleCisla(pamet_.Behu, this);
    behu_->setSingleStep(1000);
    behu_->setToolTip(QString::fromUtf8("Od 1 do 1 000 000 běhů."));
    respondentu_ = PoleCisla(pamet_.Respondentu, this);
    respondentu_->setToolTip(QString::fromUtf8("Od 1 do 1 000 000 000 respondentů."));
    // The seed exists by now in either case. A drawn one lies between 1 and 999 999, as bounded
    // leaves out its upper limit.
    seminko_ = PoleCisla(*pamet_.Seminko, this);
    seminko_->setToolTip(QString::fromUtf8("Stejné semínko dá stejný výsledek."));
    rozptyl_ = new QCheckBox(QString::fromUtf8("Nezávislý rozptyl v &krajích"), this);
    rozptyl_->setChecked(pamet_.RozptylKraju);
    rozptylKraju_ = new QDoubleSpinBox(this);
    rozptylKraju_->setRange(0.1, 100);
    // Set before the handlers below are connected, so opening the dialog does not write the values
    // back to pamet_.
    rozptylKraju_->setValue(pamet_.RozptylKrajuProcent);
    rozptylKraju_->setSuffix(QStringLiteral(" %"));
    rozptylKraju_->setEnabled(pamet_.RozptylKraju);
    rozptylKraju_->setToolTip(QString::fromUtf8(
        "Relativní směrodatná odchylka procent každé strany v každém kraji v každém běhu."));
    KoleckoJenSFokusem(rozptylKraju_);
    connect(rozptyl_, &QCheckBox::toggled, rozptylKraju_, &QWidget::setEnabled);
    // Each change goes to pamet_ at once, so the inputs outlive the dialog even when no run
    // follows. The number is stored whether or not it is within the limits; VRozsahu only colours
    // the field.
    connect(behu_, &QSpinBox::valueChanged, this, [this](int n) {
        pamet_.Behu = n;
        VRozsahu(behu_, 1, MaxBehu);
    });
    connect(respondentu_, &QSpinBox::valueChanged, this, [this](int n) {
        pamet_.Respondentu = n;
        VRozsahu(respondentu_, 1, MaxRespondentu);
    });
    connect(seminko_, &QSpinBox::valueChanged, this, [this](int n) { pamet_.Seminko = n; });
    connect(rozptyl_, &QCheckBox::toggled, this, [this](bool zapnuto) { pamet_.RozptylKraju = zapnuto; });
    connect(rozptylKraju_, &QDoubleSpinBox::valueChanged, this,
            [this](double procent) { pamet_.RozptylKrajuProcent = procent; });
    auto* formular = new QFormLayout;
    formular->addRow(QString::fromUtf8("Počet &běhů (1 až 1 000 000):"), behu_);
    formular->addRow(QString::fromUtf8("&Respondentů (n, 1 až 1 000 000 000):"), respondentu_);
    formular->addRow(QString::fromUtf8("S&emínko:"), seminko_);
    formular->addRow(rozptyl_, rozptylKraju_);

    spustit_ = new QPushButton(QString::fromUtf8("&Spustit"), this);
    zastavit_ = new QPushButton(QString::fromUtf8("Zas&tavit"), this);
    prubeh_ = new QProgressBar(this);
    // Not 0 to 0, which a progress bar shows as a busy animation.
    prubeh_->setRange(0, 1);
    prubeh_->setValue(0);
    // The text stands beside the bar, where its fill cannot cover it.
    prubeh_->setTextVisible(false);
    stavBehu_ = new QLabel(QString::fromUtf8("Zatím nespuštěno"), this);
    connect(spustit_, &QPushButton::clicked, this, &TDialogSimulace::SpustitClick);
    connect(zastavit_, &QPushButton::clicked, this, &TDialogSimulace::ZastavitClick);
    auto* ovladani = new QHBoxLayout;
    ovladani->addWidget(spustit_);
    ovladani->addWidget(zastavit_);
    ovladani->addWidget(prubeh_, 1);
    ovladani->addWidget(stavBehu_);

    strany_ = Tabulka({QString::fromUtf8("Strana"), QString::fromUtf8("Podíl %"), QString::fromUtf8("Průměr"),
                       QString::fromUtf8("Medián"), QString::fromUtf8("90% interval"),
                       QString::fromUtf8("Projde %"), QString::fromUtf8("Největší %")},
                      this);
    strany_->setToolTip(QString::fromUtf8("Zaškrtnuté strany tvoří koalici; řádek ukáže graf strany."));
    for (int j = 0; j < static_cast<int>(pruzkum_.size()); ++j) {
        // Parties without votes get no row, so a row number is not a party number. With shares of
        // 30, 0 and 12 the rows 0 and 1 hold the parties 0 and 2; the party number is stored in
        // the name cell, where StranaRadku finds it.
        if (pruzkum_[j] <= 0) continue;
        const int radek = strany_->rowCount();
        strany_->insertRow(radek);
        auto* nazev = new QTableWidgetItem(ZAnsi(volby.Strany[j].Zkratka));
        nazev->setData(Qt::UserRole, j);
        nazev->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        nazev->setCheckState(Qt::Unchecked);
        nazev->setToolTip(ZAnsi(volby.Strany[j].Nazev));
        strany_->setItem(radek, 0, nazev);
        strany_->setItem(
            radek, 1,
            new TCiselnaBunka(ZAnsi(FloatToStrF(pruzkum_[j], ffFixed, 5, 2, oddelovac)), pruzkum_[j]));
    }
    // Connected after the rows are filled, because ObnovKoalici writes to labels and buttons that
    // are created further down. Only column 0 has check boxes; changes in the other columns do not
    // concern the coalition.
    connect(strany_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* bunka) {
        if (bunka->column() == 0) ObnovKoalici();
    });
    connect(strany_, &QTableWidget::currentCellChanged, this, [this](int radek) { ZobrazStranu(radek); });

    koalice_ = Tabulka({QString::fromUtf8("Koalice"), QString::fromUtf8("Stran"),
                        QString::fromUtf8("Většina %"), QString::fromUtf8("Minimální %")},
                       this);
    koalice_->setToolTip(
        QString::fromUtf8(
            "Minimální vítězné koalice: kombinace stran, které aspoň v 1 % běhů měly většinu mandátů a "
            "potřebovaly k ní každou svou stranu (Minimální %). Vypíše se nejvýš %1 nejpravděpodobnějších. "
            "Kliknutím se koalice zaškrtne v tabulce stran.")
            .arg(MaxVypsanychKoalic));
    poznamkaKoalic_ = new QLabel(this);
    poznamkaKoalic_->hide();
    connect(koalice_, &QTableWidget::cellClicked, this, [this](int radek) {
        // The party numbers travel with the name cell, so they still fit the clicked row after the
        // table has been sorted.
        const QVariantList strany = koalice_->item(radek, 0)->data(Qt::UserRole).toList();
        // Otherwise each tick that changes would run ObnovKoalici for a half-set coalition. The
        // blocker lasts to the end of the handler, which makes the one call itself.
        const QSignalBlocker blokace(strany_);
        for (int r = 0; r < strany_->rowCount(); ++r)
            strany_->item(r, 0)->setCheckState(strany.contains(StranaRadku(r)) ? Qt::Checked : Qt::Unchecked);
        ObnovKoalici();
    });
    auto* zalozky = new QTabWidget(this);
    zalozky->addTab(strany_, QString::fromUtf8("Str&any"));
    auto* stranaKoalic = new QWidget(this);
    auto* rozvrhKoalic = new QVBoxLayout(stranaKoalic);
    rozvrhKoalic->setContentsMargins(0, 0, 0, 0);
    rozvrhKoalic->addWidget(koalice_, 1);
    rozvrhKoalic->addWidget(poznamkaKoalic_);
    zalozky->addTab(stranaKoalic, QString::fromUtf8("K&oalice"));

    textKoalice_ = new QLabel(this);
    textKoalice_->setWordWrap(true);
    grafKoalice_ = new QPushButton(QString::fromUtf8("&Graf koalice"), this);
    connect(grafKoalice_, &QPushButton::clicked, this, &TDialogSimulace::GrafKoaliceClick);
    auto* radekKoalice = new QHBoxLayout;
    radekKoalice->addWidget(textKoalice_, 1);
    radekKoalice->addWidget(grafKoalice_);

    graf_ = new TGrafRozdeleni(this);

    // The buttons in the order they stand, so that the box's own Tab order among them agrees with the
    // dialog's; "Zavřít" first would drop out of the chain.
    auto* tlacitka = new QDialogButtonBox(this);
    ulozitCsv_ =
        tlacitka->addButton(QString::fromUtf8("&Uložit souhrn CSV..."), QDialogButtonBox::ActionRole);
    ulozitGraf_ = tlacitka->addButton(QString::fromUtf8("Uložit gra&f..."), QDialogButtonBox::ActionRole);
    QPushButton* zavrit = tlacitka->addButton(QDialogButtonBox::Close);
    zavrit->setText(QString::fromUtf8("&Zavřít"));
    connect(ulozitCsv_, &QPushButton::clicked, this, &TDialogSimulace::UlozitCsvClick);
    connect(ulozitGraf_, &QPushButton::clicked, this, &TDialogSimulace::UlozitGrafClick);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // With these not auto-default, Enter goes to "Spustit" even when one of them has the focus.
    // "Zavřít" is not in the list and keeps its own behaviour.
    for (QPushButton* tlacitko : {spustit_, zastavit_, ulozitCsv_, ulozitGraf_, grafKoalice_})
        tlacitko->setAutoDefault(false);
    spustit_->setDefault(true);

    // Tab goes through the controls as they stand, top to bottom, and on to every button below;
    // the order of creation would leave "Zavřít" out of the chain.
    QWidget* const poradi[] = {behu_,        respondentu_, seminko_,    rozptyl_, rozptylKraju_,
                               spustit_,     zastavit_,    zalozky,     strany_,  koalice_,
                               grafKoalice_, ulozitCsv_,   ulozitGraf_, zavrit};
    // Each call places the second widget right after the first, so the pairs have to be linked
    // from the front. Both must already belong to the same window, which is why this waits until
    // all of them have been created.
    for (std::size_t i = 1; i < std::size(poradi); ++i)
        setTabOrder(poradi[i - 1], poradi[i]);

    nespocteno_ = new QLabel(this);
    nespocteno_->setWordWrap(true);
    nespocteno_->hide();

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(popis);
    rozvrh->addWidget(nastaveni);
    rozvrh->addLayout(formular);
    rozvrh->addLayout(ovladani);
    rozvrh->addWidget(nespocteno_);
    // Of the height to spare, the tables get three parts and the graph two.
    rozvrh->addWidget(zalozky, 3);
    rozvrh->addLayout(radekKoalice);
    rozvrh->addWidget(graf_, 2);
    rozvrh->addWidget(tlacitka);
    constexpr int NejmensiSirka = 600;
    setMinimumWidth(NejmensiSirka);
    const int okraje = rozvrh->contentsMargins().left() + rozvrh->contentsMargins().right();
    CelyPopis(popis, NejmensiSirka - okraje);
    graf_->setMinimumHeight(100);
    VejdiSeNaObrazovku(this, QSize(760, 680));

    casovac_.setInterval(IntervalSledovani);
    connect(&casovac_, &QTimer::timeout, this, &TDialogSimulace::Sleduj);
    // The result of the last opening, while it is the result of these data and rules.
    if (pamet_.Vysledek && pamet_.Zaklad == zakladSimulace_) {
        vysledek_ = pamet_.Vysledek;
        stavBehu_->setText(QString::fromUtf8("Minulý výsledek: %1 běhů").arg(vysledek_->Behu));
        // Needs the party rows, the coalition table, the labels and the graph, all of which exist
        // by this point.
        ZobrazVysledek();
    } else {
        // A result of other data or rules is dropped, so it cannot turn up under the present ones.
        pamet_.Vysledek.reset();
    }
    NastavBehani(false);
    // Called here as well for an opening without a result, when ZobrazVysledek has not set the
    // coalition text.
    ObnovKoalici();
}

// Destroying zaklad_ needs the complete TVolby, which is known here. The destructor of the jthread
// asks a running worker to stop and waits for it, so closing during a run may take a moment.
// Members go in reverse order of declaration, so vlakno_ has to be declared below everything the
// worker uses.
TDialogSimulace::~TDialogSimulace() = default;

int TDialogSimulace::StranaRadku(int radek) const {
    return strany_->item(radek, 0)->data(Qt::UserRole).toInt();
}

QString TDialogSimulace::NazevStran(const std::vector<int>& strany) const {
    QString nazev;
    for (int j : strany)
        nazev += (nazev.isEmpty() ? "" : " + ") + ZAnsi(zaklad_->Strany[j].Zkratka);
    return nazev;
}

// The rows were added in the order of party numbers and this table is not sorted, so the list is
// ascending. ObnovKoalici relies on this when it compares the list with the coalition of the
// result as a whole.
std::vector<int> TDialogSimulace::ZaskrtnuteStrany() const {
    std::vector<int> strany;
    for (int r = 0; r < strany_->rowCount(); ++r)
        if (strany_->item(r, 0)->checkState() == Qt::Checked) strany.push_back(StranaRadku(r));
    return strany;
}

void TDialogSimulace::NastavBehani(bool bezi) {
    for (QWidget* ovladac :
         std::initializer_list<QWidget*>{spustit_, behu_, respondentu_, seminko_, rozptyl_})
        ovladac->setEnabled(!bezi);
    // Needs both conditions; otherwise the end of a run would open the field although its check
    // box is off.
    rozptylKraju_->setEnabled(!bezi && rozptyl_->isChecked());
    zastavit_->setEnabled(bezi);
    // An older result stays on view during a run but cannot be saved until the run has ended.
    ulozitCsv_->setEnabled(!bezi && vysledek_.has_value());
    ulozitGraf_->setEnabled(!bezi && vysledek_.has_value());
}

void TDialogSimulace::SpustitClick() {
    if (Bezi()) return;
    // The first field out of its limits is reported, then focused and selected, so that typing
    // replaces the number at once.
    for (const auto& [pole, od, po, zprava] :
         {std::tuple{behu_, std::int64_t{1}, MaxBehu, "Počet běhů musí být od 1 do 1 000 000."},
          std::tuple{respondentu_, std::int64_t{1}, MaxRespondentu,
                     "Počet respondentů musí být od 1 do 1 000 000 000."}})
        if (!VRozsahu(pole, od, po)) {
            zpravy_.MessageBox(zprava, "Špatný vstup", MB_ICONERROR);
            pole->setFocus();
            pole->selectAll();
            return;
        }
    // Starts from the dialog's own settings each time, so the method, the thresholds and the seats
    // stay as they were given and only the inputs of the form are replaced. The worker reads this
    // copy without a lock; nothing may change it until Dokonci has joined the thread.
    zadaniVlakna_ = zadani_;
    zadaniVlakna_.Behu = behu_->value();
    zadaniVlakna_.Respondentu = respondentu_->value();
    zadaniVlakna_.Seminko = static_cast<std::uint32_t>(seminko_->value());
    // Percent become a fraction: 15 % is passed as 0.15, and a cleared check box as 0.
    zadaniVlakna_.RozptylKraju = rozptyl_->isChecked() ? rozptylKraju_->value() / 100 : 0;
    // The ticks count as they stand now. They can be changed during the run, but the distribution
    // of seats is gathered for this coalition only.
    zadaniVlakna_.SledovanaKoalice = ZaskrtnuteStrany();
    hotovo_ = 0;
    // Must be cleared before the timer and the thread start: left set by the previous run, it
    // would make Sleduj finish the new one at its first tick.
    dobehla_ = false;
    prubeh_->setRange(0, static_cast<int>(zadaniVlakna_.Behu));
    prubeh_->setValue(0);
    stavBehu_->setText(QString::fromUtf8("Spouštím %1 běhů").arg(zadaniVlakna_.Behu));
    NastavBehani(true);
    stopky_.start();
    casovac_.start();
    // Started last, when all that the worker reads has been set. The token comes from the jthread
    // itself, so request_stop in ZastavitClick reaches Simuluj. The result is written before the
    // flag, and the release order guarantees that whoever sees the flag also sees the whole
    // result.
    vlakno_ = std::jthread([this](std::stop_token stop) {
        vysledekVlakna_ = Simuluj(*zaklad_, zadaniVlakna_, 0, stop, &hotovo_);
        dobehla_.store(true, std::memory_order_release);
    });
}

// Only asks. The worker ends when it notices the request, and its partial result then comes
// through Sleduj and Dokonci like a full one.
void TDialogSimulace::ZastavitClick() {
    vlakno_.request_stop();
}

void TDialogSimulace::Sleduj() {
    // Pairs with the release store of the worker; vysledekVlakna_ must not be read before this
    // returns true.
    if (dobehla_.load(std::memory_order_acquire)) {
        Dokonci();
        return;
    }
    // Relaxed is enough, as the number is only displayed and no other data depend on it.
    const std::int64_t hotovo = hotovo_.load(std::memory_order_relaxed);
    prubeh_->setValue(static_cast<int>(hotovo));
    // The time so far is scaled by the runs left: 2000 of 10 000 runs in 10 s give 10 000 · 8000 /
    // 2000 = 40 000 ms, shown as "0:40". Before the first run is done there is nothing to divide
    // by, hence the question mark.
    const QString zbyva =
        hotovo > 0 ? Cas(stopky_.elapsed() * (zadaniVlakna_.Behu - hotovo) / hotovo) : QString::fromUtf8("?");
    stavBehu_->setText(
        QString::fromUtf8("%1 z %2 běhů, zbývá %3").arg(hotovo).arg(zadaniVlakna_.Behu).arg(zbyva));
}

void TDialogSimulace::Dokonci() {
    vlakno_.join();
    vlakno_ = std::jthread();
    // The end flag stays set until the next start, so another tick would call Dokonci again and
    // join a thread that is no longer there.
    casovac_.stop();
    vysledek_ = std::move(vysledekVlakna_);
    const std::int64_t behu = vysledek_->Behu;
    prubeh_->setValue(static_cast<int>(behu));
    // Fewer runs than asked for mean that the stop took effect. A request that came after the last
    // run still reads as finished.
    stavBehu_->setText(
        behu < zadaniVlakna_.Behu
            ? QString::fromUtf8("Zastaveno: započteno %1 z %2 běhů").arg(behu).arg(zadaniVlakna_.Behu)
            : QString::fromUtf8("Hotovo: %1 běhů za %2").arg(behu).arg(Cas(stopky_.elapsed())));
    // Stored together with the data and rules it was computed from, which the next opening
    // compares before it shows the result. A stopped run is remembered as well.
    pamet_.Vysledek = vysledek_;
    pamet_.Zaklad = zakladSimulace_;
    // Comes after vysledek_ has been set, since the save buttons open only when there is a result.
    NastavBehani(false);
    ZobrazVysledek();
    if (vysledek_->Nespocteno > 0)
        zpravy_.MessageBox(TextNespoctenych(*vysledek_), "Simulace", MB_ICONWARNING);
}

// Expects vysledek_ to hold a result; both callers set it just before. Columns 0 and 1 of the
// parties stay as the constructor made them, so the ticks survive a new run.
void TDialogSimulace::ZobrazVysledek() {
    const TVysledekSimulace& v = *vysledek_;
    nespocteno_->setText(QString::fromStdString(TextNespoctenych(v)).replace('\n', ' '));
    nespocteno_->setVisible(v.Nespocteno > 0);
    // Shares are taken from the runs that were counted, not from all of them. When every run was
    // refused, the divisor is 1 and the shares come out as 0 instead of a division by zero.
    const double behu = static_cast<double>(std::max<std::int64_t>(v.Spoctenych(), 1));
    const auto procenta = [&](std::int64_t pocet) {
        // The text is in percent and the number behind it is the fraction: 250 of 1000 runs show
        // 25.00 and sort by 0.25.
        return new TCiselnaBunka(ZAnsi(FloatToStrF(100 * pocet / behu, ffFixed, 5, 2, oddelovac_)),
                                 pocet / behu);
    };
    // Spares a signal for each of the cells replaced below; the coalition line is refreshed once
    // at the end.
    const QSignalBlocker blokace(strany_);
    for (int r = 0; r < strany_->rowCount(); ++r) {
        const int j = StranaRadku(r);
        const TSouhrnRozdeleni s = SouhrnStrany(v, j);
        strany_->setItem(
            r, 2, new TCiselnaBunka(ZAnsi(FloatToStrF(s.Prumer, ffFixed, 5, 1, oddelovac_)), s.Prumer));
        strany_->setItem(r, 3, new TCiselnaBunka(QString::number(s.Median), s.Median));
        strany_->setItem(r, 4, new TCiselnaBunka(QString::fromUtf8("%1–%2").arg(s.Od).arg(s.Do), s.Od));
        strany_->setItem(r, 5, procenta(v.Prosla[j]));
        strany_->setItem(r, 6, procenta(v.Nejvetsi[j]));
    }
    // With sorting on, a row would move as soon as its cell in the sorted column was set, and the
    // cells that follow would land in another row.
    koalice_->setSortingEnabled(false);
    koalice_->setRowCount(0);
    const TSeznamKoalic seznam = ::Koalice(v);
    poznamkaKoalic_->setText(QString::fromStdString(PoznamkaKoalic(seznam)));
    poznamkaKoalic_->setVisible(!poznamkaKoalic_->text().isEmpty());
    for (const TKoalice& k : seznam.Vypsane) {
        const int radek = koalice_->rowCount();
        koalice_->insertRow(radek);
        auto* nazev = new QTableWidgetItem(NazevStran(k.Strany));
        nazev->setData(Qt::UserRole, QVariantList(k.Strany.begin(), k.Strany.end()));
        nazev->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        koalice_->setItem(radek, 0, nazev);
        koalice_->setItem(
            radek, 1,
            new TCiselnaBunka(QString::number(k.Strany.size()), static_cast<double>(k.Strany.size())));
        koalice_->setItem(
            radek, 2,
            new TCiselnaBunka(ZAnsi(FloatToStrF(100 * k.Vetsina, ffFixed, 5, 2, oddelovac_)), k.Vetsina));
        koalice_->setItem(
            radek, 3,
            new TCiselnaBunka(ZAnsi(FloatToStrF(100 * k.Minimalni, ffFixed, 5, 2, oddelovac_)), k.Minimalni));
    }
    koalice_->setSortingEnabled(true);
    // The coalitions that most often needed every one of their parties come first.
    koalice_->sortByColumn(3, Qt::DescendingOrder);
    // Keeps the party the user had selected, or takes the first row when there is no current one.
    ZobrazStranu(std::max(strany_->currentRow(), 0));
    ObnovKoalici();
}

void TDialogSimulace::ZobrazStranu(int radek) {
    // Also reached when the current cell changes before the first run, and with -1 when there is
    // no current cell; the graph then stays as it is.
    if (!vysledek_ || radek < 0 || radek >= strany_->rowCount()) return;
    const int j = StranaRadku(radek);
    // A party can win from 0 to Mandatu seats, so it has one count more than there are seats. The
    // counts of all parties lie in one array, one party after another: with 200 seats each has
    // 201, and party 3 starts at 603. The seats come from the result's own settings, as the array
    // was laid out by them.
    const std::size_t moznosti = static_cast<std::size_t>(vysledek_->Zadani.Mandatu) + 1;
    const auto zacatek = vysledek_->Mandaty.begin() + static_cast<std::ptrdiff_t>(j * moznosti);
    graf_->Nastav(std::vector<std::int64_t>(zacatek, zacatek + static_cast<std::ptrdiff_t>(moznosti)),
                  BarvaStrany(zaklad_->Strany[j].Barva),
                  QString::fromUtf8("%1: mandáty v %2 bězích")
                      .arg(ZAnsi(zaklad_->Strany[j].Zkratka))
                      .arg(vysledek_->Spoctenych()));
}

void TDialogSimulace::ObnovKoalici() {
    const std::vector<int> strany = ZaskrtnuteStrany();
    // The chance of a majority can be given for any ticked parties, but the distribution of seats
    // exists only for the coalition that was ticked when the run started. The graph button follows
    // this stricter condition.
    const bool spoctena = vysledek_ && !strany.empty() && vysledek_->Zadani.SledovanaKoalice == strany;
    grafKoalice_->setEnabled(spoctena);
    if (strany.empty()) {
        textKoalice_->setText(QString::fromUtf8("Zaškrtni strany koalice v tabulce stran."));
        return;
    }
    const QString nazev = NazevStran(strany);
    if (!vysledek_) {
        textKoalice_->setText(QString::fromUtf8("Koalice %1: spusť simulaci.").arg(nazev));
    } else if (!vysledek_->Vetsiny.Spocteny) {
        // A result can come without the counts of majorities; PstVetsiny is not asked then.
        textKoalice_->setText(QString::fromUtf8(ZpravaNespocitanychKoalic));
    } else {
        QString text =
            QString::fromUtf8("Koalice %1: většina v %2 % běhů.")
                .arg(nazev,
                     ZAnsi(FloatToStrF(100 * PstVetsiny(*vysledek_, strany), ffFixed, 5, 2, oddelovac_)));
        if (!spoctena) text += QString::fromUtf8(" Rozdělení jejích mandátů ukáže další „Spustit“.");
        textKoalice_->setText(text);
    }
}

void TDialogSimulace::GrafKoaliceClick() {
    // An enabled button stands for all that is needed below: a result, and ticks that match its
    // coalition. The check covers calls that do not come from a click.
    if (!grafKoalice_->isEnabled()) return;
    // The last argument is the smallest majority: 101 of 200 seats, 76 of 151.
    graf_->Nastav(vysledek_->MandatyKoalice, BarvaKoalice,
                  QString::fromUtf8("%1: mandáty v %2 bězích")
                      .arg(NazevStran(vysledek_->Zadani.SledovanaKoalice))
                      .arg(vysledek_->Spoctenych()),
                  vysledek_->Zadani.Mandatu / 2 + 1);
}

void TDialogSimulace::UlozitCsvClick() {
    if (!vysledek_ || Bezi()) return;
    // A copy, as the suggested name differs with the situation while the constant is shared.
    TDialogSouboru dialog = DialogCsv;
    dialog.navrh = NavrhJmena(QStringLiteral("simulace"), nazevSituace_, dialog.pripona);
    const QString soubor = volbaSouboru_.Vyber(dialog);
    if (soubor.isEmpty()) return;
    // The method is the one stored with the result, so the file names the rules its numbers were
    // computed by.
    UlozSoubor(zpravy_, soubor,
               QByteArray::fromStdString(
                   CsvSimulace(*vysledek_, Metody[vysledek_->Zadani.Metoda].Nazev, CsvProTabulku)));
}

void TDialogSimulace::UlozitGrafClick() {
    if (!vysledek_ || Bezi()) return;
    TDialogSouboru dialog = DialogObrazku;
    dialog.navrh = NavrhJmena(QStringLiteral("simulace"), nazevSituace_, dialog.pripona);
    const QString soubor = volbaSouboru_.Vyber(dialog);
    if (soubor.isEmpty()) return;
    // Saves what the graph shows at the moment, a party or the coalition, under its current title.
    // The size is that of the widget, so a larger dialog gives a larger picture.
    UlozObrazek(zpravy_, soubor, graf_->size(), graf_->Titulek(),
                [this](QPainter& p, const QRectF& plocha) { graf_->Kresli(p, plocha); });
}
