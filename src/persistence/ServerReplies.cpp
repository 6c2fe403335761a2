/*
 * Turns the plain-text replies of the two servers into checked values, and writes and reads back
 * the text of a cached picture list. The list parsers split the text, compare its counts with the
 * number of fields before indexing any group, and then read each group's numbers. Results are
 * built in locals and returned only after the last check, so a refusal never leaves a half-filled
 * list with the caller. Read chooses the parser by the request's reader. No function here keeps
 * state between calls, which lets Read run on a worker.
 */
#include "persistence/ServerReplies.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "persistence/ServerProtocol.h"
#include "state/GameConstants.h"
#include "state/ValueLimits.h"

using Fields = std::vector<std::string_view>;

namespace {

// Counted in UTF-8 characters, while ImageNameLength counts bytes and includes the extension.
constexpr size_t ShortLength = 80;
constexpr size_t ImageNameLength = 128;
// The group sizes drive both the field-count checks and the index arithmetic, so a group that
// gains a field needs its size and its reading code changed together.
constexpr int AirportFields = 5;
constexpr int EntryFields = 4;
// Fields per picture entry, by list: list 0 also carries the flag.
constexpr int ImageFields[2] = {5, 4};
// Within what the world's own airports reach: a reply cannot make an
// airport busier than any the month turn grows.
constexpr float ScaledDemandLimit = GameConstants::AirportDemandCap;
// An online game has at most as many companies as a world holds.
constexpr int32_t EntryCountLimit = GameConstants::CompanyCapacity;
constexpr int32_t NeverTakenId = 1;

// Reads `count` picture entries of list `list` from fields[at...]; false when
// a number does not read.
bool ReadImageGroups(const Fields& f, size_t at, int64_t count, int list, bool dropNeverTaken,
                     ServerReplies::ImageLists& out) {
    for (int64_t k = 0; k < count; ++k) {
        RemoteImageEntry e;
        // For list 0 starting at field 1, entry 2 begins at 1 + 2 * 5 = 11.
        size_t i = at + static_cast<size_t>(k) * static_cast<size_t>(ImageFields[list]);
        if (!ServerReplies::ParseInt(f[i++], e.id)) return false;
        const std::string_view name = f[i++];
        if (list == 0) {
            int32_t flag = 0;
            if (!ServerReplies::ParseInt(f[i++], flag)) return false;
            e.flag = flag > 0;
        }
        e.textB = std::string(f[i++]);
        e.textA = std::string(f[i++]);
        // A refused name costs only its own entry, whereas a bad number ends the whole read. This
        // test comes before the id test, so a bad name is recorded even for an id that would be
        // dropped.
        if (!ServerReplies::IsSafeImageName(name)) {
            out.refusedNames.emplace_back(name);
            continue;
        }
        if (dropNeverTaken && e.id == NeverTakenId) continue;
        e.fileName = std::string(name);
        out.lists[static_cast<size_t>(list)].push_back(std::move(e));
    }
    return true;
}

// A count field that is a number from 0 up to what the fields left can hold.
bool ReadCount(std::string_view field, size_t fieldsLeft, int groupSize, int64_t& count) {
    int32_t n = 0;
    if (!ServerReplies::ParseInt(field, n) || n < 0) return false;
    // The product is taken in 64 bits because a count near the int32 maximum times 5 would
    // overflow 32 bits and could slip past the test. With 14 fields left and groups of 5, a count
    // of 2 passes and 3 is refused.
    if (static_cast<int64_t>(n) * groupSize > static_cast<int64_t>(fieldsLeft)) return false;
    count = n;
    return true;
}

}  // namespace

// The fields are views into `reply`, so its text must outlive them. There is at least one field,
// even for an empty reply, so the callers may use f[0] and back() unchecked. Neighbouring
// separators give an empty field, and a trailing one gives an empty last field.
Fields ServerReplies::Split(std::string_view reply) {
    Fields fields;
    size_t start = 0;
    for (;;) {
        const size_t at = reply.find(ServerProtocol::Separator, start);
        if (at == std::string_view::npos) {
            fields.push_back(reply.substr(start));
            return fields;
        }
        fields.push_back(reply.substr(start, at - start));
        start = at + ServerProtocol::Separator.size();
    }
}

bool ServerReplies::LastFieldIs(std::string_view reply, std::string_view word) {
    const size_t at = reply.rfind(ServerProtocol::Separator);
    const std::string_view last = at == std::string_view::npos ? reply : reply.substr(at + 1);
    return last == word;
}

