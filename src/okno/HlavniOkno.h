#pragma once
// The program's one window: the map of the division, the region shown with its grid and entry
// fields, the whole country's settings and results, the menu and the status bar with the hints.
// Its handlers read the controls, call the election core and show what changed.

#include "okno/PametSimulace.h"
#include "okno/VolbaSouboru.h"
#include "platforma/AnsiString.h"
#include "volby/Pracoviste.h"

#include <QFont>
#include <QMainWindow>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class TJmenoSouboru;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QToolButton;
class TMapa;
class TMrizkaVysledku;
class TVypocetPostupu;
class TZpravy;
struct TVolby;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window's election and loads the data files of the working directory. Messages go
    // to `zpravy`; `oddelovac` is the user's decimal separator; `volbaSouboru` answers the file
    // dialogs, without it the system's dialogs are shown.
    TForm1(TZpravy& zpravy, char oddelovac, std::unique_ptr<TVolbaSouboru> volbaSouboru = nullptr);
    ~TForm1() override;

    // The font of the window and of its boxes: 11-pixel MS Sans Serif, or what stands in for it.
    static QFont PismoOkna(bool tucne = false);

    // The program must end: a data file it cannot do without failed to load.
    bool PozadovanoUkonceni() const { return pozadovanoUkonceni_; }

    // The election the window shows and edits, and the workbench that holds it.
    TVolby& Volby() { return volby_; }
    TPracoviste& Pracoviste() { return pracoviste_; }
    // The decimal separator of every number shown or typed: the user's.
    const char DecimalSeparator;
    // The map is a division's own picture, so a click on it chooses a region.
    bool MapaAktivni = false;

    // Controls, named as the handlers know them.
    QScrollArea* ScrollBox1;
    TMapa* Mapa;
    QGroupBox* GroupBox1;
    QToolButton* BtnVlevo;
    QComboBox* CBNazevKraje;
    QToolButton* BtnVpravo;
    TMrizkaVysledku* GridKraj;
    QLabel* Label3;
    QLineEdit* EditProc;
    QPushButton* BtnCislo;
    QLabel* Label5;
    QLineEdit* EditUcast;
    QGroupBox* GroupBox2;
    QLabel* Label4;
    QComboBox* CBRozdeleni;
    QLabel* Label1;
    QComboBox* CBMetoda;
    QLabel* Label2;
    QLineEdit* EditMandaty;
    QLabel* Label6;
    QComboBox* CBMinStrany;
    QLabel* Label7;
    QComboBox* CBMinKoalice;
    TMrizkaVysledku* GridCelkem;
    QPushButton* BtnSpoctiRep;
    // The thresholds apply in each region: after the base controls, beside the threshold lists.
    QCheckBox* ChBPrahVKraji;
    QStatusBar* StatusBar1;
    QLabel* PanelNapovedy; // the status bar's one panel
    QMenu* Soubor1;
    QAction* Novevolby1;
    QAction* Otevrit1;
    QAction* Ulozit1;
    QAction* Otevritseznamstran1;
    // The Chamber elections whose situations the data folder ships, one item per year.
    QMenu* Volbydosnemovny1;
    // Other countries' elections shipped with their laws, one item per law.
    QMenu* Volbyvjinychzemich1;
    QAction* Konec1;
    QMenu* Vysledky1;
    QAction* Porovnatmetody1;
    QAction* Postupvypoctu1;
    QAction* Grafparlamentu1;
    QAction* Exportovatvysledky1;
    QMenu* Pruzkum1;
    QAction* Promitnoutpruzkum1;
    QAction* Simulace1;
    QMenu* Npovda1;
    QAction* Napovednytext1;
    QAction* Oprogramu1;

    // The field that "OK" and Enter store: 0 none yet, 1 EditProc, 2 EditUcast.
    int TagBtnCislo() const { return tagBtnCislo_; }

    // Handlers.
    void ApplicationHint(const QString& hint);
    void Novevolby1Click();
    void Otevrit1Click();
    void Ulozit1Click();
    void Otevritseznamstran1Click();
    // Opens the shipped election of `rok` and selects the method and thresholds of its law.
    void Volbydosnemovny1Click(int rok);
    // Opens another country's shipped election and selects the method and thresholds of its law.
    void Volbyvjinychzemich1Click(const TZakon& zakon);
    void Konec1Click();
    void Napovednytext1Click();
    void Oprogramu1Click();
    void Porovnatmetody1Click();
    void Postupvypoctu1Click();
    // The steps and margins of the result shown, computed on another thread and opened at `kotva` (a
    // region's, or a party's there) once done. A computation still running is stopped for the new one.
    void OtevriPostup(const QString& kotva);
    // The computation of the steps last asked for, running or done; nullptr before the first.
    TVypocetPostupu* VypocetPostupu() const { return vypocetPostupu_.get(); }
    // A double-click on a party's row of a result grid.
    void MrizkaDoubleClick(TMrizkaVysledku* mrizka, int radek);
    void Grafparlamentu1Click();
    void Exportovatvysledky1Click();
    void Promitnoutpruzkum1Click();
    void Simulace1Click();
    void BtnSpoctiRepClick();
    void EditUcastEnter(QLineEdit* Sender);
    void BtnCisloClick();
    void CBMetodaChange();
    void CBNazevKrajeChange();
    void BtnVlevoClick();
    void BtnVpravoClick();
    void CBRozdeleniChange();
    void MapaMouseUp(int X, int Y);
    void GridKrajMouseMove(TMrizkaVysledku* Sender, int X, int Y);
    void GridKrajSelectCell(int ARow);

    // The thresholds of the items selected in the two lists.
    // The rules of the seat field and the lists; the error of a seat count or a selection that gives none.
    std::variant<TPravidla, TChyba> VybranaPravidla();
    // The rules being edited pass between the workbench and the controls that show them.
    void PrevezmiNastaveni();
    void UkazNastaveni();

    // Loads a party list through the workbench and fills the grids.
    bool NactiStrany(const TJmenoSouboru& soubor);
    void NactiMapu(int index);

