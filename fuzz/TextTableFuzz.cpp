// libFuzzer target for the string-table reader: any text either builds a
// table or is refused with a TextTableError that names the asset; a table
// built holds only named entries, and putting no arguments into one of its
// texts leaves the text as it stands.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "state/TextTable.h"

namespace {

// The tables the game reads at start; the input's size picks one, so that
// every mutation may land on another.
constexpr std::string_view Elements[] = {"Messages0", "NewsKinds0", "Events0", "MessagePopup0", "Country0", "Airport0"};
constexpr std::string_view Asset = "strings/fuzz";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view element = Elements[size % std::size(Elements)];
    TextTable table;
    try {
        TextTable::ParseXml(table, Asset, text, element);
    } catch (const TextTableError& error) {
        if (std::string_view(error.what()).find(Asset) == std::string_view::npos) std::abort();
        return 0;
    }
    for (const auto& [key, value] : table.entries) {
        if (key.empty() || &table.Get(key) != &value) std::abort();
        if (TextTable::Insert(value, {}) != value) std::abort();
        TextTable::Insert(value, {"a", "", "{0}"});
    }
    return 0;
}
