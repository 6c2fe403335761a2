#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Application.h"

// A copy of the game's assets in `folder` whose general texts hold these
// further string tables (XML elements), in use from now on: for tests of a
// language the game does not ship. The caller puts the assets path back.
inline void UseAssetsWithTables(const std::filesystem::path& folder, const std::string& tables) {
    std::filesystem::copy(engine::Application::assetsPath(), folder, std::filesystem::copy_options::recursive);
    std::string texts;
    {
        std::ifstream in(folder / "strings/texts.xml");
        texts.assign(std::istreambuf_iterator<char>(in), {});
    }
    texts.replace(texts.rfind("</Texts>"), 8, tables + "</Texts>");
    std::ofstream(folder / "strings/texts.xml") << texts;
    engine::Application::SetAssetsPath(folder.string());
}
