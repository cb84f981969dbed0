// The program's error, the messages the engine shows, and trace lines.
//
// Every error of the system is an `erreur_gene` carrying a Windows-1252
// message. The engine never talks to a window itself: it calls the
// `Interlocuteur` installed by the application (tests install a recording
// one), which shows messages in dialog boxes.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace quorvin {

class Alo;

class erreur_gene : public std::exception {
public:
    explicit erreur_gene(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// Who the engine shows its messages to.
class Interlocuteur {
public:
    virtual ~Interlocuteur() = default;
    // A warning box: the "attention" title and a single "ok" button.
    virtual void Avertir(std::string_view message) = 0;
    // A plain message box.
    virtual void Informer(std::string_view message) = 0;
};

// The installed interlocutor; the default one writes to the standard error.
Interlocuteur& InterlocuteurCourant();
// Installs `i` (null restores the default) and answers the previous one.
Interlocuteur* InstallerInterlocuteur(Interlocuteur* i);

// The language text of a key, from the texts the application loads; until
// they are installed, the key itself is the text.
std::string TexteLangue(std::string_view cle);
void InstallerTextesLangue(std::string (*texteDeCle)(std::string_view cle));

// Where errors raised while a file is read are sent: the reader adds the
// current line and a pointer line, then raises.
class CanalErreursLecture {
public:
    virtual ~CanalErreursLecture() = default;
    [[noreturn]] virtual void Signaler(std::string message) = 0;
};

// Installs the reader's channel for the time of a reading (null: none) and
// answers the previous one, which the reader restores afterwards.
CanalErreursLecture* InstallerCanalErreursLecture(CanalErreursLecture* canal);

// The switch that also shows every raised error in a box; off at start.
bool AffichageErreurs();
void BasculerAffichageErreurs();

[[noreturn]] void LeverErreur(std::string message);
// Goes through the reader's channel while a file is read (which adds the line
// and a pointer line), else as LeverErreur.
[[noreturn]] void LeverErreurSignalee(std::string message);
// `message` + " : " + the text of x; goes through the reader's channel while
// a file is read.
[[noreturn]] void LeverErreurAvec(std::string message, const Alo* x);
// The method error of a virtual operation applied to the wrong kind of value.
[[noreturn]] void ErreurMethode(std::string_view nom, const Alo* x);

void Avertir(std::string_view message);
// Shows the message, then ends the program at once through the installed
// stop.
[[noreturn]] void ErreurFatale(std::string_view message);
// The stop of ErreurFatale: the program installs its own (which closes the
// windows' toolkit first); by default the process exits with a failure
// status. It must not return. Null restores the default; answers the
// previous one.
using ArretProgramme = void (*)();
ArretProgramme InstallerArretProgramme(ArretProgramme arret);

// Trace lines: a model such as "remp, e=# p=#" filled with printed values.
std::string FormaterTrace(std::string_view modele, const Alo* x);
std::string FormaterTrace3(std::string_view modele, const Alo* a, const Alo* b, const Alo* c);

// Where trace lines go (the trace window and its file).
class SortieTrace {
public:
    virtual ~SortieTrace() = default;
    virtual void EcrireLigne(std::string_view ligne) = 0;
};

SortieTrace* InstallerSortieTrace(SortieTrace* sortie);
// Restarts the clock whose elapsed time replaces "¤" in trace lines.
void RemettreTraceAZero();
// Writes the line when it holds "¤" (replaced by the elapsed time); else nothing.
void Tracer(std::string_view ligne);
// Trace points with values: they write nothing in this program.
inline void TracerAvec(std::string_view, const Alo*) {}

}  // namespace quorvin
