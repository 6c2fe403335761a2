// The string tables as the game builds them: from a text asset of the build.
#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "state/TextTable.h"

TextTable::TextTable(std::string_view assetName, std::string_view elementName) {
    LoadXml(*this, assetName, elementName);
}

void TextTable::LoadXml(TextTable& table, std::string_view assetName, std::string_view elementName) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(assetName);
    if (!asset) throw TextTableError(fmt::format("string table asset {} not found", assetName));
    ParseXml(table, assetName, asset->text(), elementName);
}

std::optional<TextTable> TextTable::ForLanguage(std::string_view assetName, std::string_view prefix, int language) {
    using engine::Debug;
    const std::string element = fmt::format("{}{}", prefix, language);
    try {
        return TextTable(assetName, element);
    } catch (const TextTableError& error) {
        if (language == 0) {
            Debug::LogError(fmt::format("string tables: {}", error.what()));
            return std::nullopt;
        }
        Debug::Log(fmt::format("string tables: {}; using the English table {}0", error.what(), prefix));
    }
    try {
        return TextTable(assetName, fmt::format("{}0", prefix));
    } catch (const TextTableError& error) {
        Debug::LogError(fmt::format("string tables: {}", error.what()));
        return std::nullopt;
    }
}
