/*
 * Hands the command line to StartProgram and returns its result as the process's exit code.
 */
#include "program.h"

int main(int argc, char* argv[]) { return velmora::StartProgram(argc, argv); }
