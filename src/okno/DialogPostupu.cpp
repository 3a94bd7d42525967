#include "okno/DialogPostupu.h"

#include "okno/RozvrhDialogu.h"
#include "okno/UlozeniSouboru.h"
#include "okno/VolbaSouboru.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
const TDialogSouboru DialogHtml{QString::fromUtf8("Uložit postup výpočtu"),
                                QString::fromUtf8("Stránka HTML (*.html)"), QStringLiteral("html"), true,
                                QStringLiteral("postup")};
const TDialogSouboru DialogPdf{QString::fromUtf8("Uložit postup výpočtu"),
                               QString::fromUtf8("Dokument PDF (*.pdf)"), QStringLiteral("pdf"), true,
                               QStringLiteral("postup")};
} // namespace

TDialogPostupu::TDialogPostupu(const std::string& html, std::unique_ptr<QTextDocument> dokument,
                               const QString& kotva, TVolbaSouboru& volbaSouboru, TZpravy& zpravy,
                               const QString& nazevSituace, QWidget* rodic)
    : QDialog(rodic), html_(html), volbaSouboru_(volbaSouboru), zpravy_(zpravy), nazevSituace_(nazevSituace) {
    setWindowTitle(QString::fromUtf8("Postup výpočtu"));
    dokument_ = new QTextBrowser;
    dokument_->setObjectName(QStringLiteral("Postup"));
    // In the browser's font, as its own document would be.
    dokument->setDefaultFont(dokument_->font());
    dokument->setParent(dokument_);
    dokument_->setDocument(dokument.release());
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Close);
    ulozitHtml_ = tlacitka->addButton(QString::fromUtf8("Uložit &HTML..."), QDialogButtonBox::ActionRole);
    ulozitPdf_ = tlacitka->addButton(QString::fromUtf8("Uložit &PDF..."), QDialogButtonBox::ActionRole);
    connect(ulozitHtml_, &QPushButton::clicked, this, &TDialogPostupu::UlozHtml);
    connect(ulozitPdf_, &QPushButton::clicked, this, &TDialogPostupu::UlozPdf);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(dokument_);
    rozlozeni->addWidget(tlacitka);
    VejdiSeNaObrazovku(this, {900, 700});
    if (!kotva.isEmpty()) Ukaz(kotva);
}

void TDialogPostupu::Ukaz(const QString& kotva) {
    dokument_->scrollToAnchor(kotva);
}

QString TDialogPostupu::VyberSoubor(TDialogSouboru dialog) const {
    dialog.navrh = NavrhJmena(QStringLiteral("postup"), nazevSituace_, dialog.pripona);
    return volbaSouboru_.Vyber(dialog);
}

void TDialogPostupu::UlozHtml() {
    const QString soubor = VyberSoubor(DialogHtml);
    if (!soubor.isEmpty()) UlozSoubor(zpravy_, soubor, QByteArray::fromStdString(html_));
}

void TDialogPostupu::UlozPdf() {
    const QString soubor = VyberSoubor(DialogPdf);
    if (soubor.isEmpty()) return;
    QPdfWriter pdf(soubor);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setTitle(windowTitle());
    pdf.setCreator(QStringLiteral("Tarnik"));
    // A document of its own in a font sized in points. The dialog's one has the window's font of 11
    // pixels: under a point high at the writer's 1200 dots per inch; and printing MS Sans Serif, which
    // the PDF engine may not embed, left the window's cached engine of that font without the glyphs
    // it needed afterwards. Unpaged, the document is laid out afresh on A4 at the writer's resolution.
    QTextDocument tisk;
    QFont pismo;
    pismo.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    pismo.setStyleHint(QFont::SansSerif);
    pismo.setPointSize(10);
    tisk.setDefaultFont(pismo);
    tisk.setHtml(QString::fromStdString(html_));
    tisk.print(&pdf);
}
