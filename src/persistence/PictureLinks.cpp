/*
 * Decides whether a picture's link may be opened and opens it if so. Open gets the host list from
 * AllowedHosts and passes it with the link to IsAllowed, which compares the link's host, as HostOf
 * reads it, with the list. Hosts are lowered on both sides, so the comparison is exact yet ignores
 * case. An address that cannot be read yields an empty host, which is refused.
 */
#include "persistence/PictureLinks.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "persistence/ServerReplies.h"
#include "state/PrefKey.h"
#include "state/ServerAddresses.h"

namespace {

constexpr size_t LongestLink = 2048;

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// What follows the scheme: "//" and the authority, up to the path, query or fragment.
std::string_view Authority(std::string_view url) {
    // Eight characters are enough to recognise either scheme, whatever its case.
    const std::string lower = Lower(url.substr(0, 8));
    size_t start = 0;
    if (lower.starts_with("https://"))
        start = 8;
    else if (lower.starts_with("http://"))
        start = 7;
    else
        return {};
    const std::string_view rest = url.substr(start);
    return rest.substr(0, rest.find_first_of("/?#"));
}

}  // namespace

std::string PictureLinks::HostOf(std::string_view url) {
    std::string_view authority = Authority(url);
    // A user part ("name@") would put a host of the server's choosing after a host the player knows.
    if (authority.find('@') != std::string_view::npos) return {};
    // The port is checked for form only, one to five digits, and then cut off: "H:8080" gives "h".
    // A bracketed IPv6 host fails here, since what follows its first colon is not a plain number.
    if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
        const std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return {};
        authority = authority.substr(0, colon);
    }
    const bool plain = !authority.empty() && std::all_of(authority.begin(), authority.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
    return plain ? Lower(authority) : std::string();
}

std::vector<std::string> PictureLinks::AllowedHosts() {
    std::vector<std::string> hosts;
    // A setting that exists but is empty does not fall back to the image server: the list is empty
    // and no link opens.
    if (!engine::PlayerPrefs::HasKey(PrefKey::PictureLinkHosts)) {
        if (std::string own = HostOf(ServerAddresses::ImageServer()); !own.empty()) hosts.push_back(std::move(own));
        return hosts;
    }
    const std::string list = engine::PlayerPrefs::GetString(PrefKey::PictureLinkHosts);
    size_t start = 0;
    while (start < list.size()) {
        // Separators in a row give empty pieces, which are skipped: in "a, b" the comma ends "a"
        // at 1, the blank at 2 adds nothing, and "b" starts at 3.
        const size_t end = std::min(list.find_first_of(", \t", start), list.size());
        if (end > start) hosts.push_back(Lower(std::string_view(list).substr(start, end - start)));
        start = end + 1;
    }
    return hosts;
}

bool PictureLinks::IsAllowed(std::string_view url, const std::vector<std::string>& hosts) {
    if (url.empty() || url.size() > LongestLink) return false;
    // The cast keeps bytes above 127 from counting as negative, and so as control characters,
    // where char is signed.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f' || c == '\\') return false;
    const std::string host = HostOf(url);
    // The whole host must match: allowing "b.c" does not allow "a.b.c".
    return !host.empty() && std::find(hosts.begin(), hosts.end(), host) != hosts.end();
}

bool PictureLinks::Open(std::string_view url) {
    if (!IsAllowed(url, AllowedHosts())) {
        engine::Debug::LogWarning(fmt::format("pictures: the link {} is not an address of an allowed host; not opened",
                                              ServerReplies::Shorten(url)));
        return false;
    }
    return engine::Application::OpenURL(url);
}
