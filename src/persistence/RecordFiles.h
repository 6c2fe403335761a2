#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/FileResult.h"

// One record of a record list file.
struct RecordEntry {
    std::string title;
    int64_t number = 0;
    std::string text;

    bool operator==(const RecordEntry&) const = default;
};

// The two record list files in the data folder, each a list of records,
// newest first: the count in decimal, then per record NetSeparator, title,
// NetSeparator, number, NetSeparator, text (UTF-8, no byte-order mark). The
// fields are not escaped, so neither separator may stand in a title or a text:
// both are removed before a record is written. A file that does not read as
// that layout (a count that is no number or does not match the fields, a
// number field that is not a whole number) reads as an empty list, logged.
class RecordFiles {
public:
    RecordFiles() = delete;

    static constexpr std::string_view FileNameA = "records_a.txt";
    static constexpr std::string_view FileNameB = "records_b.txt";

    static std::string PathOf(std::string_view fileName);
    // The text without any SaveSeparator or NetSeparator character.
    static std::string WithoutSeparators(std::string_view text);

    static std::vector<RecordEntry> Parse(std::string_view text);
    static std::string Format(const std::vector<RecordEntry>& records);
    // The list of the file; empty when it is missing or malformed.
    static std::vector<RecordEntry> Read(std::string_view fileName);
    // Puts a record (number 0) in front of the file's list and writes the file anew.
    static FileResult Add(std::string_view fileName, std::string_view title, std::string_view text);
};
