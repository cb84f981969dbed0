// The reading entry points, the expression switch and the interchange flag.
#include "core/EntreesSorties.h"
#include "core/FichiersOctets.h"
#include "core/LecteurNotation.h"
#include "core/Listes.h"
#include "core/ServicesExpressions.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/atomes.h"

namespace quorvin {

namespace {

// Shows the message as a warning when montrer is set, then throws it.
[[noreturn]] void Relever(const std::string& message, bool montrer) {
    if (montrer) Avertir(message);
    throw erreur_gene(message);
}

// The content of a file, or the full message of why it cannot be read.
std::string ContenuFichier(std::string_view fichier, bool montrer) {
    std::string contenu;
    switch (LireOctetsFichier(fichier, contenu)) {
        case LectureOctets::lue: return contenu;
        case LectureOctets::absent:
            // Relever does not return, so this case does not fall into the next one.
            Relever("Erreur : \r" + TexteLangue("fichier_existe_pas") + " : " + std::string(fichier), montrer);
        case LectureOctets::illisible:
            Relever("Erreur : \r" + TexteLangue("fichier_pas_ouvert") + " : " + std::string(fichier), montrer);
    }
    return contenu;
}

}  // namespace

Alo* ValeurExpressionLue(const std::string& texte) {
    // When expression reading is off, the text is kept unparsed as a two-element list headed by
    // sym::DefExpression.
    if (!lectureExpressions) return Liste2(sym::DefExpression, Chaine(texte));
    // The interchange flag is on only while the formula is read. Temporaire restores it when the
    // function returns or throws.
    Temporaire echange(modeEchange, true);
    return servicesExpressions.lireFormule(texte);
}

// Only the first value of the string is read; any text after it is ignored. A blank string answers
// null.
Alo* LireTexte(std::string_view texte) {
    LecteurNotation lecteur(texte);
    try {
        Alo* valeur = nullptr;
        lecteur.LireValeur(valeur);
        return valeur;
    } catch (const erreur_gene& e) {
        // The error is rethrown with the full message: header, line and context.
        throw erreur_gene(lecteur.MessageComplet(e));
    }
}

Alo* LirePremiereValeur(std::string_view fichier, bool montrer) {
    const std::string contenu = ContenuFichier(fichier, montrer);
    LecteurNotation lecteur(contenu, std::string(fichier));
    Alo* valeur = nullptr;
    try {
        lecteur.LireValeur(valeur);
    } catch (const erreur_gene& e) {
        // Fermer clears the source name before MessageComplet runs, so this message uses the plain
        // "Erreur : " header.
        lecteur.Fermer();
        Relever(lecteur.MessageComplet(e), montrer);
    }
    lecteur.Fermer();
    return valeur;
}

liste* LireFichier(std::string_view fichier, bool montrer) {
    return LireContenu(ContenuFichier(fichier, montrer), fichier, montrer);
}

// Reads every value up to the end of the source, in order, into one list.
liste* LireContenu(std::string_view contenu, std::string_view nom, bool montrer) {
    LecteurNotation lecteur(contenu, std::string(nom));
    ConstructeurListe valeurs;
    try {
        Alo* valeur = nullptr;
        while (lecteur.LireValeur(valeur)) valeurs.Ajouter(valeur);
    } catch (const erreur_gene& e) {
        // The message is built before Fermer, so its header still names the source and its line.
        const std::string message = lecteur.MessageComplet(e);
        liste* lues = valeurs.Resultat();
        // The values already read are released before the error is thrown again.
        Liberer(lues);
        lecteur.Fermer();
        Relever(message, montrer);
    }
    lecteur.Fermer();
    return valeurs.Resultat();
}

}  // namespace quorvin
