/*
 * Sends HTTP POST requests without blocking, through one replaceable backend shared by the whole
 * process. Http::Post creates the transfer and starts it; repeated Http::Poll calls move it on
 * until the backend hands the outcome to HttpTransfer::Finish. Transfer and backend point at each
 * other without owning, so whichever goes first must break the link: a transfer's destructor
 * cancels it, and a closing curl backend finishes what it still runs.
 */
#include "engine/Http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/Application.h"

namespace engine {

namespace {

std::unique_ptr<HttpBackend>& Backend() {
    static std::unique_ptr<HttpBackend> backend;
    return backend;
}

constexpr const char* NoNetwork = "the network is not available";

// Finishes each transfer inside Start, so nothing is ever left running to poll, wait for or
// cancel.
class NullBackend final : public HttpBackend {
public:
    void Start(HttpTransfer& transfer) override { transfer.Finish(0, {}, NoNetwork); }
    void Cancel(HttpTransfer&) override {}
    void Poll() override {}
    void Wait(int) override {}
    int runningCount() const override { return 0; }
};

struct Received {
    std::string bytes;
    size_t limit = 0;
    bool tooLarge = false;
};

// Refusing a piece (returning less than it holds) ends the transfer at once,
// so a reply past its limit is never held whole.
size_t AppendReceived(char* data, size_t size, size_t count, void* target) {
    auto* received = static_cast<Received*>(target);
    const size_t n = size * count;
    // Pieces are appended only when they fit, so the subtraction cannot wrap below zero. With a
    // limit of 100 and 90 bytes held, a piece of 10 is taken and one of 11 refused.
    if (n > received->limit - received->bytes.size()) {
        received->tooLarge = true;
        return 0;
    }
    received->bytes.append(data, n);
    return n;
}

// libcurl's multi interface: every transfer is an easy handle of one multi
// handle, moved on by curl_multi_perform, which never blocks.
class CurlBackend final : public HttpBackend {
public:
    CurlBackend() {
        // If either initialisation fails, `multi_` stays null and each Start finishes its transfer
        // as failed.
        if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {
            initialised_ = true;
            multi_ = curl_multi_init();
        }
    }

    ~CurlBackend() override {
        for (auto& r : running_) {
            // Finish also clears the transfer's backend pointer, so a transfer destroyed later
            // does not call into this dead backend.
            r->transfer->Finish(0, {}, "the network was shut down");
            Release(*r);
        }
        running_.clear();
        // libcurl wants this order: easy handles removed first, then the multi handle, then the
        // global state, and that last one only if its initialisation succeeded.
        if (multi_) curl_multi_cleanup(multi_);
        if (initialised_) curl_global_cleanup();
    }

    void Start(HttpTransfer& transfer) override {
        CURL* easy = multi_ ? curl_easy_init() : nullptr;
        if (!easy) {
            transfer.Finish(0, {}, NoNetwork);
            return;
        }
        // Allocated on its own because libcurl keeps pointers to its reply buffer, error text and
        // the object itself; these must stay put while `running_` grows or erases entries.
        auto r = std::make_unique<Running>();
        r->transfer = &transfer;
        r->easy = easy;
        for (const HttpHeader& h : transfer.headers())
            r->headers = curl_slist_append(r->headers, fmt::format("{}: {}", h.name, h.value).c_str());
        // No "Expect: 100-continue" round trip before the body.
        r->headers = curl_slist_append(r->headers, "Expect:");

        curl_easy_setopt(easy, CURLOPT_URL, transfer.url().c_str());
        // Only the web's two schemes, never followed elsewhere; TLS peers are
        // verified against the system's certificates, host names included.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect is thus an ordinary reply, which Poll reports as an error such as "HTTP 302".
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, (std::string("Velmora/") + Application::version()).c_str());
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The transfer owns its body and outlives the handle (it cancels the handle when it goes).
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.requestBody().data());
        // An explicit size lets the body contain zero bytes, since libcurl does not measure it as
        // a C string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.requestBody().size()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, r->headers);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendReceived);
        r->received.limit = transfer.maxReplyBytes();
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &r->received);
        // A declared length past the limit is refused before its body comes.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxReplyBytes()));
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, r->error);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, r.get());
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            Release(*r);
            transfer.Finish(0, {}, NoNetwork);
            return;
        }
        running_.push_back(std::move(r));
    }

    void Cancel(HttpTransfer& transfer) override {
        auto it = std::find_if(running_.begin(), running_.end(), [&](const auto& r) { return r->transfer == &transfer; });
        if (it == running_.end()) return;
        // No Finish here: the transfer is being destroyed and nobody will read a result.
        Release(**it);
        running_.erase(it);
    }

    void Poll() override {
        if (!multi_ || running_.empty()) return;
        int stillRunning = 0;
        // Runs AppendReceived for whatever has arrived, on the caller's thread. Ended transfers
        // are then collected from the message queue below.
        curl_multi_perform(multi_, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Running* r = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &r);
            auto it = std::find_if(running_.begin(), running_.end(), [&](const auto& x) { return x.get() == r; });
            if (it == running_.end()) continue;
            long status = 0;
            std::string error;
            // An HTTP status is read only when the exchange itself succeeded; after other failures
            // it stays 0. The size limit is tested before the general case because a refused piece
            // would otherwise read as a plain write error.
            if (message->data.result == CURLE_OK) {
                curl_easy_getinfo(r->easy, CURLINFO_RESPONSE_CODE, &status);
                if (status < 200 || status > 299) error = fmt::format("HTTP {}", status);
            } else if (r->received.tooLarge || message->data.result == CURLE_FILESIZE_EXCEEDED) {
                error = std::string(Http::TooLargeError);
            } else {
                error = r->error[0] ? std::string(r->error) : std::string(curl_easy_strerror(message->data.result));
            }
            HttpTransfer* transfer = r->transfer;
            // Everything needed is taken out before Release and erase, which end the life of the
            // handle, the message and `r`. A failed request delivers no body, so a 404 gives
            // status 404, the text "HTTP 404" and an empty body.
            std::string received = error.empty() ? std::move(r->received.bytes) : std::string();
            Release(*r);
            running_.erase(it);
            transfer->Finish(status, std::move(received), std::move(error));
        }
    }

    void Wait(int milliseconds) override {
        if (!multi_ || running_.empty()) return;
        // Returns early when a socket has activity, but moves no transfer on; that takes a Poll
        // afterwards. With nothing running, Wait returns at once instead of sleeping.
        curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
    }

    int runningCount() const override { return static_cast<int>(running_.size()); }

