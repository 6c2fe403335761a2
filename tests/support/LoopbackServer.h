#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

// A stand-in for the game server and the picture server, on 127.0.0.1 at a
// port of its own, started and stopped by the test that owns it. It speaks the
// game's protocol: every path answers with its success word unless the test
// scripts it otherwise, and every request is decoded (headers, body prefix,
// unscrambled fields) and recorded. Paths are "game/<request path>" and
// "pictures/<list path or file name>".
class LoopbackServer {
public:
    enum class Kind {
        Answer,  // status 200 with the body
        Status,  // the status with a short body
        Reset,   // the connection is reset, no reply
        Silent,  // the request is taken and never answered
        Endless, // status 200 and a chunked body that never ends
    };
    struct Script {
        Kind kind = Kind::Answer;
        std::string body;
        int status = 200;
    };
    struct Request {
        std::string path;
        std::string contentType;
        std::string client;  // the client header
        bool prefixed = false;  // the body started with the protocol's prefix
        std::vector<std::string> fields;  // game: unscrambled and split; pictures: the plain body
    };

    // tls: HTTPS with a certificate signed by itself, which no client trusts.
    explicit LoopbackServer(bool tls = false);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string GameBase() const;
    std::string ImageBase() const;

    void Set(const std::string& path, Script script);
    void Answer(const std::string& path, std::string body) { Set(path, {Kind::Answer, std::move(body), 200}); }
    void Fail(const std::string& path, int status) { Set(path, {Kind::Status, "error", status}); }
    void Reset(const std::string& path) { Set(path, {Kind::Reset, {}, 0}); }
    void Silence(const std::string& path) { Set(path, {Kind::Silent, {}, 0}); }
    void Endless(const std::string& path) { Set(path, {Kind::Endless, {}, 200}); }
    // The next requests to `path` get these answers in turn; then its script again.
    void Queue(const std::string& path, std::vector<Script> answers);
    // A picture served as these bytes.
    void Picture(const std::string& fileName, std::string png) { Answer("pictures/" + fileName, std::move(png)); }

    size_t Count(const std::string& path) const;
    size_t Total() const;
    std::vector<Request> Requests(const std::string& path) const;

    // A base address where nothing listens: every connection is refused. Its
    // port stays this process's, so no other server comes to listen there.
    static std::string RefusedBase(const std::string& folder = "game");

    // The reply texts of the protocol.
    static std::string EntryListReply(int count, int firstId = 1000);
    // Every other airport open, or (allClosed) none.
    static std::string AirportStateReply(bool allClosed = false);
    static std::string PngOf(int width, int height);

private:
    void Handle(const std::string& path, const std::string& contentType, const std::string& client,
                const std::string& body, int remotePort, Script& reply);

    bool tls_;
    int port_ = 0;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::map<std::string, Script> scripts_;
    std::map<std::string, std::deque<Script>> queued_;
    std::vector<Request> requests_;
};

// Steps frames of no game time while the network works, until `done` holds;
// false when it still does not after `realMilliseconds` of real time. Never a
// sleep: each frame waits only until a transfer has something to do.
bool PumpUntil(const std::function<bool()>& done, int realMilliseconds = 5000);
