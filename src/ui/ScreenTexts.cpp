#include "ui/ScreenTexts.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "state/NumberFormat.h"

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

std::string ScreenTexts::Counted(const TextTable& table, int64_t count, std::string_view key) {
    const std::string& one = count == 1 ? table.Get(fmt::format("{}_one", key)) : std::string();
    return NumberFormat::FormatLong(count) + (one.empty() ? table.Get(key) : one);
}
