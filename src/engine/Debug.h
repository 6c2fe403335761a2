#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace spdlog {
class logger;
}

namespace engine {

// The engine log. Texts are logged as they stand, never used as a format.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    static spdlog::logger& logger();
    // The window build also writes to a file (in the data folder).
    static void AddFileSink(const std::string& path);
    static void SetQuiet(bool quiet);  // stderr only for warnings and errors
};

// Captures the log lines written while it lives (for tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // The lines logged as warnings or errors.
    std::vector<std::string> problems() const;
    bool Contains(std::string_view text) const;

private:
    struct Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace engine
