#pragma once
// "Průzkum...": the national shares of a poll for the parties of the list, typed or pasted from a
// spreadsheet, beside the shares the parties have now.

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QTableWidget;
class TZpravy;
struct TVolby;

class TDialogPruzkumu : public QDialog {
    Q_OBJECT
public:
    // Projects the poll; false, after it said why or the user declined, keeps the dialog open with
    // the poll as typed.
    using TPromitnuti = std::function<bool(const std::vector<double>& pruzkum)>;

    // `volby`: its parties and their national shares now; `oddelovac`: the user's decimal separator.
    TDialogPruzkumu(const TVolby& volby, char oddelovac, TZpravy& zpravy, QWidget* rodic,
                    TPromitnuti promitni);

    static constexpr int SloupecPruzkumu = 2;
    // A row per party of the list: short name, share now, poll.
    QTableWidget* Tabulka() const { return tabulka_; }
    QLabel* Soucet() const { return soucet_; }
    // The poll accepted with OK: a share per party, 0 where the field is empty.
    const std::vector<double>& Pruzkum() const { return pruzkum_; }

    // Fills the poll column from text as a spreadsheet copies it: lines "zkratka<tab>procenta" (or
    // with ';'), or a column of shares alone, which goes down from the selected row.
    void Vloz(const QString& text);
    void VlozitZeSchrankyClick();
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* udalost) override;

private:
    // The share typed in `radek`; nullopt after a message when it is no share.
    std::optional<double> Podil(int radek);
    void ObnovSoucet();

    const TVolby& volby_;
    const char oddelovac_;
    TZpravy& zpravy_;
    TPromitnuti promitni_;
    QTableWidget* tabulka_;
    QLabel* soucet_;
    std::vector<double> pruzkum_;
};
