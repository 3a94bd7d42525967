#pragma once
// The steps of the result shown and the margins of its seats, as a document of sentences and
// tables; it can be opened at a region and party, and saved as one HTML file or as PDF.

#include <QDialog>
#include <QString>

#include <memory>
#include <string>

class QTextBrowser;
class QTextDocument;
class QPushButton;
class TVolbaSouboru;
class TZpravy;
struct TDialogSouboru;

class TDialogPostupu : public QDialog {
    Q_OBJECT
public:
    // `html`: the whole document (PopisHtml), which the dialog saves; `dokument`: the same read into a
    // text document, which the dialog shows and owns; `kotva`: where to open it, empty for its start;
    // `nazevSituace`: for the names the save dialogs suggest.
    TDialogPostupu(const std::string& html, std::unique_ptr<QTextDocument> dokument, const QString& kotva,
                   TVolbaSouboru& volbaSouboru, TZpravy& zpravy, const QString& nazevSituace, QWidget* rodic);

    QTextBrowser* Dokument() const { return dokument_; }
    QPushButton* UlozitHtml() const { return ulozitHtml_; }
    QPushButton* UlozitPdf() const { return ulozitPdf_; }
    // Scrolls to the anchor `kotva`.
    void Ukaz(const QString& kotva);

private:
    QString VyberSoubor(TDialogSouboru dialog) const;
    void UlozHtml();
    void UlozPdf();

    QTextBrowser* dokument_;
    QPushButton* ulozitHtml_;
    QPushButton* ulozitPdf_;
    std::string html_;
    TVolbaSouboru& volbaSouboru_;
    TZpravy& zpravy_;
    QString nazevSituace_;
};
