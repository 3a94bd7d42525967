#pragma once
// The window on small data files: a temporary working folder with a party list of four parties,
// a catalogue of two divisions (three regions with a bitmap map, two with a PNG map), the message
// boxes answered from a script and the file dialogs answered by the test. Qt's settings of the
// user go to the temporary folder too.

#include "okno/HlavniOkno.h"
#include "okno/VolbaSouboru.h"
#include "platforma/ZpravyZeScenare.h"
#include "podpora/Soubory.h"

#include <QImage>
#include <QJsonObject>
#include <QStringList>

class QDialog;
class TDialogPostupu;
class QTableView;
class QTableWidget;

#include <memory>
#include <string>
#include <vector>

// Answers the file dialogs in turn; an empty answer is a cancelled dialog.
class TVolbaZeScenare : public TVolbaSouboru {
public:
    QString Vyber(const TDialogSouboru& dialog) override;
    QStringList odpovedi;
    std::vector<TDialogSouboru> dotazy;
};

// The colours of the test maps, as Windows writes them (0x00BBGGRR), and the columns they fill.
constexpr int Cervena = 0x0000FF;
constexpr int Zelena = 0x00FF00;
constexpr int Modra = 0xFF0000;

class TProstredi {
public:
    // `oddelovac`: the user's decimal separator, for the windows the fixture starts.
    explicit TProstredi(char oddelovac = ',');
    ~TProstredi();

    // Writes a map: columns of 10 pixels in `barvy` (0x00BBGGRR), each followed by a black border pixel.
    static void ZapisMapu(const std::string& soubor, const std::vector<int>& barvy,
                          const char* format = nullptr);
    // Writes a catalogue with the given lines below a first division "Tři kraje" of Tri.ini.
    void ZapisKatalog(const std::string& mapaPrvniho, const std::string& dalsi = "");

    // Builds the window on the files of the folder, shown and active, as the user sees it.
    TForm1& Spust();
    TForm1& Okno() { return *okno_; }

    // The titles of the boxes shown so far, in order; the record is cleared.
    std::vector<std::string> Titulky();

    DocasnaSlozka slozka;
    TZpravyZeScenare zpravy;
    // The user's decimal separator.
    char Oddelovac() const { return oddelovac_; }
    TVolbaZeScenare* dialogy = nullptr;

private:
    std::unique_ptr<TForm1> okno_;
    char oddelovac_;
};

// What tarnik-cli (the program at `cesta`) prints as JSON, or its message when it refused to compute.
struct TBehCli {
    QJsonObject json;
    QString zprava;
};
TBehCli SpustCli(const QString& cesta, const QStringList& argumenty);

// The text that a grid cell shows, and its colour when it has its own.
QString Bunka(const TMrizkaVysledku* mrizka, int radek, int sloupec);
bool Cervene(const TMrizkaVysledku* mrizka, int radek);

// Types `text` into `pole` as the user does (the field gets the focus, its text is typed over) and
// presses Enter.
void NapisAEnter(QLineEdit* pole, const QString& text);
// Chooses item `index` of a drop-down list as the user does.
void Vyber(QComboBox* seznam, int index);
// Makes `okno` the active window, as the user's click on it does; an offscreen dialog opened over
// the window does not become active by itself. False when it did not.
bool Aktivuj(QWidget* okno);
// Types `text` into a cell of `tabulka` as the user does: F2 opens the cell, its text is typed over,
// Enter stores it.
void NapisDoBunky(QTableWidget* tabulka, int radek, int sloupec, const QString& text);
// One notch of the wheel, downwards, with the pointer in the middle of `ovladac`: the event goes to
// the control that the window finds under the pointer and on to its parents while nobody takes it.
void Kolecko(QWidget* ovladac);

// The controls of `okno` that the Tab chain misses, starting from its first: every button, check
// box, number field, table and tab bar shown and enabled must be reached, and the chain must come back
// to the first ("nevrací se" when it does not).
QStringList MimoKruhTabulatoru(QWidget* okno);
// The controls of `okno` without an access key (a button or check box without "&", a field or table
// without a label that names it with one), and the keys given twice.
QStringList BezKlavesyPristupu(QWidget* okno);

// The document of „Postup výpočtu...“ once its computation on another thread opened it, or nullptr
// when it did not within a generous time.
TDialogPostupu* CekejNaPostup(TForm1& okno);

// The dialog fits a screen of 1280 × 720, with its buttons; made as small as it goes, it keeps its
// word-wrapped texts whole and five rows of each table in `tabulky` that is shown.
void OverRozmery(QDialog* dialog, const QList<QTableView*>& tabulky);
