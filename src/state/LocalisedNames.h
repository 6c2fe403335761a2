#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Names held in code rather than in the string tables: the world regions and months per
// language, and the texts that are the same in every language (the names offered to rival
// airlines and the group and series labels of the aircraft purchase list).
//
// Languages: 0 English, 1 German, 2 French, 3 Spanish, 4 Japanese, 5 Chinese (simplified),
// 6 Chinese (traditional), 7 Korean. Japanese and both Chinese share their month names.
class LocalisedNames {
public:
    static constexpr int32_t LanguageCount = 8;
    static constexpr int RegionCount = 6;
    static constexpr int MonthCount = 12;
    static constexpr int RivalNameCount = 24;
    static constexpr int LabelGridRows = 13;
    static constexpr int LabelGridColumns = 9;

    using RegionList = std::array<std::string_view, RegionCount>;
    using MonthList = std::array<std::string_view, MonthCount>;
    using RivalNameList = std::array<std::string_view, RivalNameCount>;
    using LabelGrid = std::array<std::array<std::string_view, LabelGridColumns>, LabelGridRows>;

    // The six region names of the language, in world-region order; nullptr for an index
    // outside 0..7, whose caller keeps the names it has.
    static const RegionList* RegionNames(int32_t language);
    // The twelve month names of the language, January first; nullptr outside 0..7.
    static const MonthList* MonthNames(int32_t language);
    static const RivalNameList& RivalNames();
    // Row = aircraft group, column = series; an empty cell is a series that does not exist.
    static const LabelGrid& PurchaseLabelGrid();
};
