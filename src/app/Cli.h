#pragma once

#include <string>
#include <vector>

namespace velmora::app {

// Parses the command line and runs what it asks for: the windowed game, or
// `sim`, the headless runner. Returns the process exit status.
int RunCommandLine(int argc, char** argv);

}  // namespace velmora::app
