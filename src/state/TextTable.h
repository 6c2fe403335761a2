#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

// A string table that cannot be built: its asset is missing or not well-formed XML, the
// table element is absent, a key repeats, or the element holds something besides entries.
// The message names the asset.
class TextTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One table of an XML text asset. Every table is an element of the document; each of its
// child elements is one entry, the child's name being the key and its inner text the value.
// Only the first element of the requested name in document order is read.
class TextTable {
public:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Entries = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

    // An empty table, for LoadXml or ParseXml to fill.
    TextTable() = default;
    // Loads the table; throws TextTableError when it cannot be built.
    TextTable(std::string_view assetName, std::string_view elementName);

    static void LoadXml(TextTable& table, std::string_view assetName, std::string_view elementName);
    // The table `prefix` followed by the language index, or the English one
    // (`prefix` 0) when that language has none, so that a missing translation
    // never leaves a screen without texts; nothing when neither can be built.
    // Both are logged, the English table's absence as an error.
    static std::optional<TextTable> ForLanguage(std::string_view assetName, std::string_view prefix, int language);
    // LoadXml on the asset's text, already read; `assetName` only names it in the errors.
    static void ParseXml(TextTable& table, std::string_view assetName, std::string_view text,
                         std::string_view elementName);

    // The text of the key, or the empty string when the table has no such key: an incomplete
    // translation shows blanks rather than failing.
    const std::string& Get(std::string_view key) const;

    // Puts the arguments into a table text: each {n} with n below the number of arguments is
    // replaced by argument n; everything else, a placeholder without an argument included,
    // stays as it stands. The arguments are copied verbatim and never read as a format, so a
    // server reply or a typed name can be passed safely. There is no brace escaping.
    static std::string Insert(std::string_view text, std::initializer_list<std::string_view> args);

    Entries entries;
};
