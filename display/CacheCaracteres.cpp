/*
 * Implements the glyph metrics cache: a map from full font-and-text keys to owned entries, a count
 * of pixel scans, and a generation number raised on each clearing. Entries live on the heap, so a
 * reference returned by `Ajouter` survives rehashing until its key is stored again or the cache is
 * emptied.
 */
#include "display/CacheCaracteres.h"

#include "core/Base.h"

namespace quorvin {

// For example, the formula role, style 1, size 12 and text "x" give "F|", the resolved family
// name, then "|1|12:x".
std::string CacheCaracteres::Cle(RolePolice role, uint8_t style, int taille, std::string_view texte) {
    std::string cle = role == RolePolice::formule ? "F|" : "T|";
    cle += NomFamilleResolue(role);
    cle += '|';
    cle += std::to_string(style);
    cle += '|';
    cle += std::to_string(taille);
    cle += ':';
    cle += texte;
    return cle;
}

const EntreeCaractere* CacheCaracteres::Chercher(const std::string& cle) const {
    const auto trouve = entrees_.find(cle);
    return trouve != entrees_.end() ? trouve->second.get() : nullptr;
}

const EntreeCaractere& CacheCaracteres::Ajouter(const std::string& cle, EntreeCaractere entree, bool balayee) {
    if (balayee && ++balayages_ % 10 == 0) Tracer("calculs sur pixels :" + std::to_string(balayages_));
    // Storing an existing key replaces its entry and frees the old one.
    auto& place = entrees_[cle];
    place = std::make_unique<EntreeCaractere>(std::move(entree));
    return *place;
}

void CacheCaracteres::Vider() {
    entrees_.clear();
    ++generation_;
}

CacheCaracteres& LeCacheCaracteres() {
    static auto* cache = new CacheCaracteres;
    return *cache;
}

}  // namespace quorvin
