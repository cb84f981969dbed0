/*
 * Entry point: LancerCalcul's answer is the exit status.
 */
#include "outils/quorvin-calcul/Calcul.h"

int main(int argc, char** argv) { return quorvin::LancerCalcul(argc, argv); }
