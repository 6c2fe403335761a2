/*
 * Keeps lists of records as separator-joined text files in the data folder. Format and Parse are
 * the two halves of one layout and have to change together. Add goes through both: it reads the
 * whole list, puts the new record in front and writes the whole file again. No list is held in
 * memory between calls.
 */
#include "persistence/RecordFiles.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/File.h"
#include "state/GameConstants.h"

namespace {

constexpr char Separator = GameConstants::NetSeparator[0];
// Only the first character is used above, so a longer NetSeparator would be written and split
// wrongly; this stops the build instead.
static_assert(GameConstants::NetSeparator.size() == 1);

template <typename T>
bool WholeNumber(std::string_view field, T& value) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The end check refuses a number with anything after it: "12x" stops at the x. An empty field,
    // a leading space or a number too large for T already fails through error.
    return error == std::errc() && end == field.data() + field.size();
}

}  // namespace

std::string RecordFiles::PathOf(std::string_view fileName) {
    return engine::Application::persistentDataPath() + "/" + std::string(fileName);
}

std::string RecordFiles::WithoutSeparators(std::string_view text) {
    std::string out;
    for (char c : text)
        if (GameConstants::SaveSeparator.find(c) == std::string_view::npos &&
            GameConstants::NetSeparator.find(c) == std::string_view::npos)
            out += c;
    return out;
}

std::vector<RecordEntry> RecordFiles::Parse(std::string_view text) {
    std::vector<std::string_view> fields;
    for (std::size_t from = 0;;) {
        const auto at = text.find(Separator, from);
        fields.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) break;
        from = at + 1;
    }
    int64_t count = 0;
    // Compared by division: a count near the top of the range must not wrap round to a match.
    const std::size_t held = fields.size() - 1;
    // "2" followed by six fields gives held = 6, and 6 / 3 = 2 matches. An empty text is one empty
    // field, which is no number and is refused; "0" alone is a valid empty list.
    if (!WholeNumber(fields[0], count) || held % 3 != 0 || count < 0 || static_cast<uint64_t>(count) != held / 3) {
        engine::Debug::LogWarning("records: a record file that does not match its count reads as empty");
        return {};
    }
    std::vector<RecordEntry> records(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < records.size(); ++i) {
        RecordEntry& r = records[i];
        // Field 0 is the count, so record 1 takes fields 4, 5 and 6.
        r.title = fields[1 + 3 * i];
        r.text = fields[3 + 3 * i];
        if (!WholeNumber(fields[2 + 3 * i], r.number)) {
            engine::Debug::LogWarning("records: a record file with a number that is not one reads as empty");
            return {};
        }
    }
    return records;
}

std::string RecordFiles::Format(const std::vector<RecordEntry>& records) {
    std::string out = std::to_string(records.size());
    // Each record opens with a separator and none closes the list, so Parse finds 1 + 3 n fields.
    for (const RecordEntry& r : records)
        out += fmt::format("{0}{1}{0}{2}{0}{3}", Separator, WithoutSeparators(r.title), r.number,
                           WithoutSeparators(r.text));
    return out;
}

std::vector<RecordEntry> RecordFiles::Read(std::string_view fileName) {
    const auto text = engine::File::ReadAllText(PathOf(fileName));
    return text ? Parse(*text) : std::vector<RecordEntry>{};
}

FileResult RecordFiles::Add(std::string_view fileName, std::string_view title, std::string_view text) {
    // A missing file reads as empty, so the first Add writes a list of one record.
    std::vector<RecordEntry> records = Read(fileName);
    records.insert(records.begin(), RecordEntry{WithoutSeparators(title), 0, WithoutSeparators(text)});
    const std::string path = PathOf(fileName);
    if (!engine::File::WriteAllTextAtomic(path, Format(records)))
        return FileResult::Failed(fmt::format("records: {} could not be written", path));
    engine::Debug::Log(fmt::format("records: {} holds {} records", path, records.size()));
    return FileResult::Done();
}
