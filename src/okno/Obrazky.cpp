/*
 * Builds the window's icons from pictures held in the program, so no image files are needed. The
 * information, folder and disk icons use their picture as it is, while the two hands share one
 * picture and also get a greyed form for disabled buttons. Pixmaps are made in every call, so a
 * QGuiApplication has to exist first.
 */
#include "okno/Obrazky.h"

#include <QImage>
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

// The first string gives width, height, number of colours and characters per pixel; four colour
// lines and sixteen rows follow. Those numbers must match the strings when the picture is edited.
const char* const Ruka[] = {
    "16 16 4 1",        ". c None",         "k c #000000",      "w c #FFFFFF",      "b c #2060C0",
    "................", "................", "................", "......kkkk......", ".....kwwwwkkkkk.",
    "kkkkkwwwwwwwwwwk", "kbbkwwwwwkkkkkk.", "kbbkwwwwwwk.....", "kbbkwwwwkkk.....", "kbbkwwwwwwk.....",
    "kbbkwwwwkkk.....", "kbbkwwwwwwk.....", "kkkkkwwwkk......", ".....kkkk.......", "................",
    "................",
};

// The greyed form of a disabled button, as Windows draws it: the dark lines in grey over their own
// white shadow, the light areas left out.
QPixmap Zasedly(const QImage& obrazek) {
    const QImage tvar = obrazek.convertToFormat(QImage::Format_ARGB32);
    // In this format setPixel takes a colour; in a palette image it would take an index. The fill
    // is needed because a new QImage starts with undefined pixels.
    QImage vysledek(tvar.size(), QImage::Format_ARGB32);
    vysledek.fill(Qt::transparent);
    // The alpha test keeps out transparent pixels, whose colour value may read as black. The
    // hand's blue #2060C0 has a grey value of 89, so it counts as dark, while white at 255 does
    // not.
    auto tmavy = [&tvar](int x, int y) {
        return qAlpha(tvar.pixel(x, y)) > 0 && qGray(tvar.pixel(x, y)) < 128;
    };
    // The shadow lies one pixel right and down. A dark pixel in column 15 would cast it outside
    // the picture, which valid() prevents.
    for (int y = 0; y < tvar.height(); ++y)
        for (int x = 0; x < tvar.width(); ++x)
            if (tmavy(x, y) && vysledek.valid(x + 1, y + 1))
                vysledek.setPixel(x + 1, y + 1, qRgb(255, 255, 255));
    // Drawn after the shadow, so the grey lines cover it where they overlap.
    for (int y = 0; y < tvar.height(); ++y)
        for (int x = 0; x < tvar.width(); ++x)
            if (tmavy(x, y)) vysledek.setPixel(x, y, qRgb(128, 128, 128));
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
    // Mirroring comes before the greying, so the shadow of the left hand still falls to the right
    // and down.
    return SeZasedlym(QImage(Ruka).mirrored(true, false));
}
