// libFuzzer target for the transport: whatever bytes a server answers a POST
// with (a status line, headers, chunks, or none of it), the game's HTTP ends
// the transfer in time and either fails it, holding nothing, or hands over a
// 2xx reply within the transfer's cap. The bytes come from a loopback socket,
// so that libcurl reads them as it reads a real server.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/Http.h"

namespace {

// Small, so that the fuzzer reaches it.
constexpr size_t Cap = 4096;

void Check(bool holds) {
    if (!holds) std::abort();
}

int Listen(int& port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (s < 0 || bind(s, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(s, 4) != 0 ||
        getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        std::abort();
    port = ntohs(address.sin_port);
    // A transfer that never connects must not hold the server thread.
    timeval wait{2, 0};
    setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    return s;
}

// Takes the request (up to its blank line and the short body after it), then
// answers with the bytes and closes the connection.
void Answer(int listener, const std::string& reply) {
    const int c = accept(listener, nullptr, nullptr);
    if (c < 0) return;
    timeval wait{0, 200'000};
    setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string request;
    char buffer[2048];
    while (request.find("\r\n\r\nping") == std::string::npos) {
        const ssize_t n = recv(c, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    for (size_t sent = 0; sent < reply.size();) {
        const ssize_t n = send(c, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;  // the game hung up: past its cap, or done with a reply it refused
        sent += static_cast<size_t>(n);
    }
    close(c);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int port = 0;
    static const int listener = Listen(port);
    const std::string reply(reinterpret_cast<const char*>(data), size);
    std::thread server(Answer, listener, reply);
    auto transfer = engine::Http::Post("http://127.0.0.1:" + std::to_string(port) + "/game", {}, "ping", Cap);
    // The server closes the connection after its bytes: the transfer ends then, whatever they were.
    for (int i = 0; i < 500 && !transfer->isDone(); ++i) {
        engine::Http::WaitForActivity(10);
        engine::Http::Poll();
    }
    Check(transfer->isDone());
    server.join();
    if (transfer->error().empty()) {
        Check(transfer->status() >= 200 && transfer->status() <= 299);
        Check(transfer->body().size() <= Cap);
    } else {
        Check(transfer->body().empty());
    }
    return 0;
}
