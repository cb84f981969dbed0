/*
 * Runs the console on stdout and stderr; its answer is the exit status.
 */
#include <cstdio>

#include "outils/ConsoleZud.h"

int main(int argc, char** argv) { return quorvin::ExecuterConsoleZud(argc, argv, stdout, stderr); }
