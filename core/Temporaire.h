// The one scoped guard of the process-wide settings: a mode flag (the quote
// flag, the interchange flag, the reading switch …), the creation levels, a
// table of services. It sets the variable for its own lifetime and puts the
// previous value back when it goes, by an exception as well:
//
//     Temporaire echange(modeEchange, true);
//     Temporaire niveaux(niveauxCreation, kNiveauxPermanents);
#pragma once

#include <utility>

namespace quorvin {

template <class T>
class Temporaire {
public:
    template <class V>
    Temporaire(T& variable, V&& valeur) : variable_(variable), avant_(variable) {
        variable_ = std::forward<V>(valeur);
    }
    ~Temporaire() { variable_ = std::move(avant_); }
    Temporaire(const Temporaire&) = delete;
    Temporaire& operator=(const Temporaire&) = delete;

private:
    T& variable_;
    T avant_;
};

template <class T, class V>
Temporaire(T&, V&&) -> Temporaire<T>;

}  // namespace quorvin
