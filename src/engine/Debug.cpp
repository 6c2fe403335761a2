#include "engine/Debug.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

std::shared_ptr<spdlog::sinks::stderr_sink_mt>& StderrSink() {
    static auto sink = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    return sink;
}

std::shared_ptr<spdlog::logger> MakeLogger() {
    auto logger = std::make_shared<spdlog::logger>("velmora", StderrSink());
    logger->set_pattern("[%H:%M:%S.%e] %l: %v");
    logger->set_level(spdlog::level::info);
    return logger;
}

}  // namespace

spdlog::logger& Debug::logger() {
    static std::shared_ptr<spdlog::logger> logger = MakeLogger();
    return *logger;
}

void Debug::Log(std::string_view message) { logger().info("{}", message); }
void Debug::LogWarning(std::string_view message) { logger().warn("{}", message); }
void Debug::LogError(std::string_view message) { logger().error("{}", message); }

void Debug::AddFileSink(const std::string& path) {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
    sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] %l: %v");
    logger().sinks().push_back(sink);
}

void Debug::SetQuiet(bool quiet) { StderrSink()->set_level(quiet ? spdlog::level::warn : spdlog::level::trace); }

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    std::vector<std::string> problems;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines.emplace_back(msg.payload.begin(), msg.payload.end());
        if (msg.level >= spdlog::level::warn) problems.push_back(lines.back());
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { Debug::logger().sinks().push_back(sink_); }

LogCapture::~LogCapture() {
    auto& sinks = Debug::logger().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::vector<std::string> LogCapture::lines() const { return sink_->lines; }
std::vector<std::string> LogCapture::problems() const { return sink_->problems; }

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(sink_->lines.begin(), sink_->lines.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace engine
