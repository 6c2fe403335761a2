/*
 * Answers whether a path is on one shared list by searching it in order; the list is empty, so
 * every path gives false.
 */
#include "ui/ScreenPaths.h"

#include <algorithm>

namespace ScreenPaths {

const std::vector<std::string_view>& NotBuiltYet() {
    static const std::vector<std::string_view> paths{};
    return paths;
}

bool IsNotBuiltYet(std::string_view path) {
    const auto& paths = NotBuiltYet();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

}  // namespace ScreenPaths
