#pragma once

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "persistence/FileResult.h"
#include "state/SaveVersion.h"
#include "state/SavedWorld.h"

// The plain save text, before it is scrambled: the number of its layout, then
// every value of the saved world behind the save separator, taken strictly by
// position in the order of SavedWorld::Visit, so that writing and reading can
// never disagree.
namespace save {

// The first 200 bytes of a file hold the five header fields the slot list shows.
inline constexpr std::size_t HeaderWindow = 200;

// The plain text of the world in the given layout (a current file has every
// field). Counts outside their tables are written as the nearest that fits;
// texts lose any separator they hold, so no text can shift the fields behind it.
std::string Write(const SavedWorld& world, int32_t version = SaveVersion::Current);
// The same text handed over in pieces of some dozens of kilobytes, in order,
// as it is written; whoever takes a piece may change it in place (the save
// scrambles each on its way into the file).
void Write(const SavedWorld& world, const std::function<void(std::span<char>)>& piece,
           int32_t version = SaveVersion::Current);

// Parses a whole plain text into `world` and gives the file's layout in
// `version`. Fails with a one-line reason when the text is not a save of a
// layout this build reads: not a number first, older than SaveVersion::Oldest
// or newer than SaveVersion::Current, a field that does not parse as its type,
// a text that ends too early, or a count or index outside its table. The
// fields a failed read reached are changed, the others are not: read into a
// world of its own first (SavedWorld::AllocateSavedTables) to check a file.
FileResult Read(std::string_view text, SavedWorld& world, int32_t& version);

// The five header fields of the slot list, from the start of a plain text.
struct Header {
    int32_t version = 0;
    std::chrono::system_clock::time_point saveTime{};
    int32_t month = 0;
    int32_t scenarioChoice = 0;
    std::string playerName;
};
// False when the window does not begin with a version of at least SaveVersion::Oldest
// followed by the four fields, each parsing as its type.
bool ReadHeader(std::string_view window, Header& out);

// The keyed XOR chain of the save files and server bodies; the same number of
// bytes out as in. Unscramble(Scramble(p, k), k) == p, and any leading part of
// a scrambled text unscrambles on its own. An empty key counts as one zero byte.
std::string Scramble(std::string_view plain, std::string_view key);
// Works in the text it is given (moved in, no copy is made).
std::string Unscramble(std::string scrambled, std::string_view key);

// The key's bytes over and over, one or eight at a time.
class KeyStream {
public:
    explicit KeyStream(std::string_view key);
    unsigned char Next() {
        const auto k = static_cast<unsigned char>(repeated_[at_]);
        if (++at_ == size_) at_ = 0;
        return k;
    }
    uint64_t NextEight() {
        uint64_t k = 0;
        std::memcpy(&k, repeated_.data() + at_, 8);
        // Not a division: it would hold up every next word.
        at_ += 8;
        while (at_ >= size_) at_ -= size_;
        return k;
    }

private:
    std::size_t size_;
    // The key, then its first bytes again (over and over for a key shorter
    // than eight), so that the eight from any position in it lie in a row.
    std::string repeated_;
    std::size_t at_ = 0;
};

// Scramble's chain over a text handed over in pieces: each piece is scrambled
// in place, going on from where the one before ended.
class Scrambler {
public:
    explicit Scrambler(std::string_view key) : key_(key) {}
    void Apply(std::span<char> bytes);

private:
    KeyStream key_;
    unsigned char last_ = 0;
};

// The value forms of the text, locale-independent in both directions.
std::string FormatFloat(float value);
std::string FormatDateTime(std::chrono::system_clock::time_point time);

}  // namespace save
