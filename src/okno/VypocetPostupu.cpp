#include "okno/VypocetPostupu.h"

#include "volby/PopisPostupu.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace {
// The progress is read this often once it is shown: ten times a second.
constexpr int IntervalSledovani = 100;
} // namespace

TVypocetPostupu::TVypocetPostupu(TUlohaPostupu uloha, QWidget* okno, TDokonceni dokonceni,
                                 TChybaVypoctu chyba)
    : uloha_(std::move(uloha)), dokonceni_(std::move(dokonceni)), chyba_(std::move(chyba)) {
    dialog_ = new QDialog(okno);
    dialog_->setObjectName(QStringLiteral("PrubehPostupu"));
    dialog_->setWindowTitle(QString::fromUtf8("Postup výpočtu"));
    popis_ = new QLabel(QString::fromUtf8("Počítám hranice mandátů…"));
    ukazatel_ = new QProgressBar;
    // Empty until the first list's margins are done; then how many are done of all.
    ukazatel_->setRange(0, 0);
    ukazatel_->setFormat(QString::fromUtf8("%v z %m"));
    ukazatel_->setMinimumWidth(320);
    auto* tlacitka = new QDialogButtonBox;
    zastavit_ = tlacitka->addButton(QString::fromUtf8("&Zastavit"), QDialogButtonBox::RejectRole);
    // The button, Escape and closing the dialog all stop the work.
    connect(dialog_, &QDialog::rejected, this, &TVypocetPostupu::Zastav);
    connect(tlacitka, &QDialogButtonBox::rejected, dialog_, &QDialog::reject);
    auto* rozvrh = new QVBoxLayout(dialog_);
    rozvrh->addWidget(popis_);
    rozvrh->addWidget(ukazatel_);
    rozvrh->addWidget(tlacitka);

    // Work that ends within the delay never shows the dialog.
    sledovani_.setInterval(ProdlevaPrubehu);
    connect(&sledovani_, &QTimer::timeout, this, &TVypocetPostupu::Sleduj);
    sledovani_.start();

    vlakno_ = std::jthread([this, vlaknoOkna = thread()](std::stop_token zastaveni) {
        try {
            TPostup postup;
            if (uloha_.Postup(postup) && !zastaveni.stop_requested()) {
                const TPrubehVypoctu prubeh{[this](int hotovo, int celkem) {
                                                celkem_.store(celkem, std::memory_order_relaxed);
                                                hotovo_.store(hotovo, std::memory_order_relaxed);
                                            },
                                            zastaveni};
                const std::vector<THranice> hranice = uloha_.Hranice(prubeh);
                if (!zastaveni.stop_requested()) {
                    sestavuje_.store(true, std::memory_order_relaxed);
                    html_ = PopisHtml(PopisPostupu(uloha_.Volby(), uloha_.Pravidla(), postup, hranice));
                    // Rich text is reentrant: the document is read here and handed to the window's thread.
                    auto dokument = std::make_unique<QTextDocument>();
                    dokument->setUndoRedoEnabled(false);
                    dokument->setHtml(QString::fromStdString(html_));
                    dokument->moveToThread(vlaknoOkna);
                    dokument_ = std::move(dokument);
                }
            }
        } catch (const std::exception&) {
            chybaVlakna_ = std::current_exception();
        }
        // Posted to this object: its destructor joins before it removes what is still posted.
        QMetaObject::invokeMethod(this, &TVypocetPostupu::Dokonci, Qt::QueuedConnection);
    });
}

TVypocetPostupu::~TVypocetPostupu() {
    vlakno_.request_stop();
    if (vlakno_.joinable()) vlakno_.join();
    delete dialog_;
}

void TVypocetPostupu::Zastav() {
    if (!Bezi() || zastaveno_) return;
    zastaveno_ = true;
    vlakno_.request_stop();
    popis_->setText(QString::fromUtf8("Zastavuji…"));
    zastavit_->setEnabled(false);
}

void TVypocetPostupu::Sleduj() {
    if (!dialog_->isVisible() && !zastaveno_) {
        dialog_->show();
        sledovani_.setInterval(IntervalSledovani);
    }
    if (zastaveno_) return;
    if (sestavuje_.load(std::memory_order_relaxed)) {
        popis_->setText(QString::fromUtf8("Sestavuji dokument…"));
        ukazatel_->setRange(0, 0);
    } else if (const int celkem = celkem_.load(std::memory_order_relaxed); celkem > 0) {
        ukazatel_->setRange(0, celkem);
        ukazatel_->setValue(hotovo_.load(std::memory_order_relaxed));
    }
}

void TVypocetPostupu::Dokonci() {
    vlakno_.join();
    sledovani_.stop();
    dialog_->hide();
    // The window may start another computation from these calls, which deletes this one: they work
    // on their own copies.
    if (chybaVlakna_) {
        const TChybaVypoctu ukazChybu = chyba_;
        try {
            std::rethrow_exception(std::exchange(chybaVlakna_, nullptr));
        } catch (const std::exception& chyba) {
            ukazChybu(chyba);
        }
        return;
    }
    const std::string html = std::exchange(html_, {});
    std::unique_ptr<QTextDocument> dokument = std::move(dokument_);
    if (zastaveno_ || !dokument) return;
    const TDokonceni ukazDokument = dokonceni_;
    ukazDokument(html, std::move(dokument));
}
