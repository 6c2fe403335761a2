/*
 * Runs an HTTP or HTTPS server on a thread of its own and answers by script. The constructor gives
 * the protocol's paths their standing replies, registers one POST handler, binds a port and starts
 * listening. Each request goes through Handle, which records it and picks a reply that the handler
 * then acts out. Scripts, queued replies, the request log and the stop flag are shared by the
 * test's thread and the server's under one mutex. The destructor raises the stop flag before it
 * joins, so that held-back replies end. PumpUntil steps the engine's frames while a test waits for
 * replies.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <httplib.h>

#include <chrono>

#include "engine/Http.h"
#include "engine/Render.h"
#include "engine/Runtime.h"
#include "persistence/GameFiles.h"
#include "persistence/ServerProtocol.h"
#include "persistence/ServerReplies.h"
#include "state/GameConstants.h"

namespace {

constexpr const char* Host = "127.0.0.1";
// The longest a silent request keeps its handler; the destructor ends the wait sooner.
constexpr auto SilentLimit = std::chrono::seconds(60);

// The local port of a descriptor, or its remote one with `peer`, in host byte order. It gives -1
// when the number is no socket, has no peer or is not IPv4, so a scan may ask about numbers it
// knows nothing of.
int PortOf(int fd, bool peer) {
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    const int result = peer ? getpeername(fd, reinterpret_cast<sockaddr*>(&address), &length)
                            : getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    if (result != 0 || address.sin_family != AF_INET) return -1;
    return ntohs(address.sin_port);
}

// Resets the connection from `remotePort` at once: the connection is closed
// with no linger (which sends a reset), and the descriptor the server holds
// for it is pointed at a fresh unconnected socket, so that the server's own
// writes and close go nowhere.
void ResetNow(int serverPort, int remotePort) {
    // The connection is found by its pair of ports, past the three standard streams. Both ports
    // have to match: a client in this same process holds the mirrored pair. With the server on
    // 5000 and the client on 40000, the client's own socket has 40000 as its local port and is
    // passed over.
    for (int fd = 3; fd < 4096; ++fd) {
        if (PortOf(fd, false) != serverPort || PortOf(fd, true) != remotePort) continue;
        const int connection = dup(fd);
        const int placeholder = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (connection < 0 || placeholder < 0) return;
        const linger hard{1, 0};
        setsockopt(connection, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
        // dup2 swaps the socket behind the server's number in one step, so the number is never
        // free for another thread to be given. The connection lives on through the duplicate, and
        // closing that below is what sends the reset.
        dup2(placeholder, fd);
        close(placeholder);
        close(connection);
        return;
    }
}

// A key and a certificate signed by that key, for 127.0.0.1.
struct SelfSigned {
    EVP_PKEY* key = nullptr;
    X509* certificate = nullptr;
    SelfSigned() {
        key = EVP_EC_gen("P-256");
        certificate = X509_new();
        // X.509 versions count from zero, so 2 stands for version 3.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from now for 3600 seconds, one hour.
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Host), -1, -1, 0);
        // Issuer and subject are the same name, as the certificate vouches for itself. Signing
        // comes last because the signature covers the fields set before it.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
    }
    ~SelfSigned() {
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

}  // namespace

LoopbackServer::LoopbackServer(bool tls) : tls_(tls) {
    if (tls) {
        // The pair is freed at the end of this block; the TLS context holds its own references to
        // the key and the certificate.
        const SelfSigned pair;
        server_ = std::make_unique<httplib::SSLServer>(pair.certificate, pair.key);
    } else {
        server_ = std::make_unique<httplib::Server>();
    }
    // These are ordinary scripts: a later Set for the same path replaces them, and a path without
    // a script is answered with 404.
    Answer("game/" + std::string(ServerProtocol::AccountRequestPath), std::string(ServerProtocol::AccountOkReply));
    Answer("game/" + std::string(ServerProtocol::ChargeRequestPath), std::string(ServerProtocol::ChargeOkReply));
    Answer("game/" + std::string(ServerProtocol::EntryListPath), EntryListReply(0));
    Answer("game/" + std::string(ServerProtocol::JoinPath), std::string(ServerProtocol::JoinOk));
    Answer("game/" + std::string(ServerProtocol::AirportStatePath), AirportStateReply());
    Answer("game/" + std::string(ServerProtocol::AcquirePath), std::string(ServerProtocol::AcquireOk));
    Answer("game/" + std::string(ServerProtocol::MenuPath), "OK");
    Answer("game/" + std::string(ServerProtocol::SlotPath), "OK");
    Answer("game/" + std::string(ServerProtocol::ShopCheckPath), std::string(ServerProtocol::ShopCheckOk));
    Answer("game/" + std::string(ServerProtocol::ShopRegisterPath), std::string(ServerProtocol::ShopRegisterOk));
    Answer("game/" + std::string(ServerProtocol::ShopReceiptPath), std::string(ServerProtocol::OkReply));
    Answer("game/" + std::string(ServerProtocol::ShopAccountPath), std::string(ServerProtocol::OkReply));
    Answer("pictures/" + std::string(ServerProtocol::ImageListPath),
           "0`0`" + std::string(ServerProtocol::ImageListOk));

    // The outer group leaves out the leading slash, so a request for "/game/x" is looked up,
    // recorded and counted as "game/x".
    server_->Post(R"(/((game|pictures)/.+))", [this](const httplib::Request& req, httplib::Response& res) {
        Script reply;
        Handle(req.matches[1], req.get_header_value(std::string(ServerProtocol::ContentTypeHeader)),
               req.get_header_value(std::string(ServerProtocol::ClientHeader)), req.body, req.remote_port, reply);
        switch (reply.kind) {
            case Kind::Answer:
            case Kind::Status:
                res.status = reply.status;
                res.set_content(reply.body, "text/plain");
                break;
            case Kind::Reset:
                ResetNow(port_, req.remote_port);
                break;
            case Kind::Endless:
                // Pieces until the client hangs up or the server stops.
                res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                    {
                        std::lock_guard lock(mutex_);
                        if (stopping_) return false;
                    }
                    // The piece is written outside the lock, since a slow client can block the
                    // write while other requests and the destructor need the mutex.
                    const std::string piece(64 * 1024, '7');
                    return sink.write(piece.data(), piece.size());
                });
                break;
            case Kind::Silent: {
                std::unique_lock lock(mutex_);
                // Waiting releases the mutex, so other requests are still served. The condition
                // also covers a stop raised before the wait began.
                released_.wait_for(lock, SilentLimit, [this] { return stopping_; });
                res.status = 503;
                break;
            }
        }
    });
    // One request a connection: nothing is left waiting in a kept-alive read when the server stops.
    server_->set_keep_alive_max_count(1);
    port_ = server_->bind_to_any_port(Host);
    if (port_ <= 0) return;  // no port: every request of the test fails to connect
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A server stopped before it runs would go on listening: it is ready first.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running() && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Changed under the mutex, so that a silent handler cannot read the old flag and then miss
        // the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

// The request is recorded whatever its outcome. A missing client header or body prefix gives 400
// and uses up no queued answer; otherwise the next queued answer goes first, then the standing
// script, then 404. The reply is copied out, so the caller acts on it without the lock.
void LoopbackServer::Handle(const std::string& path, const std::string& contentType, const std::string& client,
                            const std::string& body, int, Script& reply) {
    Request request;
    request.path = path;
    request.contentType = contentType;
    request.client = client;
    const std::string_view prefix = ServerProtocol::BodyPrefix;
    request.prefixed = body.compare(0, prefix.size(), prefix) == 0;
    const std::string rest = request.prefixed ? body.substr(prefix.size()) : body;
    if (path.rfind("game/", 0) == 0) {
        const std::string text = GameFiles::DecodeText(rest);
        // Each field becomes a string of its own, as a view into `text` would not outlive this
        // block.
        for (std::string_view field : ServerReplies::Split(text)) request.fields.emplace_back(field);
    } else {
        request.fields.push_back(rest);
    }
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    const auto it = scripts_.find(path);
    auto& queued = queued_[path];
    if (client.empty() || !request.prefixed) {
        reply = {Kind::Status, "bad request", 400};
    } else if (!queued.empty()) {
        reply = queued.front();
        queued.pop_front();
    } else if (it == scripts_.end()) {
        reply = {Kind::Status, "not found", 404};
    } else {
        reply = it->second;
    }
}

// Answers join the end of those still waiting, and each serves one request: with two queued, the
// third request gets the standing script.
void LoopbackServer::Queue(const std::string& path, std::vector<Script> answers) {
    std::lock_guard lock(mutex_);
    for (Script& s : answers) queued_[path].push_back(std::move(s));
}

std::string LoopbackServer::GameBase() const {
    return std::string(tls_ ? "https" : "http") + "://" + Host + ":" + std::to_string(port_) + "/game/";
}

std::string LoopbackServer::ImageBase() const {
    return std::string(tls_ ? "https" : "http") + "://" + Host + ":" + std::to_string(port_) + "/pictures/";
}

// Replaces the standing script only; answers still queued for the path come before it.
void LoopbackServer::Set(const std::string& path, Script script) {
    std::lock_guard lock(mutex_);
    scripts_[path] = std::move(script);
}

// Requests answered with 400 or 404 count too.
size_t LoopbackServer::Count(const std::string& path) const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const Request& r : requests_) n += r.path == path ? 1 : 0;
    return n;
}

size_t LoopbackServer::Total() const {
    std::lock_guard lock(mutex_);
    return requests_.size();
}

// Copies in order of arrival, which the caller can read while the server goes on recording.
std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    std::vector<Request> found;
    for (const Request& r : requests_)
        if (r.path == path) found.push_back(r);
    return found;
}

std::string LoopbackServer::RefusedBase(const std::string& folder) {
    // A port the kernel gave this process and that stays bound, never
    // listening, until the process ends: a connection to it is refused, and no
    // server of another test running at the same time can be given it.
    static const int port = [] {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is left at zero, so the kernel picks a free one, which PortOf then reads back.
        if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) return 0;
        return PortOf(fd, false);
    }();
    return std::string("http://") + Host + ":" + std::to_string(port) + "/" + folder + "/";
}

// Four fields an entry between the count and the success word: for two entries from 1000, the
// fields are 2, then 1000, 2, 0, 0, then 1001, 3, 1, 3. The second field of an entry runs from 2
// to 10 and starts over.
std::string LoopbackServer::EntryListReply(int count, int firstId) {
    const std::string sep(GameConstants::NetSeparator);
    std::string reply = std::to_string(count);
    for (int k = 0; k < count; ++k)
        reply += sep + std::to_string(firstId + k) + sep + std::to_string(k % 9 + 2) + sep + std::to_string(k) + sep +
                 std::to_string(k * 3);
    return reply + sep + std::string(ServerProtocol::EntryListOk);
}

// Five fields for each airport slot after a leading 0. Slot 3 gives 1, 100.5, 50.25, 2, 3, and its
// first field becomes 0 with `allClosed`.
std::string LoopbackServer::AirportStateReply(bool allClosed) {
    const std::string sep(GameConstants::NetSeparator);
    std::string reply = "0";
    for (int a = 0; a < GameConstants::AirportSlots; ++a)
        reply += sep + std::to_string(allClosed ? 0 : a % 2) + sep + "100.5" + sep + "50.25" + sep + "2" + sep + std::to_string(a);
    return reply + sep + std::string(ServerProtocol::AirportStateOk);
}

// Odd columns have more red than even ones, so a picture two or more pixels wide is not one flat
// colour.
std::string LoopbackServer::PngOf(int width, int height) {
    engine::Texture2D picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.SetPixel(x, y, {x % 2 ? 1.0f : 0.2f, 0.5f, 0.8f, 1});
    return picture.EncodePng();
}

// The condition is asked before the clock, so one that already holds succeeds even with a limit of
// zero, and one met by the last frame still counts.
bool PumpUntil(const std::function<bool()>& done, int realMilliseconds) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMilliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        engine::Http::WaitForActivity(10);
        engine::Runtime::Step(0.0);
    }
    return true;
}
