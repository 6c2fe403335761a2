// The string tables as the game builds them: from a text asset of the build.
#include <fmt/format.h>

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
