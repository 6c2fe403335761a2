#pragma once

#include <string>
#include <string_view>
#include <vector>

// The pages the remote pictures lead to. A picture's link comes from the
// picture server's list, so it is opened only when it is a plain http or https
// address of a host the player allows (PrefKey::PictureLinkHosts; without that
// setting, the picture server's own host), and only through the browser
// launcher, which takes it as one argument and never through a shell.
class PictureLinks {
public:
    PictureLinks() = delete;

    // The allowed hosts, lower case.
    static std::vector<std::string> AllowedHosts();
    // The address is http or https, names an allowed host (an optional port
    // after it, no user part before it) and holds no blank, control character
    // or backslash.
    static bool IsAllowed(std::string_view url, const std::vector<std::string>& hosts);
    // Opens the address when it is allowed; false (logged) when not.
    static bool Open(std::string_view url);

    // The host of an address, lower case; empty when it has none that can be read.
    static std::string HostOf(std::string_view url);
};
