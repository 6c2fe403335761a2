#include "ui/ScreenTexts.h"

#include <fmt/format.h>

#include "engine/Debug.h"

TextTable ScreenTexts::Load(std::string_view prefix, int language) {
    for (const int candidate : {language, 0}) {
        try {
            TextTable table;
            TextTable::LoadXml(table, Asset, fmt::format("{}{}", prefix, candidate));
            return table;
        } catch (const TextTableError& error) {
            engine::Debug::Log(fmt::format("{} texts: {}", prefix, error.what()));
        }
    }
    return TextTable();
}
