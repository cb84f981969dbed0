/*
 * Loads a set of rule files into the base. Each file is read into values: its objects are
 * collected and its macro instructions are checked and defined. The passes then run over all
 * collected objects and, when no error occurred, expressions are compiled. ChargerFichiers wraps
 * this in a ContexteChargement that counts errors, and in a Transaction that is validated only
 * when the count is zero. ChargerFichierDansBase loads one file and protects the preferences
 * objects before and after.
 */
#include "rules/Chargement.h"

#include "core/Base.h"
#include "core/Cp1252.h"
#include "core/EntreesSorties.h"
#include "core/Listes.h"
#include "core/Objets.h"
#include "core/SymbolesPredefinis.h"
#include "core/Temporaire.h"
#include "core/atomes.h"
#include "rules/CompilationExpressions.h"
#include "rules/EtatBase.h"
#include "rules/FenetreZUD.h"
#include "rules/FichiersProjet.h"
#include "rules/Instructions.h"
#include "rules/Macros.h"
#include "rules/Passes.h"
#include "rules/Transaction.h"

namespace quorvin {

namespace {

// The check of an instruction's arguments; true when they are right.
bool VerifierInstruction(ContexteChargement& chargement, const Instruction& instruction, Alo* valeur) {
    Alo* tete = Premier(valeur);
    const liste* arguments = Reste(valeur);
    const int32_t nombre = Longueur(arguments);
    // An instruction with no argument is refused before its arity is checked, even when any arity
    // is allowed.
    if (nombre == 0) {
        chargement.ErreurChargement("instruction sans argument", tete);
        return false;
    }
    if (instruction.arite != kAriteQuelconque && nombre != instruction.arite) {
        chargement.ErreurChargement("instruction #, mauvais nombre d'arguments (" + std::to_string(nombre) +
                                        " au lieu de " + std::to_string(instruction.arite) + ")",
                                    tete);
        return false;
    }
    int32_t i = 0;
    for (const liste* a = arguments; a != nullptr; a = a->reste, ++i) {
        // For any arity, every argument is checked against the first type; otherwise argument i is
        // checked against the i-th type. The message counts arguments from 1.
        const symbole* type = instruction.types[instruction.arite == kAriteQuelconque ? 0 : static_cast<std::size_t>(i)];
        if (EstDuType(a->premier, type)) continue;
        chargement.ErreurChargement("l'argument no " + std::to_string(i + 1) + " de # n'est pas du bon type", tete);
        return false;
    }
    return true;
}

// One file's values checked: its objects join the set, its macros are
// defined, put in place and forgotten (the local ones).
void PrendreValeurs(ContexteChargement& chargement, liste* valeurs, ObjetsDeLEnsemble& ensemble) {
    std::vector<Alo*> objets;
    std::vector<symbole*> locales;
    for (const liste* c = valeurs; c != nullptr; c = c->reste) {
        Alo* v = c->premier;
        // The checks go from the cheapest to the instruction lookup. Each value is either
        // collected as an object, defined as a macro, or reported.
        if (v == nullptr) {
            chargement.ErreurChargement("OVNI dans fichier", sym::sansArg);
        } else if (v == sym::ProjetZud) {
            chargement.ErreurChargement("##### le fichier contient ProjetZUD #####", sym::sansArg);
        } else if (v->genre() == Genre::objet) {
            objets.push_back(v);
        } else if (!EstListe(v)) {
            chargement.ErreurChargement("OVNI dans fichier", v);
        } else if (Premier(v) == sym::DefExpression) {
            // A DefExpression is reported on its second element, not on the whole value.
            chargement.ErreurChargement("n'est pas une instruction ZUD <<#>>", Second(v));
        } else if (const Instruction* instruction = InstructionDe(Premier(v)); instruction == nullptr) {
            chargement.ErreurChargement("n'est pas une instruction ZUD", v);
        } else if (VerifierInstruction(chargement, *instruction, v)) {
            symbole* nom = DefinirMacro(chargement, Reste(v), instruction->nom);
            // A macro that DefinirMacro does not define (null) is neither remembered nor
            // forgotten.
            if (nom == nullptr) continue;
            // Names from the Macro instruction are local and lose their property after this file.
            // Names from other instructions join the global macros and stay.
            if (instruction->nom == sym::Macro) locales.push_back(nom);
            else Base().macrosGlobales.push_back(nom);
        }
    }
    // Macros are replaced before the local ones are removed, so local macros act only on this
    // file's objects.
    RemplacerMacros(objets);
    for (symbole* nom : locales) OterPropriete(nom, sym::Macro);
    for (Alo* o : objets) {
        // Examples and counter-examples are dropped from each object before it joins the set.
        SupprimerPropriete(o, sym::Exemples);
        SupprimerPropriete(o, sym::ContreExemples);
    }
    ensemble.objets.insert(ensemble.objets.end(), objets.begin(), objets.end());
}

void LireFichierDeLEnsemble(ContexteChargement& chargement, std::string_view repertoire, const std::string& nom,
                            ObjetsDeLEnsemble& ensemble) {
    Base().progression = TexteLangue("ChargementDe") + " " + nom;
    // A name that NomRelatif rejects is reported as outside the project, and the file is not read.
    if (!NomRelatif(nom)) return chargement.ErreurChargement(kHorsDuProjet, Chaine(nom));
    const std::string chemin = CheminDuFichier(repertoire, *NomRelatif(nom));
    EcrireZUD("chargement du fichier " + chemin);
    // An existing path outside the directory is refused. A path that does not exist still goes to
    // LireFichier.
    if (FichierExistant(chemin) && !DansLeRepertoire(repertoire, chemin))
        return chargement.ErreurChargement(kHorsDuProjet, Chaine(nom));
    liste* valeurs = nullptr;
    try {
        valeurs = LireFichier(chemin, false);
    } catch (const erreur_gene& e) {
        // An erreur_gene from reading is reported with the path, and this file's values are
        // skipped; the other files still load.
        return chargement.ErreurLecture(e.Message(), chemin);
    }
    PrendreValeurs(chargement, valeurs, ensemble);
}

// Makes permanent the property lists of `Prefs`, of its instances and of
// theirs.
void ProtegerPreferences() {
    // Covers Prefs, its instances and their instances, two levels down; entries that are not
    // objects are skipped.
    const auto proteger = [](Alo* o) { RendrePermanent(ObjetDe(o, "ChargerFichierDansBase")); };
    // Nothing to protect when Prefs is not an object.
    if (!EstObjet(sym::Prefs)) return;
    proteger(sym::Prefs);
    for (Alo* g = get_prop(sym::Prefs, sym::instances); EstListe(g); g = Reste(g)) {
        if (!EstObjet(Premier(g))) continue;
        proteger(Premier(g));
        for (Alo* p = get_prop(Premier(g), sym::instances); EstListe(p); p = Reste(p))
            if (EstObjet(Premier(p))) proteger(Premier(p));
    }
}

}  // namespace

void ChargerEnsemble(ContexteChargement& chargement, std::string_view repertoire,
                     const std::vector<std::string>& fichiers, Alo* suffixe, const std::vector<std::string>& motifs) {
    // Both Temporaire objects are held through reading, passes and compilation, and are destroyed
    // also when an erreur_gene unwinds out.
    Temporaire permanents(niveauxCreation, kNiveauxPermanents);
    Temporaire formulesEnTexte(lectureExpressions, false);
    ObjetsDeLEnsemble ensemble;
    // Every file is read before any pass runs, so the passes see the objects of all files
    // together.
    for (const std::string& nom : FichiersDeLEnsemble(chargement, repertoire, fichiers, motifs))
        LireFichierDeLEnsemble(chargement, repertoire, nom, ensemble);
    EcrireZUD("");
    Base().progression = TexteLangue("PreparationDonnees");
    ExecuterPasses(chargement, ensemble, suffixe);
    // Compilation runs only when reading and the passes reported no error.
    if (chargement.Erreurs() == 0) CompilerExpressions(chargement, ensemble);
    if (chargement.Provenance() != Origine::demarrage) {
        EcrireZUD("---- Analyse des règles ----"_cp);
        EcrireZUD("---- Fin de l'analyse des règles ----"_cp);
    }
    Base().progression = TexteLangue("FinChargement");
}

BilanChargement ChargerFichiers(std::string_view repertoire, const std::vector<std::string>& fichiers, Alo* suffixe,
                                const std::vector<std::string>& motifs, Origine origine) {
    ContexteChargement chargement(origine);
    // The transaction is validated only when there are no errors after Conclure; otherwise it goes
    // out of scope unvalidated.
    Transaction transaction;
    try {
        ChargerEnsemble(chargement, repertoire, fichiers, suffixe, motifs);
    } catch (const erreur_gene& e) {
        // An erreur_gene stops the load. It is recorded, and Conclure and Bilan still run.
        chargement.Interrompre(e);
    }
    chargement.Conclure();
    if (chargement.Erreurs() == 0) transaction.Valider();
    return chargement.Bilan();
}

BilanChargement ChargerFichierDansBase(std::string_view chemin, Alo* suffixe, Origine origine) {
    // Called before and after the load, so the preferences present before and those the file adds
    // are both covered.
    ProtegerPreferences();
    BilanChargement bilan =
        ChargerFichiers(RepertoireDuFichier(chemin), {std::string(NomDeFichier(chemin))}, suffixe, {}, origine);
    ProtegerPreferences();
    return bilan;
}

}  // namespace quorvin
