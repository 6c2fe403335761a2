#pragma once

#include <string>
#include <vector>

#include "engine/Application.h"

// Every address the game asks the browser to open is added to `opened`
// instead, and reported as opened.
inline void RecordOpenedUrls(std::vector<std::string>& opened) {
    engine::Application::SetUrlLauncher([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
}