bool ServerReplies::ParseInt(std::string_view field, int32_t& value) {
    if (field.empty()) return false;
    const char* end = field.data() + field.size();
    int32_t parsed = 0;
    const auto [ptr, ec] = std::from_chars(field.data(), end, parsed, 10);
    // The whole field must be consumed: "12 " and "1.5" stop early and are refused, as is
    // 2147483648, which does not fit. A leading minus is accepted, so callers that need a lower
    // bound test it themselves.
    if (ec != std::errc{} || ptr != end) return false;
    value = parsed;
    return true;
}

bool ServerReplies::ParseReal(std::string_view field, float& value) {
    if (field.empty() || field.front() == '+') return false;
    const char* end = field.data() + field.size();
    float parsed = 0;
    const auto [ptr, ec] = std::from_chars(field.data(), end, parsed, std::chars_format::general);
    // from_chars also reads "inf" and "nan" as valid numbers, hence the finiteness test. An
    // exponent form such as "1e3" is accepted.
    if (ec != std::errc{} || ptr != end || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

// Compares the whole reply, so an answer word with further fields or a line break around it counts
// as Other.
ServerReplies::AcquireAnswer ServerReplies::ReadAcquireReply(std::string_view reply) {
    if (reply == ServerProtocol::AcquireOk) return AcquireAnswer::Accepted;
    if (reply == ServerProtocol::AcquireUnavailable) return AcquireAnswer::Unavailable;
    if (reply == ServerProtocol::AcquireTaken) return AcquireAnswer::Taken;
    return AcquireAnswer::Other;
}

std::optional<std::vector<OnlineEntry>> ServerReplies::ParseEntryList(std::string_view reply) {
    const Fields f = Split(reply);
    // At least two fields are needed, the count and the word; this also keeps the unsigned
    // f.size() - 2 below from wrapping.
    if (f.size() < 2 || f.back() != ServerProtocol::EntryListOk) return std::nullopt;
    int64_t n = 0;
    if (!ReadCount(f[0], f.size() - 2, EntryFields, n)) return std::nullopt;
    // ReadCount only rules out too few fields; this rules out extra ones. Three entries need
    // exactly 3 * 4 + 2 = 14 fields, and a count of 0 with the word gives an empty list, not a
    // refusal.
    if (static_cast<size_t>(n) * EntryFields + 2 != f.size()) return std::nullopt;
    // Every entry is checked; only as many as the list holds are kept.
    std::vector<OnlineEntry> entries;
    entries.reserve(static_cast<size_t>(std::min<int64_t>(n, EntryListLimit)));
    for (size_t k = 0; k < static_cast<size_t>(n); ++k) {
        OnlineEntry e;
        const size_t i = 1 + k * EntryFields;
        if (!ParseInt(f[i], e.entryId) || !ParseInt(f[i + 1], e.count) || !ParseInt(f[i + 2], e.month) ||
            !ParseInt(f[i + 3], e.extra))
            return std::nullopt;
        if (e.month < 0 || e.month > ValueLimits::LastMonth || e.count < 0 || e.count > EntryCountLimit)
            return std::nullopt;
        if (entries.size() < static_cast<size_t>(EntryListLimit)) entries.push_back(e);
    }
    return entries;
}

std::optional<std::vector<AirportStateRow>> ServerReplies::ParseAirportStates(std::string_view reply) {
    const Fields f = Split(reply);
    constexpr size_t complete = 2 + static_cast<size_t>(GameConstants::AirportSlots) * AirportFields;
    if (f.size() != complete || f.back() != ServerProtocol::AirportStateOk) return std::nullopt;
    std::vector<AirportStateRow> rows(static_cast<size_t>(GameConstants::AirportSlots));
    for (size_t a = 0; a < rows.size(); ++a) {
        AirportStateRow& row = rows[a];
        const size_t i = 1 + a * AirportFields;
        float demandA = 0, demandB = 0, scale = 0;
        if (!ParseInt(f[i], row.state) || (row.state != 0 && row.state != 1)) return std::nullopt;
        if (!ParseReal(f[i + 1], demandA) || !ParseReal(f[i + 2], demandB) || !ParseReal(f[i + 3], scale))
            return std::nullopt;
        if (demandA < 0 || demandB < 0 || scale < 0) return std::nullopt;
        // Demand 12.5 at scale 1.5 is 18.75 and is kept as 18.
        row.demandAScaled = std::trunc(demandA * scale);
        row.demandBScaled = std::trunc(demandB * scale);
        // Two finite reals can still multiply to infinity; that fails the comparison and refuses
        // the reply.
        if (!(row.demandAScaled <= ScaledDemandLimit) || !(row.demandBScaled <= ScaledDemandLimit)) return std::nullopt;
        if (!ParseInt(f[i + 4], row.onlineValue) || row.onlineValue < 0 || row.onlineValue > OnlineFigureLimit)
            return std::nullopt;
    }
    return rows;
}

std::optional<ServerReplies::ImageLists> ServerReplies::ParseImageList(std::string_view reply) {
    const Fields f = Split(reply);
    // The shortest reply is two zero counts and the word; fewer fields would make f.size() - 3
    // wrap.
    if (f.size() < 3 || f.back() != ServerProtocol::ImageListOk) return std::nullopt;
    // count0, its groups, count1, its groups, the word.
    int64_t count0 = 0, count1 = 0;
    if (!ReadCount(f[0], f.size() - 3, ImageFields[0], count0)) return std::nullopt;
    // Index of the second count. The check above left room for it and the word, so f[at1] exists.
    // With counts 2 and 1, at1 is 1 + 2 * 5 = 11 and the reply has 11 + 1 + 4 + 1 = 17 fields.
    const size_t at1 = 1 + static_cast<size_t>(count0) * ImageFields[0];
    if (!ReadCount(f[at1], f.size() - at1 - 2, ImageFields[1], count1)) return std::nullopt;
    if (at1 + 1 + static_cast<size_t>(count1) * ImageFields[1] + 1 != f.size()) return std::nullopt;
    ImageLists out;
    if (!ReadImageGroups(f, 1, count0, 0, true, out) || !ReadImageGroups(f, at1 + 1, count1, 1, true, out))
        return std::nullopt;
    return out;
}

// Unlike a server reply, the cached text keeps entries with id 1. An empty text is refused because
// its single field is no number, while "0" is a valid empty list.
std::optional<ServerReplies::ImageLists> ServerReplies::ParseCachedImageList(std::string_view text, int list) {
    if (list != 0 && list != 1) return std::nullopt;
    const Fields f = Split(text);
    int64_t count = 0;
    if (!ReadCount(f[0], f.size() - 1, ImageFields[list], count)) return std::nullopt;
    if (1 + static_cast<size_t>(count) * ImageFields[list] != f.size()) return std::nullopt;
    ImageLists out;
    if (!ReadImageGroups(f, 1, count, list, false, out)) return std::nullopt;
    return out;
}

// Field order must match ReadImageGroups, with textB before textA and the flag only in list 0.
// Nothing is escaped here: a separator inside a text would shift the fields, though texts that
// came out of Split hold none.
std::string ServerReplies::FormatCachedImageList(const std::vector<RemoteImageEntry>& entries, int list) {
    const std::string_view sep = ServerProtocol::Separator;
    std::string text = std::to_string(entries.size());
    for (const RemoteImageEntry& e : entries) {
        text.append(sep).append(std::to_string(e.id));
        text.append(sep).append(e.fileName);
        if (list == 0) text.append(sep).append(e.flag ? "1" : "0");
        text.append(sep).append(e.textB);
        text.append(sep).append(e.textA);
    }
    return text;
}

bool ServerReplies::IsSafeImageName(std::string_view name) {
    constexpr std::string_view extension = ".png";
    // A bare ".png" is refused because something must precede the extension.
    if (name.size() <= extension.size() || name.size() > ImageNameLength) return false;
    if (name.front() == '.' || name.substr(name.size() - extension.size()) != extension) return false;
    for (const char c : name) {
        // Slashes, backslashes and colons fall outside this set, so a name cannot lead into
        // another directory. The comparison with ".png" is case-sensitive.
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string ServerReplies::Shorten(std::string_view text) {
    std::string out;
    size_t characters = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool continuation = (byte & 0xC0) == 0x80;
        // Whole characters only; and no more bytes than 80 characters can take,
        // whatever a text that is not UTF-8 holds.
        if ((!continuation && characters == ShortLength) || out.size() >= 4 * ShortLength) {
            out += "...";
            return out;
        }
        if (!continuation) ++characters;
        out += byte < 0x20 || byte == 0x7f ? ' ' : c;
    }
    return out;
}

ServerReply ServerReplies::Read(std::string text, ReplyReader reader) {
    ServerReply reply;
    reply.shortened = Shorten(text);
    if (reader == ReplyReader::EntryList) reply.entries = ParseEntryList(text);
    if (reader == ReplyReader::AirportStates) reply.airportStates = ParseAirportStates(text);
    // The move comes last because the lines above still read `text`; the parsed rows hold values,
    // not views into it.
    reply.text = std::move(text);
    return reply;
}

std::string ServerReplies::ErrorArgument(std::string_view text) { return fmt::format("\"{}\"", Shorten(text)); }
