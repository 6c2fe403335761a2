#pragma once

#include <string>

// Where the game server and the picture server are. The preference store names
// them (PrefKey::ServerUrl, PrefKey::ImageServerUrl); a development run may put
// one address in place of both for the whole process (velmora --server URL).
// An address is a base that request paths follow directly, so it always ends
// with '/'. Empty means none is configured, and then nothing is sent.
class ServerAddresses {
public:
    static std::string GameServer();
    static std::string ImageServer();
    // Both servers at this address for the rest of the run; empty: the preferences again.
    static void SetForRun(std::string url);

    // "host/path" becomes "host/path/"; blanks around it are dropped.
    static std::string AsBase(std::string url);

    static void ResetForTests() { runAddress_.clear(); }

private:
    static inline std::string runAddress_;
};
