#pragma once
// The steps and margins of a result computed into their document on a thread of their own, so that
// the window keeps working: the margins of a large election take minutes. Once the work takes longer
// than a glance, a dialog shows how many lists' margins are done, and its "Zastavit" stops the work.

#include "volby/Pracoviste.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextDocument;
class QWidget;

class TVypocetPostupu : public QObject {
    Q_OBJECT
public:
    // Called on the window's thread with the document (PopisHtml) once it is done, and with it read
    // into a text document, which takes long for a large one; never after a stop or when the
    // computation refused the result, which shows nothing.
    using TDokonceni = std::function<void(const std::string& html, std::unique_ptr<QTextDocument> dokument)>;
    // Called on the window's thread with an error that ended the work.
    using TChybaVypoctu = std::function<void(const std::exception& chyba)>;

    // Starts the work at once; the dialog of its progress stands over `okno`.
    TVypocetPostupu(TUlohaPostupu uloha, QWidget* okno, TDokonceni dokonceni, TChybaVypoctu chyba);
    // Stops the work and waits for it: at most the margin under way, or the reading of the document.
    ~TVypocetPostupu() override;

    bool Bezi() const { return vlakno_.joinable(); }
    // Asks the work to stop; it ends after the margin under way and shows nothing.
    void Zastav();
    // The dialog of the progress: hidden until the work has run for a while.
    QDialog* Prubeh() const { return dialog_; }
    QPushButton* Zastavit() const { return zastavit_; }

    // How long the work runs before its progress is shown.
    static constexpr int ProdlevaPrubehu = 300;

private:
    void Sleduj();
    void Dokonci();

    TUlohaPostupu uloha_;
    TDokonceni dokonceni_;
    TChybaVypoctu chyba_;
    QDialog* dialog_;
    QLabel* popis_;
    QProgressBar* ukazatel_;
    QPushButton* zastavit_;
    QTimer sledovani_;
    bool zastaveno_ = false;

    // Written by the thread; the document and the error are read only after it was joined.
    std::atomic<int> hotovo_{0};
    std::atomic<int> celkem_{0};
    std::atomic<bool> sestavuje_{false};
    std::string html_;
    std::unique_ptr<QTextDocument> dokument_;
    std::exception_ptr chybaVlakna_;
    // Last, so that it stops and joins before the members it uses go.
    std::jthread vlakno_;
};
