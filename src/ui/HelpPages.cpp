#include "ui/HelpPages.h"

#include <filesystem>

#include "engine/Application.h"

namespace HelpPages {

std::string_view LanguagePart(int language) {
    switch (language) {
        case 1: return "de";
        case 4: return "ja";
        case 5: return "zh-hans";
        case 6: return "zh-hant";
        default: return DefaultPart;
    }
}

std::string PageOf(int topic) {
    return topic == Contents ? std::string(ContentsPage) : "topic_" + std::to_string(topic) + ".html";
}

std::string PagePath(int language, std::string_view page) {
    const auto path = [page](std::string_view part) {
        return std::string(Folder) + "/" + std::string(part) + "/" + std::string(page);
    };
    const std::string own = path(LanguagePart(language));
    std::error_code ec;
    // With an error code a failed lookup counts as false and does not throw, so it too ends at the
    // English page, which is returned unchecked.
    if (std::filesystem::is_regular_file(engine::Application::streamingAssetsPath() + "/" + own, ec)) return own;
    return path(DefaultPart);
}

std::string Address(int language, std::string_view page) {
    return "file://" + engine::Application::streamingAssetsPath() + "/" + PagePath(language, page);
}

}  // namespace HelpPages
