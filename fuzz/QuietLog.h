// The fuzz harnesses keep the game's log lines off the fuzzer's output.
#pragma once

#include <algorithm>
#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/Debug.h"

namespace fuzzing {

// Only the console sink goes: the sink that log captures read through stays,
// since a harness may check what a refused input logs.
inline void KeepLogOffConsole() {
    auto& sinks = engine::Debug::logger().sinks();
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(),
                               [](const spdlog::sink_ptr& sink) {
                                   return std::dynamic_pointer_cast<spdlog::sinks::stderr_sink_mt>(sink) != nullptr;
                               }),
                sinks.end());
}

}  // namespace fuzzing
