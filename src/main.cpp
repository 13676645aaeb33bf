/*
 * Passes the command line to RunProgram, whose result becomes the exit status.
 */
#include "run/run_program.h"

int main(int argc, char** argv) { return kaplor::RunProgram(argc, argv); }
