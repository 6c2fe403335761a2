/*
 * Checks the built-in name tables: regions and months for each language, rival names, and the
 * purchase labels. The name tests share one helper that rejects separator and control characters,
 * and distinctness is tested by putting names into a set and comparing sizes. The tables are read
 * directly, with no world state started.
 */
#include <set>
#include <string_view>

#include <gtest/gtest.h>

#include "state/LocalisedNames.h"

namespace {

// Names end up in save files and server requests, whose separators are drawn from these.
bool HasReservedCharacter(std::string_view text) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there and
    // count as below 0x20, so accented names would be rejected. As unsigned it is 195 and passes.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '`' || c == '|' || c == '^' || c == '~')
            return true;
    return false;
}

TEST(LocalisedNamesTest, EveryLanguageHasRegionAndMonthNames) {
    for (int32_t language = 0; language < LocalisedNames::LanguageCount; ++language) {
        const auto* regions = LocalisedNames::RegionNames(language);
        const auto* months = LocalisedNames::MonthNames(language);
        ASSERT_NE(regions, nullptr) << language;
        ASSERT_NE(months, nullptr) << language;
        for (std::string_view name : *regions) EXPECT_FALSE(name.empty() || HasReservedCharacter(name)) << language;
        for (std::string_view name : *months) EXPECT_FALSE(name.empty() || HasReservedCharacter(name)) << language;
        // A set drops duplicates, so a size of 12 means that no two months of a language share a
        // name.
        EXPECT_EQ(std::set<std::string_view>(months->begin(), months->end()).size(), 12u) << language;
    }
    EXPECT_EQ((*LocalisedNames::RegionNames(0))[0], "Africa");
    EXPECT_EQ((*LocalisedNames::MonthNames(0))[0], "January");
    EXPECT_EQ((*LocalisedNames::MonthNames(0))[11], "December");
}

TEST(LocalisedNamesTest, LanguagesFourToSixShareTheirMonthNames) {
    // These compare pointers, so the languages must share one table and not just equal texts. The
    // checks below dereference and compare the contents.
    EXPECT_EQ(LocalisedNames::MonthNames(4), LocalisedNames::MonthNames(5));
    EXPECT_EQ(LocalisedNames::MonthNames(4), LocalisedNames::MonthNames(6));
    const int32_t own[] = {0, 1, 2, 3, 7};
    for (const int32_t a : own)
        for (const int32_t b : own)
            if (a != b) {
                EXPECT_NE(*LocalisedNames::MonthNames(a), *LocalisedNames::MonthNames(b)) << a << " " << b;
            }
    EXPECT_NE(*LocalisedNames::MonthNames(4), *LocalisedNames::MonthNames(7));
}

TEST(LocalisedNamesTest, UnknownLanguagesHaveNoNamesToApply) {
    // 8 is the first index past the last language and -1 lies before the first. Both give null, so
    // a caller must test the result before using it.
    for (const int32_t language : {8, 9, 100, -1})
        EXPECT_TRUE(LocalisedNames::RegionNames(language) == nullptr && LocalisedNames::MonthNames(language) == nullptr)
            << language;
}

TEST(LocalisedNamesTest, RivalNamesAreDistinctAndSafeToSave) {
    const auto& names = LocalisedNames::RivalNames();
    EXPECT_EQ(std::set<std::string_view>(names.begin(), names.end()).size(), names.size());
    for (std::string_view name : names) EXPECT_FALSE(name.empty() || HasReservedCharacter(name)) << name;
}

// The purchase list offers a series tab only for a non-empty cell, so each group's series must
// fill its row from column 0 without gaps.
TEST(LocalisedNamesTest, LabelGridRowsFillFromTheFirstColumn) {
    // Number of labels in each row. Row 3 has 3, so columns 0 to 2 must hold text and every later
    // column must be empty.
    const int labelsPerRow[LocalisedNames::LabelGridRows] = {9, 6, 8, 3, 1, 1, 1, 2, 1, 1, 1, 1, 1};
    const auto& grid = LocalisedNames::PurchaseLabelGrid();
    for (int row = 0; row < LocalisedNames::LabelGridRows; ++row) {
        for (int column = 0; column < LocalisedNames::LabelGridColumns; ++column) {
            const std::string_view label = grid[row][column];
            if (column < labelsPerRow[row])
                EXPECT_FALSE(label.empty() || HasReservedCharacter(label)) << row << "," << column;
            else
                EXPECT_TRUE(label.empty()) << row << "," << column;
        }
        // Only the filled part of the row goes into the set; the empty cells would add one more
        // entry and spoil the count.
        const std::set<std::string_view> distinct(grid[row].begin(), grid[row].begin() + labelsPerRow[row]);
        EXPECT_EQ(distinct.size(), static_cast<std::size_t>(labelsPerRow[row])) << "row " << row;
    }
}

}  // namespace
