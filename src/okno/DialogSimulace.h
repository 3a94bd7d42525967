#pragma once
// "Simulace...": many elections drawn around the national shares of the situation, as a poll of n
// respondents scatters, each projected onto the regions and computed as "Spočti!" computes; per
// party the seats it wins and its chances, the coalitions that reach a majority, a chart of the
// distribution of seats and the export of the summary and of the chart. The runs go on another
// thread; the window follows them with a progress bar and "Zastavit" keeps what they counted.

#include "okno/PametSimulace.h"
#include "volby/Simulace.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TGrafRozdeleni;
class TVolbaSouboru;
class TZpravy;
struct TVolby;

class TDialogSimulace : public QDialog {
    Q_OBJECT
public:
    // `volby`: the base, copied; `zadani`: the seats, thresholds and method chosen in the window;
    // `oddelovac`: the user's decimal separator; `pamet`: the inputs and result kept from the last
    // opening, which the dialog updates; `nazevSituace`: for the names the save dialogs suggest.
    TDialogSimulace(const TVolby& volby, const TZadaniSimulace& zadani, char oddelovac,
                    TVolbaSouboru& volbaSouboru, TZpravy& zpravy, TPametSimulace& pamet,
                    const QString& nazevSituace, QWidget* rodic);
    ~TDialogSimulace() override;

    QSpinBox* Behu() const { return behu_; }
    QSpinBox* Respondentu() const { return respondentu_; }
    QSpinBox* Seminko() const { return seminko_; }
    QCheckBox* RozptylKraju() const { return rozptyl_; }
    QPushButton* Spustit() const { return spustit_; }
    QPushButton* Zastavit() const { return zastavit_; }
    QProgressBar* Prubeh() const { return prubeh_; }
    // The progress in words, beside the bar.
    QLabel* StavBehu() const { return stavBehu_; }
    // The runs the computation refused, beside the summary; hidden when there are none.
    QLabel* Nespocteno() const { return nespocteno_; }
    // A row per party the base gives a share; the first column's box puts it in the coalition.
    QTableWidget* Strany() const { return strany_; }
    QTableWidget* Koalice() const { return koalice_; }
    QLabel* TextKoalice() const { return textKoalice_; }
    TGrafRozdeleni* Graf() const { return graf_; }
    // The result shown: complete, or what a stopped simulation counted.
    const std::optional<TVysledekSimulace>& Vysledek() const { return vysledek_; }
    bool Bezi() const { return vlakno_.joinable(); }
    // The party of a row of Strany().
    int StranaRadku(int radek) const;
    // The parties ticked in Strany().
    std::vector<int> ZaskrtnuteStrany() const;

    void SpustitClick();
    void ZastavitClick();
    void UlozitCsvClick();
    void UlozitGrafClick();
    // Shows the seats of the coalition ticked, when the last simulation counted them.
    void GrafKoaliceClick();

    static constexpr int SloupcuStran = 7;

private:
    void Sleduj();
    void Dokonci();
    void ZobrazVysledek();
    void ZobrazStranu(int radek);
    void ObnovKoalici();
    void NastavBehani(bool bezi);
    // "A + B + C".
    QString NazevStran(const std::vector<int>& strany) const;

    std::unique_ptr<TVolby> zaklad_;
    TZadaniSimulace zadani_;
    std::vector<double> pruzkum_; // the base's national shares per party
    const char oddelovac_;
    TVolbaSouboru& volbaSouboru_;
    TZpravy& zpravy_;
    TPametSimulace& pamet_;
    QString nazevSituace_;
    TZakladSimulace zakladSimulace_;

    QSpinBox* behu_;
    QSpinBox* respondentu_;
    QSpinBox* seminko_;
    QCheckBox* rozptyl_;
    QDoubleSpinBox* rozptylKraju_;
    QPushButton* spustit_;
    QPushButton* zastavit_;
    QPushButton* ulozitCsv_;
    QPushButton* ulozitGraf_;
    QPushButton* grafKoalice_;
    QProgressBar* prubeh_;
    QLabel* stavBehu_;
    QLabel* nespocteno_;
    QTableWidget* strany_;
    QTableWidget* koalice_;
    QLabel* textKoalice_;
    QLabel* poznamkaKoalic_;
    TGrafRozdeleni* graf_;
    QTimer casovac_;
    QElapsedTimer stopky_;
    std::optional<TVysledekSimulace> vysledek_;

    // Shared with the simulation's thread: it writes the result, then sets `dobehla_`.
    std::atomic<std::int64_t> hotovo_{0};
    std::atomic<bool> dobehla_{false};
    TVysledekSimulace vysledekVlakna_;
    TZadaniSimulace zadaniVlakna_;
    // Last, so that it stops and joins before the members it uses go.
    std::jthread vlakno_;
};
