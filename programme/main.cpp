/*
 * Passes the arguments to Demarrer and returns its result as the process's exit code.
 */
#include "programme/Demarrage.h"

int main(int argc, char** argv) { return quorvin::Demarrer(argc, argv); }
