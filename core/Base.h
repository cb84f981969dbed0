// The program's error, the messages the engine shows, and trace lines.
//
// Every error of the system is an `erreur_gene` carrying a Windows-1252
// message. The engine never talks to a window itself: it calls the
// interlocutor of the program's services (ServicesProgramme.h), which the
// program makes its dialog boxes (tests install a recording one).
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

// Who the engine shows its messages to: the program's dialog boxes, a
// tool's standard error, a test's record (ServicesProgramme.h).
class Interlocuteur {
public:
    virtual ~Interlocuteur() = default;
    // A warning box: the "attention" title and a single "ok" button.
    virtual void Avertir(std::string_view message) = 0;
    // A plain message box.
    virtual void Informer(std::string_view message) = 0;
};

// The interlocutor of runs without windows: every message is a line on the
// standard error.
class InterlocuteurErreurStandard final : public Interlocuteur {
public:
    void Avertir(std::string_view message) override;
    void Informer(std::string_view message) override;
};
extern InterlocuteurErreurStandard interlocuteurErreurStandard;

// The language text of a key, from the texts the program installed.
std::string TexteLangue(std::string_view cle);
// For runs without a language file: the key stands for its text.
std::string TexteCle(std::string_view cle);

// Where errors raised while a file is read are sent: the reader adds the
// current line and a pointer line, then raises. The reader of the notation
// sets itself here for the time of a reading (with `Temporaire`).
class CanalErreursLecture {
public:
    virtual ~CanalErreursLecture() = default;
    [[noreturn]] virtual void Signaler(std::string message) = 0;
};
inline CanalErreursLecture* canalErreursLecture = nullptr;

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
// Shows the message, then ends the program at once through the program's
// stop (ServicesProgramme.h).
[[noreturn]] void ErreurFatale(std::string_view message);
// The stop of runs without windows: what was written is flushed and the
// process exits with a failure status.
[[noreturn]] void ArretImmediat();

// Trace lines: a model such as "remp, e=# p=#" filled with printed values.
std::string FormaterTrace(std::string_view modele, const Alo* x);
std::string FormaterTrace3(std::string_view modele, const Alo* a, const Alo* b, const Alo* c);

// Where trace lines go: the trace window and its file (ServicesProgramme.h).
class SortieTrace {
public:
    virtual ~SortieTrace() = default;
    virtual void EcrireLigne(std::string_view ligne) = 0;
};

// The trace output of runs without a trace window: lines go nowhere.
class SansTrace final : public SortieTrace {
public:
    void EcrireLigne(std::string_view) override {}
};
extern SansTrace sansTrace;
// Restarts the clock whose elapsed time replaces "¤" in trace lines.
void RemettreTraceAZero();
// Writes the line when it holds "¤" (replaced by the elapsed time); else nothing.
void Tracer(std::string_view ligne);
// Trace points with values: they write nothing in this program.
inline void TracerAvec(std::string_view, const Alo*) {}

}  // namespace quorvin
