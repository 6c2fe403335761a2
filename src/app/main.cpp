/*
 * Hands the command line to RunCommandLine and returns its exit status.
 */
#include "app/Cli.h"

int main(int argc, char** argv) { return velmora::app::RunCommandLine(argc, argv); }
