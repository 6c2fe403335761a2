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

    // The closing "digest: ..." line of the output, empty when there is none.
    std::string digest() const {
        const std::size_t at = out.rfind("digest: ");
        return at == std::string::npos ? std::string() : out.substr(at);
    }
};

// One `velmora sim` run on the process state as the last run left it.
inline SimRun RunSimHere(const velmora::app::SimOptions& options, const velmora::app::SimMonthHook& hook = {}) {
    std::ostringstream out, err;
    const int status = velmora::app::RunSim(options, out, err, hook);
    return {status, out.str(), err.str()};
}

// One `velmora sim` run in a fresh process state, as the command line would start it.
inline SimRun RunSimFresh(const velmora::app::SimOptions& options, const velmora::app::SimMonthHook& hook = {}) {
    engine::Runtime::ResetForTests();
    GameManager::ResetStaticsForTests();
    return RunSimHere(options, hook);
}
