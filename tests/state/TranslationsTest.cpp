// Every string table of every language against the English one: the same
// keys, and in each text the same placeholders ({0}, {1}, {:.2f} ...), so
// that no screen of any language shows a blank or loses a figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/Application.h"

namespace {

// Every language the picker offers besides English.
constexpr int Languages = 8;

using Table = std::map<std::string, std::string>;

// The placeholders of a text, sorted: a translation may put them in another order.
// A placeholder is a brace pair with no brace inside; scanned by hand, since std::regex
// draws a false uninitialised warning from GCC in the sanitized build.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    std::size_t open = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{') {
            open = i;
        } else if (text[i] == '}' && open != std::string::npos) {
            found.push_back(text.substr(open, i - open + 1));
            open = std::string::npos;
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += item + " ";
    return out;
}

// Every table of the asset by element name (the first of a name, as the game reads it).
std::map<std::string, Table> Tables(const std::filesystem::path& file) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_file(file.c_str())) << file;
    std::map<std::string, Table> tables;
    for (pugi::xml_node element : document.document_element().children()) {
        if (element.type() != pugi::node_element || tables.count(element.name())) continue;
        Table& table = tables[element.name()];
        for (pugi::xml_node entry : element.children()) table.emplace(entry.name(), entry.child_value());
    }
    return tables;
}

TEST(TranslationsTest, EveryLanguageHasEveryEnglishKeyWithItsPlaceholders) {
    const std::filesystem::path strings = std::filesystem::path(engine::Application::assetsPath()) / "strings";
    int englishTables = 0;
    for (const auto& file : std::filesystem::directory_iterator(strings)) {
        if (file.path().extension() != ".xml") continue;
        const auto tables = Tables(file.path());
        for (const auto& [name, english] : tables) {
            // The English tables end in 0; a table without a digit is the same in every language.
            if (name.empty() || name.back() != '0') continue;
            ++englishTables;
            const std::string prefix = name.substr(0, name.size() - 1);
            for (int language = 1; language < Languages; ++language) {
                const std::string element = prefix + std::to_string(language);
                SCOPED_TRACE(file.path().filename().string() + " " + element);
                const auto found = tables.find(element);
                if (found == tables.end()) {
                    ADD_FAILURE() << "no table";
                    continue;
                }
                const Table& translated = found->second;
                for (const auto& [key, text] : english) {
                    const auto entry = translated.find(key);
                    if (entry == translated.end()) {
                        ADD_FAILURE() << "no " << key << " (\"" << text << "\")";
                        continue;
                    }
                    EXPECT_EQ(Joined(Placeholders(entry->second)), Joined(Placeholders(text)))
                        << key << ": \"" << entry->second << "\" for \"" << text << "\"";
                    if (!text.empty()) {
                        EXPECT_FALSE(entry->second.empty()) << key << " is empty";
                    }
                }
                for (const auto& [key, text] : translated)
                    EXPECT_TRUE(english.count(key)) << key << " is not an English key (\"" << text << "\")";
            }
        }
    }
    EXPECT_GT(englishTables, 0) << "no string tables in " << strings;
}

}  // namespace
