/*
 * Sends log messages through one spdlog logger to stderr, to a hub that feeds the live captures,
 * and to a file sink when one is added. Both fixed sinks are shared statics, so the quiet setting
 * and the captures reach them directly without going through the logger. A capture registers its
 * buffers with the hub when built, and reads them back as copies.
 */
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

// What the captures of the tests collect. The logger holds this one sink from
// its start, and captures come and go inside it under its lock: the logger's
// own list of sinks never changes while another thread may be logging.
class CaptureHub final : public spdlog::sinks::base_sink<std::mutex> {
public:
    struct Captured {
        std::vector<std::string> lines;
        std::vector<std::string> problems;
    };

    // The hub keeps a bare pointer, so the capture must be removed before its memory goes.
    void Add(Captured* capture) {
        std::lock_guard<std::mutex> hold(mutex_);
        captures_.push_back(capture);
    }
    void Remove(Captured* capture) {
        std::lock_guard<std::mutex> hold(mutex_);
        captures_.erase(std::remove(captures_.begin(), captures_.end(), capture), captures_.end());
    }
    // A copy, taken while no line is being written.
    Captured Read(const Captured& capture) {
        std::lock_guard<std::mutex> hold(mutex_);
        return capture;
    }

protected:
    // base_sink calls this with mutex_ already held, so it must not lock again; Add, Remove and
    // Read wait on the same mutex.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        for (Captured* c : captures_) {
            // The payload is a view into the logger's buffer, so it is copied. It is the bare
            // message, without the time and level of the pattern.
            c->lines.emplace_back(msg.payload.begin(), msg.payload.end());
            if (msg.level >= spdlog::level::warn) c->problems.push_back(c->lines.back());
        }
    }
    void flush_() override {}

private:
    std::vector<Captured*> captures_;
};

std::shared_ptr<CaptureHub>& Hub() {
    static auto hub = std::make_shared<CaptureHub>();
    return hub;
}

std::shared_ptr<spdlog::logger> MakeLogger() {
    auto logger = std::make_shared<spdlog::logger>("velmora", spdlog::sinks_init_list{StderrSink(), Hub()});
    logger->set_pattern("[%H:%M:%S.%e] %l: %v");
    // Debug and trace messages are dropped here, before they reach a sink.
    logger->set_level(spdlog::level::info);
    return logger;
}

}  // namespace

spdlog::logger& Debug::logger() {
    static std::shared_ptr<spdlog::logger> logger = MakeLogger();
    return *logger;
}

// The message is passed as an argument, so braces in it, as in "{0}", are printed as they are.
void Debug::Log(std::string_view message) { logger().info("{}", message); }
void Debug::LogWarning(std::string_view message) { logger().warn("{}", message); }
void Debug::LogError(std::string_view message) { logger().error("{}", message); }

void Debug::AddFileSink(const std::string& path) {
    // The true truncates the file, so each opening starts an empty log.
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
    // The logger's own pattern was given only to the sinks it had at the time, so this one needs
    // its own.
    sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] %l: %v");
    logger().sinks().push_back(sink);
}

// Changes the stderr sink alone: captures and a file still receive info lines.
void Debug::SetQuiet(bool quiet) { StderrSink()->set_level(quiet ? spdlog::level::warn : spdlog::level::trace); }

struct LogCapture::Sink : CaptureHub::Captured {};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    Debug::logger();  // the hub is in place before the first capture
    Hub()->Add(sink_.get());
}

// Taken off the hub before sink_ releases the buffers it points to.
LogCapture::~LogCapture() { Hub()->Remove(sink_.get()); }

std::vector<std::string> LogCapture::lines() const { return Hub()->Read(*sink_).lines; }
std::vector<std::string> LogCapture::problems() const { return Hub()->Read(*sink_).problems; }

bool LogCapture::Contains(std::string_view text) const {
    const std::vector<std::string> all = lines();
    return std::any_of(all.begin(), all.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace engine
