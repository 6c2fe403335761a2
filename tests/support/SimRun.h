#pragma once

#include <cstdint>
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

// The options of a run that prints no report: a new game of `months` months
// drawn from `seed`, against `rivals` rivals of that difficulty.
inline velmora::app::SimOptions QuietGame(int months, std::uint32_t seed, int rivals, int difficulty) {
    velmora::app::SimOptions options;
    options.months = months;
    options.seed = seed;
    options.report = velmora::app::SimReport::None;
    options.game.rivals = rivals;
    options.game.difficulty = difficulty;
    return options;
}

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
