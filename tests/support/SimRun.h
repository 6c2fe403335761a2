#pragma once

#include <sstream>
#include <string>

#include "app/SimRunner.h"
#include "engine/Runtime.h"
#include "state/GameManager.h"

// What one headless run printed and returned.
struct SimRun {
    int status;
    std::string out;
    std::string err;
};

// One `velmora sim` run in a fresh process state, as the command line would start it.
inline SimRun RunSimFresh(const velmora::app::SimOptions& options, const velmora::app::SimMonthHook& hook = {}) {
    engine::Runtime::ResetForTests();
    GameManager::ResetStaticsForTests();
    std::ostringstream out, err;
    const int status = velmora::app::RunSim(options, out, err, hook);
    return {status, out.str(), err.str()};
}
