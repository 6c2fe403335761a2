#include "state/TextTable.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace {

const char* NodeKind(pugi::xml_node_type type) {
    switch (type) {
        case pugi::node_pcdata:
            return "text";
        case pugi::node_cdata:
            return "CDATA section";
        case pugi::node_comment:
            return "comment";
        case pugi::node_pi:
            return "processing instruction";
        default:
            return "non-element node";
    }
}

// The concatenated text of every text and CDATA node below the node, in document order.
// The parser takes elements nested to any depth, so the walk keeps no stack of its own.
void AppendInnerText(pugi::xml_node node, std::string& out) {
    struct Walker : pugi::xml_tree_walker {
        std::string& out;
        explicit Walker(std::string& o) : out(o) {}
        bool for_each(pugi::xml_node& n) override {
            if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) out += n.value();
            return true;
        }
    } walker(out);
    node.traverse(walker);
}

int LineOf(std::string_view text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

}  // namespace

void TextTable::ParseXml(TextTable& table, std::string_view assetName, std::string_view text,
                         std::string_view elementName) {
    // Comments and processing instructions are kept so that one inside a table element is
    // refused like any other node that is not an entry.
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi, pugi::encoding_utf8);
    if (!parsed)
        throw TextTableError(fmt::format("string table asset {} is not well-formed XML: {} (line {})", assetName,
                                         parsed.description(), LineOf(text, parsed.offset)));

    // A well-formed document has exactly one root element; the parser also takes fragments.
    const auto roots = std::count_if(document.begin(), document.end(),
                                     [](pugi::xml_node node) { return node.type() == pugi::node_element; });
    if (roots != 1)
        throw TextTableError(
            fmt::format("string table asset {} is not well-formed XML: {} root elements", assetName, roots));

    table.entries = Entries{};

    const pugi::xml_node element = document.find_node(
        [&](pugi::xml_node node) { return node.type() == pugi::node_element && elementName == node.name(); });
    if (!element) throw TextTableError(fmt::format("string table asset {} has no element {}", assetName, elementName));

    for (pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element)
            throw TextTableError(fmt::format("string table asset {}, element {}: a {} where only entries may stand",
                                             assetName, elementName, NodeKind(child.type())));
        std::string value;
        AppendInnerText(child, value);
        if (!table.entries.emplace(child.name(), std::move(value)).second)
            throw TextTableError(fmt::format("string table asset {}, element {}: duplicate key {}", assetName,
                                             elementName, child.name()));
    }
}

const std::string& TextTable::Get(std::string_view key) const {
    static const std::string empty;
    const auto it = entries.find(key);
    return it == entries.end() ? empty : it->second;
}

std::string TextTable::Insert(std::string_view text, std::initializer_list<std::string_view> args) {
    // Longer indexes cannot name an argument and are left alone without being parsed.
    constexpr std::size_t maxIndexDigits = 9;
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            while (j < text.size() && j - i <= maxIndexDigits && text[j] >= '0' && text[j] <= '9') {
                index = index * 10 + static_cast<std::size_t>(text[j] - '0');
                ++j;
            }
            if (j > i + 1 && j < text.size() && text[j] == '}' && index < args.size()) {
                out += args.begin()[index];
                i = j + 1;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}
