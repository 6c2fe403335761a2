/*
 * Opens web addresses and finds out whether the game server can be reached. Both reachability
 * calls ask an installed probe first and otherwise ServerAnswers, which splits the address into
 * host and port, resolves the host and tries to connect. GetReachability blocks its caller, while
 * StartReachabilityCheck does the work on a detached thread and hands back a shared atomic to
 * poll. Nothing locks the installed probe, so it has to be set while no other thread reads it.
 */
#include "persistence/NativeLinks.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <thread>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "state/GameManager.h"

namespace {

NativeLinks::Probe& InstalledProbe() {
    static NativeLinks::Probe probe;
    return probe;
}

// The scheme must be given in lower case, since only the address is lowered. An address that is
// nothing but the scheme fails, because it has to be longer.
bool HasScheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool IsWebAddress(std::string_view url) { return HasScheme(url, "http://") || HasScheme(url, "https://"); }

// One non-blocking connect to one resolved address, waited for at most `ms`.
bool ConnectsWithin(const addrinfo& a, int ms) {
    const int fd = socket(a.ai_family, a.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a.ai_protocol);
    if (fd < 0) return false;
    bool open = connect(fd, a.ai_addr, a.ai_addrlen) == 0;
    // A non-blocking connect normally reports EINPROGRESS; any other error means the attempt has
    // already failed.
    if (!open && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        // The socket also becomes ready when the connect fails, so SO_ERROR has to tell the two
        // apart. A timeout returns 0 and leaves the result false.
        if (poll(&p, 1, ms) == 1) {
            int error = 0;
            socklen_t length = sizeof error;
            open = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    close(fd);
    return open;
}

}  // namespace

bool NativeLinks::OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        engine::Debug::LogWarning("links: only http and https addresses are opened");
        return false;
    }
    return engine::Application::OpenURL(url);
}

bool NativeLinks::OpenStoreUrl(std::string_view url, std::string_view url7) {
    return OpenUrl(url7.empty() ? url : url7);
}

int NativeLinks::GetReachability() {
    if (const Probe& probe = InstalledProbe()) return probe();
    return ServerAnswers(GameManager::serverBaseUrl, ConnectMilliseconds) ? ReachableWifi : NotReachable;
}

std::shared_ptr<const std::atomic<int>> NativeLinks::StartReachabilityCheck() {
    auto answer = std::make_shared<std::atomic<int>>(Pending);
    // The worker takes copies of what it reads, and the answer is shared, so
    // it may outlive whoever asked.
    const std::string base = GameManager::serverBaseUrl;
    const Probe probe = InstalledProbe();
    std::thread([answer, base, probe] {
        answer->store(probe ? probe() : ServerAnswers(base, ConnectMilliseconds) ? ReachableWifi : NotReachable);
    }).detach();
    return answer;
}

void NativeLinks::SetReachabilityProbe(Probe probe) { InstalledProbe() = std::move(probe); }

bool NativeLinks::ServerAnswers(std::string_view baseUrl, int milliseconds) {
    if (!IsWebAddress(baseUrl)) return false;
    const bool secure = HasScheme(baseUrl, "https://");
    std::string_view rest = baseUrl.substr(secure ? 8 : 7);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    std::string host(rest), port = secure ? "443" : "80";
    // A bracketed IPv6 host keeps its colons; a port follows the last colon otherwise.
    const auto close = host.rfind(']');
    const auto colon = host.rfind(':');
    // In "[::1]" the last colon (2) lies before the bracket (4), so the default port stays; in
    // "[::1]:8080" it lies behind (5) and starts the port.
    if (colon != std::string::npos && (close == std::string::npos || colon > close)) {
        port = host.substr(colon + 1);
        host.resize(colon);
    }
    // getaddrinfo takes an IPv6 address without its brackets.
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host.empty() || port.empty()) return false;

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0) return false;
    bool open = false;
    // Stops at the first address that connects; each one tried gets its own wait.
    for (const addrinfo* a = found; a && !open; a = a->ai_next) open = ConnectsWithin(*a, milliseconds);
    freeaddrinfo(found);
    return open;
}
