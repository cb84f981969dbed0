/*
 * Raises the program's errors, sends messages to the program's interlocutor and writes timed trace
 * lines. Every raising ends in LeverErreur, which shows the message first when the error display
 * switch is on; LeverErreurSignalee and LeverErreurAvec pass through the reader's channel when one
 * is set. Values in messages and traces are printed through TexteSur, so a failing print yields
 * empty text instead of a new error.
 */
#include "core/Base.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/Alos.h"
#include "core/Cp1252.h"
#include "core/ServicesProgramme.h"

namespace quorvin {

namespace {

bool affichageErreurs = false;
std::chrono::steady_clock::time_point departTrace = std::chrono::steady_clock::now();

// The text of x for a message; a failure to print it is ignored.
std::string TexteSur(const Alo* x) {
    try {
        return Texte(x);
    } catch (...) {
        return {};
    }
}

void EcrireErreurStandard(std::string_view message) {
    // Messages are kept in Windows-1252; standard error gets them as UTF-8.
    const std::string utf8 = Cp1252VersUtf8(message);
    std::fprintf(stderr, "%s\n", utf8.c_str());
}

}  // namespace

InterlocuteurErreurStandard interlocuteurErreurStandard;
SansTrace sansTrace;

void InterlocuteurErreurStandard::Avertir(std::string_view message) { EcrireErreurStandard(message); }
void InterlocuteurErreurStandard::Informer(std::string_view message) { EcrireErreurStandard(message); }

std::string TexteLangue(std::string_view cle) { return servicesProgramme.texteLangue(cle); }

std::string TexteCle(std::string_view cle) { return std::string(cle); }

void ServiceManquant(std::string_view nom) {
    throw erreur_gene(std::string("service manquant : ") + std::string(nom));
}

bool AffichageErreurs() { return affichageErreurs; }

void BasculerAffichageErreurs() {
    affichageErreurs = !affichageErreurs;
    servicesProgramme.interlocuteur->Informer(affichageErreurs ? "On montre les erreurs"_cp
                                                               : "On ne montre plus les erreurs"_cp);
}

void LeverErreur(std::string message) {
    if (affichageErreurs) Avertir("ERREUR, " + message);
    throw erreur_gene(std::move(message));
}

void LeverErreurSignalee(std::string message) {
    // Signaler never returns, so LeverErreur is reached here only when no file is being read.
    if (canalErreursLecture != nullptr) canalErreursLecture->Signaler(std::move(message));
    LeverErreur(std::move(message));
}

void LeverErreurAvec(std::string message, const Alo* x) {
    message += " : ";
    message += TexteSur(x);
    LeverErreurSignalee(std::move(message));
}

void ErreurMethode(std::string_view nom, const Alo* x) {
    std::string message("dans la méthode "_cp);
    message += nom;
    message += ", le paramètre n'est pas de la bonne classe\r"_cp;
    message += "le paramètre est "_cp;
    message += TexteSur(x);
    // The parts of the message are separated by carriage returns; the class name is left out for
    // null.
    message += "\rclassname=";
    if (x != nullptr) message += x->NomClasse();
    LeverErreur(std::move(message));
}

void Avertir(std::string_view message) { servicesProgramme.interlocuteur->Avertir(message); }

void ErreurFatale(std::string_view message) {
    Avertir(message);
    servicesProgramme.arret();
    // Reached only if the program's stop returns.
    ArretImmediat();  // a stop that returned
}

void ArretImmediat() {
    // std::_Exit need not flush streams, so all open output streams are flushed first.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

std::string FormaterTrace(std::string_view modele, const Alo* x) {
    std::string r(modele);
    const std::size_t diese = r.find('#');
    // Only the first "#" is filled; with none, the text is appended after " : ". Example: "remp,
    // e=# p=#" with a printing "x" gives "remp, e=x p=#".
    if (diese == std::string::npos) return r + " : " + TexteSur(x);
    return r.replace(diese, 1, TexteSur(x));
}

std::string FormaterTrace3(std::string_view modele, const Alo* a, const Alo* b, const Alo* c) {
    // Each pass fills the next remaining "#", in the order a, b, c.
    return FormaterTrace(FormaterTrace(FormaterTrace(modele, a), b), c);
}

void RemettreTraceAZero() { departTrace = std::chrono::steady_clock::now(); }

void Tracer(std::string_view ligne) {
    const std::string_view horloge = "¤"_cp;
    const std::size_t marque = ligne.find(horloge);
    if (marque == std::string_view::npos) return;
    using namespace std::chrono;
    const auto ecoule = duration_cast<milliseconds>(steady_clock::now() - departTrace).count();
    char temps[32];
    // Example: 3723456 ms elapsed gives "01:02:03,456"; milliseconds are not padded, so 5 ms ends
    // in ",5".
    std::snprintf(temps, sizeof temps, "%02lld:%02lld:%02lld,%lld", static_cast<long long>(ecoule / 3600000),
                  static_cast<long long>(ecoule / 60000 % 60), static_cast<long long>(ecoule / 1000 % 60),
                  static_cast<long long>(ecoule % 1000));
    std::string texte(ligne);
    texte.replace(marque, horloge.size(), temps);
    servicesProgramme.sortieTrace->EcrireLigne(texte);
}

}  // namespace quorvin
