// The record list files: newest first, read back field for field, and a file
// that does not read as its layout is an empty list rather than wrong records.
#include <gtest/gtest.h>

#include "engine/File.h"
#include "persistence/RecordFiles.h"
#include "support/FileResultAssert.h"

namespace {

// Pins down the text layout of the record files: a count, then title, number and text of each
// record, all joined by backticks. Adding puts the new record in front of those already in its
// file, and parsing gives back either the whole list or nothing.
TEST(RecordFilesTest, RecordsGoInFrontAndComeBackWithSeparatorsTakenOut) {
    const std::string_view file = RecordFiles::FileNameA;
    // Adding builds on what the file holds, so leftovers would shift the expected list. A failed
    // delete is accepted when there was no file to begin with.
    ASSERT_TRUE(engine::File::Delete(RecordFiles::PathOf(file)) || !engine::File::Exists(RecordFiles::PathOf(file)));
    ASSERT_TRUE(Done(RecordFiles::Add(file, "First flight", "Line one\nline two")));
    EXPECT_EQ(engine::File::ReadAllText(RecordFiles::PathOf(file)), "1`First flight`0`Line one\nline two");
    ASSERT_TRUE(Done(RecordFiles::Add(file, "Back`tick|bar", "a`b|c")));
    ASSERT_TRUE(Done(RecordFiles::Add(file, "Third", "")));
    const std::vector<RecordEntry> expected{
        {"Third", 0, ""}, {"Backtickbar", 0, "abc"}, {"First flight", 0, "Line one\nline two"}};
    EXPECT_EQ(RecordFiles::Read(file), expected);
    EXPECT_EQ(RecordFiles::Read(RecordFiles::FileNameB), std::vector<RecordEntry>{}) << "the other file is apart";
}

TEST(RecordFilesTest, AFileThatDoesNotMatchItsLayoutReadsAsEmpty) {
    // The count must fit the fields exactly: 2 records need 1 + 2 * 3 = 7 fields, as here. Below,
    // "2`a`0`x" has too few and "1`a`0`x`extra" one too many. 9223372036854775808 is one past the
    // largest signed 64-bit number.
    EXPECT_EQ(RecordFiles::Parse("2`a`-5`x`b`7`y"), (std::vector<RecordEntry>{{"a", -5, "x"}, {"b", 7, "y"}}));
    for (const char* text : {"", "x", "-1", "1", "2`a`0`x", "1`a`0`x`extra", "1`a`zero`x", "1`a`9223372036854775808`x",
                             "1`a`1.5`x", " 1`a`0`x", "99999999999999999999`a`0`x",
                             "6148914691236517890`a`0"})
        EXPECT_EQ(RecordFiles::Parse(text), std::vector<RecordEntry>{}) << text;
    // A count of 0 is a valid file, yet its result looks the same as that of a broken one.
    EXPECT_EQ(RecordFiles::Parse("0"), std::vector<RecordEntry>{});
}

}  // namespace
