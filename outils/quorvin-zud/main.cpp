/*
 * Runs the console on the standard output and error streams; its answer is the exit status.
 */
#include <cstdio>

#include "outils/quorvin-zud/ConsoleZud.h"

int main(int argc, char** argv) { return quorvin::ExecuterConsoleZud(argc, argv, stdout, stderr); }
