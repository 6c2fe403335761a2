#pragma once

#include <cstdint>
#include <string>

// One picture the picture server publishes, with its two texts. The file name
// is a safe base name (ServerReplies::IsSafeImageName): the last part of the
// picture's address and the name of its cached file.
struct RemoteImageEntry {
    int32_t id = 0;
    bool flag = false;  // list 0 only: the list gave an integer above 0
    std::string fileName;
    std::string textA;
    std::string textB;

    friend bool operator==(const RemoteImageEntry&, const RemoteImageEntry&) = default;
};