protected:
    // Asks before entered data that were never saved go with the window.
    void closeEvent(QCloseEvent* udalost) override;
    bool event(QEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;

private:
    void VytvorMenu();
    void VytvorGroupBox1();
    void VytvorGroupBox2();
    void Rozvrhni();
    void Terminate();
    // Loads division j with its map, as choosing it does, without asking; false when its region
    // file failed: the division in force then stays, with its data and map, chosen again in the list.
    bool ZmenRozdeleni(int j);
    // Opens the situation `soubor` into the window, as "Otevřít..." does after its dialog.
    bool OtevriSituaci(const TJmenoSouboru& soubor);
    // Opens a file through the workbench with `otevri`, which changes the division through the
    // function it is given, and shows what was opened with the settings of `nastaveni`.
    using TOtevreni = std::function<bool(THlaseni&, const std::function<bool(int)>&)>;
    bool ZobrazOtevrene(const TOtevreni& otevri);
    // The caption of the region's box: after a method whose second scrutiny moves seats between
    // the regions, the seats allotted to the region shown and the seats elected there.
    void PopisKraje();
    // The grids get a row per party after a party list loaded.
    void SrovnejRadkyMrizek();
    // The shares were cleared: nothing is left unsaved and the window shows the empty election.
    void ZobrazVynulovane();
    // "Zadej procenta:" shows the share entered for the party of GridKraj's current row, once the
    // data under it changed.
    void UkazZadanaProcenta();
    void ObnovMrizky();
    // The menu "Výsledky" works on the result shown, so it is offered only while there is one.
    void PovolVysledky1();
    // Shows the reports of an operation, in order.
    void Ukaz(THlaseni& hlaseni);
    // Fills the division list and shows the regions and parties of the election loaded.
    void ZobrazNacteneUdaje();
    // The division list, the region list and the map follow the division in force.
    void ZobrazRozdeleni();
    // A division that fixes its regions' seats shows their sum in the seat field.
    // Entered data not saved since the last open or save: asks whether to save them first, discard
    // them or cancel; true when the caller may go on.
    bool SmiZahoditUdaje();
    // "Uložit...": true when the situation was saved.
    bool Uloz();
    // The thresholds of an item of the coalition list by coalition size, in words ("koalice 2 stran
    // 7 %, 3 stran 9 %, 4 a více 11 %"); empty for an item of one threshold.
    QString PrahyPolozkyKoalice(int polozka) const;
    // The coalition list's tooltip and status tip name the thresholds of its item.
    void PopisMinimaKoalice();
    // The situation's name for the names a save dialog suggests ("2025" for a shipped election).
    QString NazevSituace() const { return QString::fromStdString(pracoviste_.NazevSituace()); }
    // Runs a handler so that an error escaping it is shown and the program goes on.
    template <class Handler> auto Bezpecne(Handler handler);
    void ShowException(const std::exception& chyba);

    TPracoviste pracoviste_;
    TVolby& volby_;
    TZpravy& zpravy_;
    std::unique_ptr<TVolbaSouboru> volbaSouboru_;
    int tagBtnCislo_ = 0;
    int vyskaGroupBox1_ = 0; // the height for which its fields stand where they stand
    // What "Simulace..." keeps from one opening to the next while the program runs.
    TPametSimulace pametSimulace_;
    bool pozadovanoUkonceni_ = false;
    bool uzZobrazeno_ = false;
    std::unique_ptr<TVypocetPostupu> vypocetPostupu_;
};
