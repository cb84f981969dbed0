#include "core/Base.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/Alos.h"
#include "core/Cp1252.h"

namespace quorvin {

namespace {

class InterlocuteurConsole final : public Interlocuteur {
public:
    void Avertir(std::string_view message) override { Ecrire(message); }
    void Informer(std::string_view message) override { Ecrire(message); }

private:
    static void Ecrire(std::string_view message) {
        const std::string utf8 = Cp1252VersUtf8(message);
        std::fprintf(stderr, "%s\n", utf8.c_str());
    }
};

InterlocuteurConsole interlocuteurConsole;
Interlocuteur* interlocuteur = nullptr;
CanalErreursLecture* canalLecture = nullptr;
SortieTrace* sortieTrace = nullptr;
ArretProgramme arretProgramme = nullptr;
bool affichageErreurs = false;
std::string (*texteDeCle)(std::string_view cle) = nullptr;
std::chrono::steady_clock::time_point departTrace = std::chrono::steady_clock::now();

// The text of x for a message; a failure to print it is ignored.
std::string TexteSur(const Alo* x) {
    try {
        return Texte(x);
    } catch (...) {
        return {};
    }
}

}  // namespace

Interlocuteur& InterlocuteurCourant() {
    return interlocuteur != nullptr ? *interlocuteur : interlocuteurConsole;
}

Interlocuteur* InstallerInterlocuteur(Interlocuteur* i) {
    Interlocuteur* avant = interlocuteur;
    interlocuteur = i;
    return avant;
}

std::string TexteLangue(std::string_view cle) {
    return texteDeCle != nullptr ? texteDeCle(cle) : std::string(cle);
}

void InstallerTextesLangue(std::string (*texte)(std::string_view cle)) { texteDeCle = texte; }

CanalErreursLecture* InstallerCanalErreursLecture(CanalErreursLecture* canal) {
    CanalErreursLecture* avant = canalLecture;
    canalLecture = canal;
    return avant;
}

bool AffichageErreurs() { return affichageErreurs; }

void BasculerAffichageErreurs() {
    affichageErreurs = !affichageErreurs;
    InterlocuteurCourant().Informer(affichageErreurs ? "On montre les erreurs"_cp
                                                     : "On ne montre plus les erreurs"_cp);
}

void LeverErreur(std::string message) {
    if (affichageErreurs) Avertir("ERREUR, " + message);
    throw erreur_gene(std::move(message));
}

void LeverErreurSignalee(std::string message) {
    if (canalLecture != nullptr) canalLecture->Signaler(std::move(message));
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
    message += "\rclassname=";
    if (x != nullptr) message += x->NomClasse();
    LeverErreur(std::move(message));
}

void Avertir(std::string_view message) { InterlocuteurCourant().Avertir(message); }

void ErreurFatale(std::string_view message) {
    Avertir(message);
    if (arretProgramme != nullptr) arretProgramme();
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

ArretProgramme InstallerArretProgramme(ArretProgramme arret) {
    ArretProgramme avant = arretProgramme;
    arretProgramme = arret;
    return avant;
}

std::string FormaterTrace(std::string_view modele, const Alo* x) {
    std::string r(modele);
    const std::size_t diese = r.find('#');
    if (diese == std::string::npos) return r + " : " + TexteSur(x);
    return r.replace(diese, 1, TexteSur(x));
}

std::string FormaterTrace3(std::string_view modele, const Alo* a, const Alo* b, const Alo* c) {
    return FormaterTrace(FormaterTrace(FormaterTrace(modele, a), b), c);
}

SortieTrace* InstallerSortieTrace(SortieTrace* sortie) {
    SortieTrace* avant = sortieTrace;
    sortieTrace = sortie;
    return avant;
}

void RemettreTraceAZero() { departTrace = std::chrono::steady_clock::now(); }

void Tracer(std::string_view ligne) {
    const std::string_view horloge = "¤"_cp;
    const std::size_t marque = ligne.find(horloge);
    if (marque == std::string_view::npos || sortieTrace == nullptr) return;
    using namespace std::chrono;
    const auto ecoule = duration_cast<milliseconds>(steady_clock::now() - departTrace).count();
    char temps[32];
    std::snprintf(temps, sizeof temps, "%02lld:%02lld:%02lld,%lld", static_cast<long long>(ecoule / 3600000),
                  static_cast<long long>(ecoule / 60000 % 60), static_cast<long long>(ecoule / 1000 % 60),
                  static_cast<long long>(ecoule % 1000));
    std::string texte(ligne);
    texte.replace(marque, horloge.size(), temps);
    sortieTrace->EcrireLigne(texte);
}

}  // namespace quorvin
