/*
 * Maps a language code to a character set by a linear search of a fixed table of 78 codes. Any
 * code not found gets the default.
 */
#include "reglages/Langues.h"

#include <array>
#include <string>

#include "core/Cp1252.h"

namespace quorvin {

namespace {

// The answer for a code missing from the table; all entries but "ar", "el" and "tr" carry it too.
constexpr int kCharsetParDefaut = 1;

struct Langue {
    std::string_view code;
    int charset;
};

constexpr std::array<Langue, 78> kLangues = {{
    {"af", 1}, {"sq", 1}, {"ar", 178}, {"an", 1},   {"hy", 1}, {"be", 1}, {"bn", 1}, {"bs", 1},   {"bg", 1}, {"my", 1},
    {"ce", 1}, {"zh", 1}, {"cv", 1},   {"hr", 1},   {"cs", 1}, {"da", 1}, {"dv", 1}, {"nl", 1},   {"en", 1}, {"eo", 1},
    {"et", 1}, {"fj", 1}, {"fi", 1},   {"fr", 1},   {"gl", 1}, {"ka", 1}, {"de", 1}, {"el", 161}, {"ht", 1}, {"he", 1},
    {"hu", 1}, {"is", 1}, {"id", 1},   {"ga", 1},   {"it", 1}, {"ja", 1}, {"jv", 1}, {"kl", 1},   {"rw", 1}, {"kg", 1},
    {"ko", 1}, {"ku", 1}, {"la", 1},   {"lv", 1},   {"lb", 1}, {"li", 1}, {"lt", 1}, {"mk", 1},   {"mg", 1}, {"ms", 1},
    {"mt", 1}, {"mo", 1}, {"mn", 1},   {"ne", 1},   {"no", 1}, {"fa", 1}, {"pl", 1}, {"pt", 1},   {"ro", 1}, {"ru", 1},
    {"gd", 1}, {"sr", 1}, {"si", 1},   {"sk", 1},   {"sl", 1}, {"so", 1}, {"es", 1}, {"su", 1},   {"sv", 1}, {"ty", 1},
    {"tt", 1}, {"th", 1}, {"bo", 1},   {"tr", 162}, {"uk", 1}, {"vi", 1}, {"cy", 1}, {"yi", 1},
}};

}  // namespace

int CharsetDeLangue(std::string_view code) {
    // The table codes are lower case, so "FR" matches "fr". An empty code, or one of another
    // length, matches nothing and gets the default.
    const std::string minuscules = EnMinuscules(code);
    for (const Langue& langue : kLangues)
        if (langue.code == minuscules) return langue.charset;
    return kCharsetParDefaut;
}

}  // namespace quorvin
