// The placeholder map "MapaCR": the outline of the Czech Republic with a large question mark,
// 313 × 188 pixels in the standard 16-colour palette, written as a 4-bit Windows bitmap (Qt writes
// no 4-bit bitmaps). The outline is the edge of the union of the regions of a GeoJSON file.

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int Sirka = 313;
constexpr int Vyska = 188;
constexpr int Jemnost = 4; // drawn at four times the size, then averaged: a few grey pixels smooth the lines
// In pixels of the finished picture; main multiplies it by Jemnost, which makes 32 in the large
// drawing.
constexpr int Okraj = 8;

using Prstenec = std::vector<QPointF>;

// Collects the rings of all regions into one flat list, without recording which region a ring
// belongs to. A file that cannot be opened and one that is not valid JSON both give an empty list,
// which main reports as an error.
std::vector<Prstenec> NactiPrstence(const QString& soubor) {
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return {};
    std::vector<Prstenec> prstence;
    // A polygon is an array of rings and a ring an array of points, longitude first.
    auto pridej = [&](const QJsonArray& polygon) {
        for (const QJsonValue& prsten : polygon) {
            Prstenec body;
            for (const QJsonValue& bod : prsten.toArray())
                body.emplace_back(bod.toArray().at(0).toDouble(), bod.toArray().at(1).toDouble());
            prstence.push_back(std::move(body));
        }
    };
    for (const QJsonValue& prvek :
         QJsonDocument::fromJson(f.readAll()).object().value("features").toArray()) {
        const QJsonObject geometrie = prvek.toObject().value("geometry").toObject();
        const QJsonArray souradnice = geometrie.value("coordinates").toArray();
        // Any other type is read as a MultiPolygon, whose coordinates are nested one level deeper.
        if (geometrie.value("type").toString() == "Polygon")
            pridej(souradnice);
        else
            for (const QJsonValue& polygon : souradnice)
                pridej(polygon.toArray());
    }
    return prstence;
}

// The land: every region filled, so that the borders between them vanish.
QImage Uzemi(std::vector<Prstenec> prstence, int sirka, int vyska, int okraj) {
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    const double kosinus = std::cos(49.8 * M_PI / 180.0); // keeps the shape at the country's latitude
    for (Prstenec& prsten : prstence)
        for (QPointF& bod : prsten) {
            // Latitude grows upwards but image rows grow downwards, hence the minus. The rings
            // were passed by value, so the caller's points stay as they were.
            bod = QPointF(bod.x() * kosinus, -bod.y());
            minX = std::min(minX, bod.x()), maxX = std::max(maxX, bod.x());
            minY = std::min(minY, bod.y()), maxY = std::max(maxY, bod.y());
        }
    // The smaller of the two scales lets the land fit inside the margins in both directions
    // without distortion.
    const double meritko = std::min((sirka - 2 * okraj) / (maxX - minX), (vyska - 2 * okraj) / (maxY - minY));
    // Splits the space left over equally, which centres the land.
    const QPointF posun((sirka - (maxX - minX) * meritko) / 2, (vyska - (maxY - minY) * meritko) / 2);
    QImage uzemi(sirka, vyska, QImage::Format_Grayscale8);
    uzemi.fill(0);
    QPainter p(&uzemi);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const Prstenec& prsten : prstence) {
        QPolygonF polygon;
        for (const QPointF& bod : prsten)
            polygon << posun + (bod - QPointF(minX, minY)) * meritko;
        p.drawPolygon(polygon);
    }
    return uzemi;
}

// Land pixels that have sea within `polomer` pixels.
QImage Obrys(const QImage& uzemi, int polomer) {
    QImage obrys(uzemi.size(), QImage::Format_Grayscale8);
    obrys.fill(255);
    for (int y = 0; y < uzemi.height(); ++y)
        for (int x = 0; x < uzemi.width(); ++x) {
            // Sea is dark and land is light; the outline is therefore drawn inside the land and
            // never widens it.
            if (qGray(uzemi.pixel(x, y)) < 128) continue;
            bool uOkraje = false;
            // Searches a disc and stops at the first sea pixel. With radius 5 the offset (3, 4)
            // still counts, as 9 + 16 = 25, but (4, 4) does not. Positions outside the image are
            // not taken for sea.
            for (int dy = -polomer; dy <= polomer && !uOkraje; ++dy)
                for (int dx = -polomer; dx <= polomer && !uOkraje; ++dx)
                    uOkraje = dx * dx + dy * dy <= polomer * polomer && uzemi.valid(x + dx, y + dy) &&
                              qGray(uzemi.pixel(x + dx, y + dy)) < 128;
            if (uOkraje) obrys.setPixel(x, y, qRgb(0, 0, 0));
        }
    return obrys;
}

