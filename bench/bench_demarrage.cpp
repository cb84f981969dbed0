// The program's start-up as a user meets it, from the process's start: to
// the end of `--check-install` (every loading step, no window), and to the
// main window shown then closed at once (`--quit-after-start`, without a
// screen). Each iteration runs the program built beside this benchmark on
// the installation data laid next to it, with a scratch home directory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A home directory of its own, so that the working directories the program
// creates stay out of the user's.
const std::string& Maison() {
    static const std::string maison = [] {
        std::string modele = (std::filesystem::temp_directory_path() / "bench_demarrage.XXXXXX").string();
        if (mkdtemp(modele.data()) == nullptr) throw std::runtime_error("mkdtemp");
        return modele;
    }();
    return maison;
}

std::vector<std::string> Environnement() {
    std::vector<std::string> variables;
    for (char** v = environ; *v != nullptr; ++v) {
        const std::string variable(*v);
        if (!variable.starts_with("HOME=") && !variable.starts_with("QT_QPA_PLATFORM=") &&
            !variable.starts_with("XDG_"))
            variables.push_back(variable);
    }
    variables.push_back("HOME=" + Maison());
    variables.push_back("XDG_RUNTIME_DIR=" + Maison());
    variables.push_back("QT_QPA_PLATFORM=offscreen");
    return variables;
}

// Runs the program to its end, its output discarded; false when it failed.
bool Executer(const char* option) {
    static std::vector<std::string> variables = Environnement();
    std::vector<char*> envp;
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string programme = QV_PROGRAMME;
    std::string argument = option;
    char* argv[] = {programme.data(), argument.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int erreur = posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int statut = 0;
    return erreur == 0 && waitpid(pid, &statut, 0) == pid && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

void Demarrage(benchmark::State& etat, const char* option) {
    for (auto _ : etat)
        if (!Executer(option)) etat.SkipWithError("the program failed");
}

BENCHMARK_CAPTURE(Demarrage, JusquALaFinDeLaVerification, "--check-install")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Demarrage, JusquALaFenetrePrincipaleMontreePuisFermee, "--quit-after-start")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
