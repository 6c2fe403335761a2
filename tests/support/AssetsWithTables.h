#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/Application.h"

// A string-table asset's text with only its English tables (and those of no
// language): every block of lines from "  <Name1>" to "  </Name1>", for each
// language 1 to 7, is left out.
inline std::string EnglishTablesOnly(const std::string& xml) {
    std::istringstream in(xml);
    std::string out, line;
    bool skipping = false;
    const auto translated = [](const std::string& tag) {
        return tag.size() > 4 && tag.back() == '>' && tag[tag.size() - 2] >= '1' && tag[tag.size() - 2] <= '7' &&
               tag.find(' ') == std::string::npos;
    };
    while (std::getline(in, line)) {
        if (!skipping && line.rfind("  <", 0) == 0 && line[3] != '/' && line[3] != '!' && translated(line.substr(2)))
            skipping = true;
        if (!skipping) out += line + "\n";
        if (skipping && line.rfind("  </", 0) == 0 && translated(line.substr(2))) skipping = false;
    }
    return out;
}

// A copy of the game's assets in `folder` whose string tables are the English
// ones only, and whose general texts hold these further string tables (XML
// elements), in use from now on: for tests of a language's tables written by
// the test. The caller puts the assets path back.
inline void UseAssetsWithTables(const std::filesystem::path& folder, const std::string& tables) {
    std::filesystem::copy(engine::Application::assetsPath(), folder, std::filesystem::copy_options::recursive);
    std::string texts;
    {
        std::ifstream in(folder / "strings/texts.xml");
        texts.assign(std::istreambuf_iterator<char>(in), {});
    }
    texts = EnglishTablesOnly(texts);
    texts.replace(texts.rfind("</Texts>"), 8, tables + "</Texts>");
    std::ofstream(folder / "strings/texts.xml") << texts;
    for (const char* asset : {"strings/places.xml", "strings/fleet.xml"}) {
        std::ifstream in(folder / asset);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        in.close();
        std::ofstream(folder / asset) << EnglishTablesOnly(text);
    }
    engine::Application::SetAssetsPath(folder.string());
}
