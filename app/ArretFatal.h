// The stop after a fatal error: at start-up when the installation is
// broken, or when a set-up step cannot go on.
#pragma once

namespace quorvin {

// The exit status of a fatal stop.
inline constexpr int kCodeArretFatal = 1;

// Flushes what the program has written, asks the window toolkit to quit and
// stops the process at once with kCodeArretFatal: no window is closed
// through its usual questions and nothing is saved. Does not return.
[[noreturn]] void ArretFatal();

// What stops the process: std::_Exit by default. A test installs one that
// throws, to see the stop without losing its own process; it must not
// return. Null restores the default; answers the previous one.
using FinDuProcessus = void (*)(int code);
FinDuProcessus InstallerFinDuProcessus(FinDuProcessus fin);

}  // namespace quorvin
