#include "okno/Obrazky.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

// 16 × 16 pictures in XPM form; "." is transparent.
const char* const Informace[] = {
    "16 16 2 1",        ". c None",         "b c #1040C0",      "................", "......bbb.......",
    "......bbb.......", "......bbb.......", "................", ".....bbbb.......", "......bbb.......",
    "......bbb.......", "......bbb.......", "......bbb.......", "......bbb.......", "......bbb.......",
    "......bbb.......", ".....bbbbb......", "................", "................",
};

const char* const Slozka[] = {
    "16 16 4 1",        ". c None",         "k c #705000",      "y c #FFE870",      "o c #E0B020",
    "................", "................", "..kkkk..........", ".kyyyyk.........", "kyyyyyykkkkkkk..",
    "kyyyyyyyyyyyyk..", "kyyykkkkkkkkkkkk", "kyykoooooooooook", "kykoooooooooook.", "kykoooooooooook.",
    "kkoooooooooook..", "kkoooooooooook..", "kkkkkkkkkkkkk...", "................", "................",
    "................",
};

const char* const Disketa[] = {
    "16 16 5 1",        ". c None",         "k c #000000",      "b c #3050A0",      "w c #FFFFFF",
    "s c #C0C0C0",      "kkkkkkkkkkkkkkkk", "kbkwwwwwwwwwkbbk", "kbkwwwwwwwwwkbbk", "kbkwwwwwwwwwkbbk",
    "kbkwwwwwwwwwkbbk", "kbkwwwwwwwwwkbbk", "kbbkkkkkkkkkbbbk", "kbbbbbbbbbbbbbbk", "kbbbbbbbbbbbbbbk",
    "kbbbssssssssbbbk", "kbbbsskkssssbbbk", "kbbbsskkssssbbbk", "kbbbsskkssssbbbk", "kbbbssssssssbbbk",
    ".kkkkkkkkkkkkkkk", "................",
};

const char* const Ruka[] = {
    "16 16 4 1",        ". c None",         "k c #000000",      "w c #FFFFFF",      "b c #2060C0",
    "................", "................", "................", "......kkkk......", ".....kwwwwkkkkk.",
    "kkkkkwwwwwwwwwwk", "kbbkwwwwwkkkkkk.", "kbbkwwwwwwk.....", "kbbkwwwwkkk.....", "kbbkwwwwwwk.....",
    "kbbkwwwwkkk.....", "kbbkwwwwwwk.....", "kkkkkwwwkk......", ".....kkkk.......", "................",
    "................",
};

// The greyed form of a disabled button: the shape in grey over its own white shadow.
QPixmap Zasedly(const QImage& obrazek) {
    QImage tvar = obrazek.convertToFormat(QImage::Format_ARGB32);
    QImage vysledek(tvar.size(), QImage::Format_ARGB32);
    vysledek.fill(Qt::transparent);
    QPainter p(&vysledek);
    for (int y = 0; y < tvar.height(); ++y)
        for (int x = 0; x < tvar.width(); ++x)
            if (qAlpha(tvar.pixel(x, y)) > 0) p.fillRect(x + 1, y + 1, 1, 1, Qt::white);
    for (int y = 0; y < tvar.height(); ++y)
        for (int x = 0; x < tvar.width(); ++x)
            if (qAlpha(tvar.pixel(x, y)) > 0) p.fillRect(x, y, 1, 1, QColor(128, 128, 128));
    return QPixmap::fromImage(vysledek);
}

QIcon SeZasedlym(const QImage& obrazek) {
    QIcon ikona(QPixmap::fromImage(obrazek));
    ikona.addPixmap(Zasedly(obrazek), QIcon::Disabled);
    return ikona;
}

} // namespace

QIcon IkonaInformace() {
    return QIcon(QPixmap(Informace));
}
QIcon IkonaOtevrit() {
    return QIcon(QPixmap(Slozka));
}
QIcon IkonaUlozit() {
    return QIcon(QPixmap(Disketa));
}
QIcon RukaVpravo() {
    return SeZasedlym(QImage(Ruka));
}
QIcon RukaVlevo() {
    return SeZasedlym(QImage(Ruka).mirrored(true, false));
}