private:
    struct Running {
        HttpTransfer* transfer = nullptr;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        Received received;
        char error[CURL_ERROR_SIZE] = {};
    };

    void Release(Running& r) {
        if (r.easy) {
            // The handle must leave the multi handle before its cleanup, and the header list is
            // freed last because libcurl uses it without copying. Nulling both makes a second call
            // harmless.
            curl_multi_remove_handle(multi_, r.easy);
            curl_easy_cleanup(r.easy);
            r.easy = nullptr;
        }
        curl_slist_free_all(r.headers);
        r.headers = nullptr;
    }

    bool initialised_ = false;
    CURLM* multi_ = nullptr;
    std::vector<std::unique_ptr<Running>> running_;
};

}  // namespace

HttpTransfer::HttpTransfer(std::string url, std::vector<HttpHeader> headers, std::string body, size_t maxReplyBytes)
    : url_(std::move(url)), headers_(std::move(headers)), requestBody_(std::move(body)), maxReplyBytes_(maxReplyBytes) {}

HttpTransfer::~HttpTransfer() {
    if (backend_) backend_->Cancel(*this);
}

void HttpTransfer::Finish(long status, std::string body, std::string error) {
    done_ = true;
    // The backend drops its record of a finished transfer, so the destructor has nothing left to
    // cancel.
    backend_ = nullptr;
    status_ = status;
    body_ = std::move(body);
    error_ = std::move(error);
}

std::unique_ptr<HttpTransfer> Http::Post(std::string url, std::vector<HttpHeader> headers, std::string body,
                                        size_t maxReplyBytes) {
    auto& backend = Backend();
    if (!backend) backend = MakeCurlBackend();
    auto transfer = std::make_unique<HttpTransfer>(std::move(url), std::move(headers), std::move(body), maxReplyBytes);
    // Set before Start, which may finish the transfer at once and clear this pointer. Set
    // afterwards, it would tie a finished transfer to a backend that may be replaced before the
    // transfer is destroyed.
    transfer->backend_ = backend.get();
    backend->Start(*transfer);
    return transfer;
}

void Http::Poll() {
    // Before the first Post or SetBackend there is no backend, and polling does not create one.
    if (auto& backend = Backend()) backend->Poll();
}

void Http::WaitForActivity(int milliseconds) {
    if (auto& backend = Backend()) backend->Wait(milliseconds);
}

int Http::runningCount() {
    const auto& backend = Backend();
    return backend ? backend->runningCount() : 0;
}

void Http::SetBackend(std::unique_ptr<HttpBackend> backend) {
    // The old backend ends what still runs on it (each transfer reads as failed).
    Backend() = backend ? std::move(backend) : MakeNullBackend();
}

std::unique_ptr<HttpBackend> Http::MakeCurlBackend() { return std::make_unique<CurlBackend>(); }

std::unique_ptr<HttpBackend> Http::MakeNullBackend() { return std::make_unique<NullBackend>(); }

}  // namespace engine
