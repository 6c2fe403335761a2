#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Links out of the game and whether the internet is there. Addresses open in
// the user's browser (xdg-open, started with the address as its one argument,
// never through a shell); only http and https addresses are opened.
class NativeLinks {
public:
    NativeLinks() = delete;

    // Reachability as the shop reads it: not reachable, or reachable. A
    // desktop cannot tell Wi-Fi from mobile data, so MobileData never comes.
    static constexpr int NotReachable = 0;
    static constexpr int ReachableWifi = 1;
    static constexpr int MobileData = 2;
    // How long the check waits for the server to take the connection.
    static constexpr int ConnectMilliseconds = 300;

    // False when the address is not http(s) or the browser could not be started.
    static bool OpenUrl(std::string_view url);
    // The second address when there is one, else the first.
    static bool OpenStoreUrl(std::string_view url, std::string_view url7);

    // ReachableWifi when the configured game server takes a connection within
    // ConnectMilliseconds, else NotReachable (also with no server configured).
    // It waits for the network: never call it on the main thread.
    static int GetReachability();
    // The same check on a worker thread, for the main thread: the answer reads
    // Pending until the worker has it (a frame polls it).
    static constexpr int Pending = -1;
    static std::shared_ptr<const std::atomic<int>> StartReachabilityCheck();
    // What GetReachability asks instead (tests); an empty function: the server again.
    using Probe = std::function<int()>;
    static void SetReachabilityProbe(Probe probe);

    // Whether a TCP connection to the host and port of the address opens within
    // the time; "http://h/x" is port 80, "https://h/x" 443, "http://h:8080/" 8080.
    static bool ServerAnswers(std::string_view baseUrl, int milliseconds);
};
