// The tables through which a lower layer calls an upper one.
//
// Design note
// -----------
// The layers are built lowest first and a lower one never includes an upper
// one; yet the object core orders, purges and reads expressions, node
// creation runs the algebra's checks, the algebra runs the knowledge base's
// methods, and every layer shows its messages through the program. Each
// upper layer therefore fills one table of the services that the layers
// below it call. The table is declared by the layer that calls it:
//
//     table                 declared in                      filled by
//     ServicesProgramme     core/ServicesProgramme.h         the program (or a tool, a test)
//     ServicesExpressions   core/ServicesExpressions.h       the expression layer
//     ServicesAlgebre       expressions/ServicesAlgebre.h    the algebra
//     ServicesRegles        algebra/ServicesRegles.h         the rule system
//
// Each table is one process-wide variable, filled by the engine's set-up
// (moteur/PreparationMoteur.h), which ends by checking that no service of
// any table is missing. A service that nobody installed raises
// "service manquant : <table>.<service>" when it is called. A service with a
// sound behaviour of its own when nothing is installed (the interlocutor
// that writes to the standard error) names that default in its table. Tests
// install a table, or one service of it, for a scope with `Temporaire`
// (core/Temporaire.h).
//
// A table lists its services once as members, and once more in `Tous()`
// for the check; `ServicesManquants` refuses at compile time a table whose
// `Tous()` forgets a member.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace quorvin {

// Raises erreur_gene "service manquant : " + nom.
[[noreturn]] void ServiceManquant(std::string_view nom);

template <class Signature>
class Service;

// A service that is a function.
template <class R, class... A>
class Service<R(A...)> {
public:
    using Fonction = R (*)(A...);

    constexpr explicit Service(std::string_view nom, Fonction parDefaut = nullptr)
        : nom_(nom), fonction_(parDefaut) {}
    Service& operator=(Fonction fonction) {
        fonction_ = fonction;
        return *this;
    }

    R operator()(A... arguments) const {
        if (fonction_ == nullptr) ServiceManquant(nom_);
        return fonction_(std::forward<A>(arguments)...);
    }
    bool Installe() const { return fonction_ != nullptr; }
    std::string_view Nom() const { return nom_; }

private:
    std::string_view nom_;
    Fonction fonction_;
};

// A service that is an object (an interlocutor, an output).
template <class T>
class ServiceObjet {
public:
    constexpr explicit ServiceObjet(std::string_view nom, T* parDefaut = nullptr) : nom_(nom), objet_(parDefaut) {}
    ServiceObjet& operator=(T* objet) {
        objet_ = objet;
        return *this;
    }

    T& operator*() const {
        if (objet_ == nullptr) ServiceManquant(nom_);
        return *objet_;
    }
    T* operator->() const { return &**this; }
    bool Installe() const { return objet_ != nullptr; }
    std::string_view Nom() const { return nom_; }

private:
    std::string_view nom_;
    T* objet_;
};

// The names of the services of `table` that nobody installed.
template <class Table>
std::vector<std::string> ServicesManquants(const Table& table) {
    using Tous = decltype(table.Tous());
    static_assert(sizeof(Table) == std::tuple_size_v<Tous> * sizeof(Service<void()>),
                  "Tous() must list every service of the table");
    std::vector<std::string> manquants;
    const auto noter = [&](const auto& service) {
        if (!service.Installe()) manquants.emplace_back(service.Nom());
    };
    std::apply([&](const auto&... services) { (noter(services), ...); }, table.Tous());
    return manquants;
}

}  // namespace quorvin
