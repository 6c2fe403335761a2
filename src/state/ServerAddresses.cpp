#include "state/ServerAddresses.h"

#include "engine/PlayerPrefs.h"
#include "state/PrefKey.h"

namespace {

std::string FromPreference(std::string_view key, const std::string& runAddress) {
    if (!runAddress.empty()) return runAddress;
    return ServerAddresses::AsBase(engine::PlayerPrefs::GetString(key));
}

}  // namespace

std::string ServerAddresses::GameServer() { return FromPreference(PrefKey::ServerUrl, runAddress_); }

std::string ServerAddresses::ImageServer() { return FromPreference(PrefKey::ImageServerUrl, runAddress_); }

void ServerAddresses::SetForRun(std::string url) { runAddress_ = AsBase(std::move(url)); }

std::string ServerAddresses::AsBase(std::string url) {
    const auto first = url.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    url = url.substr(first, url.find_last_not_of(" \t\r\n") - first + 1);
    if (url.back() != '/') url.push_back('/');
    return url;
}
