/*
 * Reads the outlines of the okresy from GeoJSON into plain lists of rings. Features are first
 * gathered by their code and then handed out in the caller's order, so that entry i of the result
 * belongs to okresy[i]. Qt's JSON accessors return empty values for a missing member, so a feature
 * without a geometry adds no rings and is reported as a missing okres.
 */
#include "Hranice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <stdexcept>

namespace {

TKruh CtiKruh(const QJsonArray& body) {
    TKruh kruh;
    for (const QJsonValue& bod : body) {
        // GeoJSON puts longitude before latitude, which matches x and y; a further number such as
        // altitude is ignored.
        const QJsonArray souradnice = bod.toArray();
        kruh.emplace_back(souradnice.at(0).toDouble(), souradnice.at(1).toDouble());
    }
    return kruh;
}

void PridejMnohouhelnik(const QJsonArray& kruhy, TObrysOkresu& obrys) {
    for (const QJsonValue& kruh : kruhy)
        obrys.push_back(CtiKruh(kruh.toArray()));
}

} // namespace

std::vector<TObrysOkresu> NactiHraniceOkresu(const std::filesystem::path& geojson,
                                             const std::vector<TOkres>& okresy) {
    QFile soubor(QString::fromStdString(geojson.string()));
    if (!soubor.open(QIODevice::ReadOnly)) throw std::runtime_error("nelze číst " + geojson.string());
    QJsonParseError chyba;
    const QJsonDocument dokument = QJsonDocument::fromJson(soubor.readAll(), &chyba);
    if (dokument.isNull())
        throw std::runtime_error(geojson.string() + ": " + chyba.errorString().toStdString());

    std::map<std::string, TObrysOkresu> podleKodu;
    for (const QJsonValue& prvek : dokument.object().value("features").toArray()) {
        const QJsonObject objekt = prvek.toObject();
        const QJsonObject geometrie = objekt.value("geometry").toObject();
        const QJsonArray souradnice = geometrie.value("coordinates").toArray();
        // Two features with the same code share one entry, so their rings add up.
        TObrysOkresu& obrys =
            podleKodu[objekt.value("properties").toObject().value("code").toString().toStdString()];
        // A MultiPolygon is nested one level deeper, as a list of polygons, each a list of rings.
        if (geometrie.value("type").toString() == "MultiPolygon") {
            for (const QJsonValue& cast : souradnice)
                PridejMnohouhelnik(cast.toArray(), obrys);
        } else {
            PridejMnohouhelnik(souradnice, obrys);
        }
    }

    std::vector<TObrysOkresu> obrysy;
    for (const TOkres& o : okresy) {
        const auto it = podleKodu.find(o.Kod);
        if (it == podleKodu.end() || it->second.empty())
            throw std::runtime_error(geojson.string() + ": chybí okres " + o.Kod);
        obrysy.push_back(it->second);
    }
    return obrysy;
}
