#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class HttpBackend;

struct HttpHeader {
    std::string name;
    std::string value;
};

// One HTTP POST: in flight until the runtime's poll finds it done. Nothing
// here blocks; the owner checks isDone() once a frame. Destroying the transfer
// before it is done abandons it (the connection is closed).
class HttpTransfer {
public:
    HttpTransfer(std::string url, std::vector<HttpHeader> headers, std::string body, size_t maxReplyBytes);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    const std::string& url() const { return url_; }
    const std::vector<HttpHeader>& headers() const { return headers_; }
    const std::string& requestBody() const { return requestBody_; }
    // The most bytes the reply may have: the transfer is cut the moment it
    // passes them and fails with TooLargeError.
    size_t maxReplyBytes() const { return maxReplyBytes_; }

    bool isDone() const { return done_; }
    // Empty when a reply came with a 2xx status; otherwise what went wrong:
    // the transport's own text, TooLargeError, or "HTTP <status>" (a redirect
    // or any other status is a failure too: its body is not the reply).
    const std::string& error() const { return error_; }
    long status() const { return status_; }
    // The reply's bytes as they came.
    const std::string& body() const { return body_; }
    // The reply's bytes, taken out of the transfer (nothing is copied).
    std::string TakeBody() { return std::move(body_); }

    // Backends only: the exchange is over.
    void Finish(long status, std::string body, std::string error);

private:
    friend class Http;
    std::string url_;
    std::vector<HttpHeader> headers_;
    std::string requestBody_;
    size_t maxReplyBytes_ = 0;
    bool done_ = false;
    long status_ = 0;
    std::string body_;
    std::string error_;
    HttpBackend* backend_ = nullptr;  // while it runs
};

// Where transfers run. The default is libcurl's multi interface, which works
// headless as well as in the window; the null backend fails every transfer
// at once ("no network"), for runs that must never reach the network.
class HttpBackend {
public:
    virtual ~HttpBackend() = default;
    virtual void Start(HttpTransfer& transfer) = 0;
    // The transfer is abandoned before it finished; forget it.
    virtual void Cancel(HttpTransfer& transfer) = 0;
    // Moves every running transfer on as far as it can without waiting.
    virtual void Poll() = 0;
    // Blocks up to `milliseconds` until a running transfer has something to read or write.
    virtual void Wait(int milliseconds) = 0;
    virtual int runningCount() const = 0;
};

// The game's HTTP: posts started here are moved on by Poll, which the runtime
// calls once at the start of every frame.
class Http {
public:
    static constexpr std::string_view TooLargeError = "the reply was larger than the game takes";

    // Starts a POST of `body` to `url` (http and https only; certificates are
    // verified and redirects are not followed). A reply longer than
    // `maxReplyBytes` is never held: the transfer fails as soon as it passes them.
    static std::unique_ptr<HttpTransfer> Post(std::string url, std::vector<HttpHeader> headers, std::string body,
                                              size_t maxReplyBytes);
    static void Poll();
    // Waits for network activity of the running transfers, at most this long.
    // Never called by the game's frame: for tests and tools that must let a
    // real server answer before they step the next frame.
    static void WaitForActivity(int milliseconds);
    static int runningCount();

    // nullptr puts the null backend in place.
    static void SetBackend(std::unique_ptr<HttpBackend> backend);
    // The libcurl backend (made by Post when no backend was set).
    static std::unique_ptr<HttpBackend> MakeCurlBackend();
    static std::unique_ptr<HttpBackend> MakeNullBackend();
};

}  // namespace engine