// Measures are in pixels of the finished picture, multiplied by j for the large drawing.
void NakresliOtaznik(QImage& obrazek) {
    QPainter p(&obrazek);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double j = Jemnost;
    const QPointF stred(obrazek.width() / 2.0, obrazek.height() / 2.0 + 12 * j);
    // The flat cap ends the stem exactly at its last point, 2 below the centre, so a gap of 10
    // remains above the dot.
    QPen pero(Qt::black, 11 * j, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    p.setPen(pero);
    p.setBrush(Qt::NoBrush);
    QPainterPath oblouk;
    const QRectF kruh(stred.x() - 20 * j, stred.y() - 72 * j, 40 * j, 40 * j);
    // Angles run counterclockwise from three o'clock. The arc starts at the left, slightly above
    // the middle, and sweeps 250 degrees clockwise to -90, the bottom of the circle, where the
    // stem continues straight down.
    oblouk.arcMoveTo(kruh, 160);
    oblouk.arcTo(kruh, 160, -250);
    oblouk.lineTo(stred.x(), stred.y() - 18 * j);
    oblouk.lineTo(stred.x(), stred.y() + 2 * j);
    p.drawPath(oblouk);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(stred.x() - 6 * j, stred.y() + 12 * j, 12 * j, 12 * j));
}

// The 16 colours of the standard palette; the picture uses black, the two greys and white.
const QRgb Paleta[16] = {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
                         qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
                         qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
                         qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// The limits lie about halfway between the palette's greys 0, 128, 192 and 255: a grey of 63
// becomes black, 200 becomes index 7.
int IndexSedi(int seda) {
    if (seda < 64) return 0;
    if (seda < 160) return 8;
    if (seda < 224) return 7;
    return 15;
}

// Bitmap numbers are stored with the lowest byte first, whatever the machine's own byte order.
void Zapis16(std::vector<unsigned char>& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void Zapis32(std::vector<unsigned char>& b, unsigned v) {
    Zapis16(b, v & 0xFFFF);
    Zapis16(b, v >> 16);
}

bool ZapisBmp4(const QImage& seda, const QString& soubor) {
    // Each row is padded to a multiple of four bytes: 313 pixels take 1252 bits, rounded up to 40
    // words, or 160 bytes.
    const int radek = ((seda.width() * 4 + 31) / 32) * 4;
    // The file header, the info header and 16 palette entries of four bytes, 118 bytes in all,
    // precede the pixels.
    const unsigned zacatekDat = 14 + 40 + 16 * 4;
    std::vector<unsigned char> b;
    b.push_back('B');
    b.push_back('M');
    Zapis32(b, zacatekDat + radek * seda.height());
    Zapis32(b, 0);
    Zapis32(b, zacatekDat);
    Zapis32(b, 40);
    Zapis32(b, seda.width());
    Zapis32(b, seda.height());
    Zapis16(b, 1);
    Zapis16(b, 4);
    Zapis32(b, 0); // no compression
    Zapis32(b, radek * seda.height());
    Zapis32(b, 3780); // 96 dots per inch
    Zapis32(b, 3780);
    Zapis32(b, 16);
    Zapis32(b, 0);
    // Palette entries are stored as blue, green, red and a zero byte.
    for (QRgb barva : Paleta) {
        b.push_back(qBlue(barva));
        b.push_back(qGreen(barva));
        b.push_back(qRed(barva));
        b.push_back(0);
    }
    // A positive height in the header means that the bottom row comes first.
    for (int y = seda.height() - 1; y >= 0; --y) {
        std::vector<unsigned char> data(radek, 0);
        for (int x = 0; x < seda.width(); ++x) {
            const int index = IndexSedi(qGray(seda.pixel(x, y)));
            // The left pixel of a pair goes into the upper half of the byte: black followed by
            // white gives 0x0F. With an odd width the last lower half stays zero.
            data[x / 2] |= x % 2 == 0 ? index << 4 : index;
        }
        b.insert(b.end(), data.begin(), data.end());
    }
    QFile f(soubor);
    return f.open(QIODevice::WriteOnly) &&
           f.write(reinterpret_cast<const char*>(b.data()), static_cast<qint64>(b.size())) ==
               static_cast<qint64>(b.size());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "Použití: mapacr <kraje.geojson> <MapaCR.bmp>\n");
        return 2;
    }
    const std::vector<Prstenec> prstence = NactiPrstence(QString::fromLocal8Bit(argv[1]));
    if (prstence.empty()) {
        std::fprintf(stderr, "V %s nejsou žádné kraje.\n", argv[1]);
        return 1;
    }
    QImage velky = Obrys(Uzemi(prstence, Sirka * Jemnost, Vyska * Jemnost, Okraj * Jemnost), 5);
    // The mark is drawn before the reduction so that its edges are smoothed together with the
    // outline.
    NakresliOtaznik(velky);
    const QImage maly = velky.scaled(Sirka, Vyska, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!ZapisBmp4(maly, QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "Nelze zapsat %s.\n", argv[2]);
        return 1;
    }
    return 0;
}
