/*
 * Converts texts between UTF-8 and Windows-1252 and changes their case byte by byte. Both
 * converters copy the leading ASCII run at once and convert only the rest, mapping each character
 * through the cp1252 tables: OctetDe toward Windows-1252, CodeDe toward UTF-8.
 */
#include "core/Cp1252.h"

#include <algorithm>

namespace quorvin {

namespace {

// Both encodings write ASCII as it is: the length of the ASCII text a text
// starts with, copied at once.
std::size_t PrefixeAscii(std::string_view t) {
    return static_cast<std::size_t>(
        std::find_if(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }) - t.begin());
}

}  // namespace

std::string EnMinuscules(std::string_view t) {
    std::string r(t);
    for (char& c : r) c = Minuscule(c);
    return r;
}

std::string EnMajuscules(std::string_view t) {
    std::string r(t);
    for (char& c : r) c = Majuscule(c);
    return r;
}

std::string Utf8VersCp1252(std::string_view utf8) {
    std::size_t i = PrefixeAscii(utf8);
    std::string r(utf8.substr(0, i));
    if (i == utf8.size()) return r;
    r.reserve(utf8.size());
    while (i < utf8.size()) {
        const auto o = static_cast<unsigned char>(utf8[i]);
        std::size_t suite = 0;
        char32_t c = o;
        // The lead byte gives the number of continuation bytes and its payload bits. Example: C3
        // A9 gives c = 3, then (3 << 6) | 0x29 = 0xE9.
        if (o >= 0xF0 && o < 0xF8) {
            c = o & 0x07;
            suite = 3;
        } else if (o >= 0xE0) {
            c = o & 0x0F;
            suite = 2;
        } else if (o >= 0xC0) {
            c = o & 0x1F;
            suite = 1;
        } else if (o >= 0x80) {
            r += '?';  // a stray continuation byte
            ++i;
            continue;
        }
        // A sequence cut short by the end of the text, or by a byte that is not a continuation,
        // yields '?' and advances one byte only, so the bytes after the lead are read again.
        bool valide = i + suite < utf8.size();
        for (std::size_t k = 1; valide && k <= suite; ++k) {
            const auto s = static_cast<unsigned char>(utf8[i + k]);
            if ((s & 0xC0) != 0x80) valide = false;
            else c = (c << 6) | (s & 0x3F);
        }
        if (!valide) {
            r += '?';
            ++i;
            continue;
        }
        const int octet = cp1252::OctetDe(c);
        // Characters with no Windows-1252 byte become '?'.
        r += octet < 0 ? '?' : static_cast<char>(octet);
        i += suite + 1;
    }
    return r;
}

std::string Cp1252VersUtf8(std::string_view texte) {
    const std::size_t ascii = PrefixeAscii(texte);
    std::string r(texte.substr(0, ascii));
    if (ascii == texte.size()) return r;
    // Each non-ASCII byte grows to at most three UTF-8 bytes, hence two extra bytes reserved per
    // byte after the ASCII prefix.
    r.reserve(texte.size() + (texte.size() - ascii) * 2);
    for (char octet : texte.substr(ascii)) {
        const char32_t c = cp1252::CodeDe(static_cast<unsigned char>(octet));
        if (c < 0x80) {
            r += static_cast<char>(c);
        } else if (c < 0x800) {
            r += static_cast<char>(0xC0 | (c >> 6));
            r += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            r += static_cast<char>(0xE0 | (c >> 12));
            r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            r += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return r;
}

}  // namespace quorvin
