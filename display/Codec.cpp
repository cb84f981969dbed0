/*
 * Converts between the program's Windows-1252 byte strings and Qt's QString one character at a
 * time through the cp1252 tables. File names instead go through Qt's file-name codec. Every byte
 * has a character and comes back as the same byte, so VersQString followed by DepuisQString
 * changes nothing.
 */
#include "display/Codec.h"

#include <QFile>
#include <QList>

#include "core/Cp1252.h"

namespace quorvin {

QString VersQString(std::string_view texte) {
    QString r;
    r.reserve(static_cast<qsizetype>(texte.size()));
    for (char octet : texte) r += QChar(static_cast<char16_t>(cp1252::CodeDe(static_cast<unsigned char>(octet))));
    return r;
}

namespace {

int OctetDeCaractere(char32_t c) {
    // The unassigned bytes travel as the C1 control of the same value.
    if (c >= 0x80 && c <= 0x9F && cp1252::kPlageHaute[c - 0x80] == 0) return static_cast<int>(c);
    return cp1252::OctetDe(c);
}

}  // namespace

QString QStringDeChemin(std::string_view chemin) {
    return QFile::decodeName(QByteArray(chemin.data(), static_cast<qsizetype>(chemin.size())));
}

std::string CheminDeQString(const QString& chemin) { return QFile::encodeName(chemin).toStdString(); }

std::string DepuisQString(const QString& texte) {
    std::string r;
    r.reserve(static_cast<std::size_t>(texte.size()));
    for (const char32_t c : texte.toUcs4()) {
        // toUcs4 yields whole code points, so a character outside the basic plane becomes a single
        // '?'. A negative answer from OctetDe marks a missing byte.
        const int octet = OctetDeCaractere(c);
        r += octet < 0 ? '?' : static_cast<char>(octet);
    }
    return r;
}

}  // namespace quorvin
