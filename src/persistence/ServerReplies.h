#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/RemoteImageEntry.h"
#include "state/Airport.h"
#include "state/AirportStateRow.h"
#include "state/FixedTable.h"

// One entry the game server offers for online play.
struct OnlineEntry {
    int32_t entryId = 0;
    int32_t count = 0;
    int32_t month = 0;  // game month: months since January 1960
    int32_t extra = 0;

    friend bool operator==(const OnlineEntry&, const OnlineEntry&) = default;
};

// What a request's reply is read as before it reaches its owner.
enum class ReplyReader { Text, EntryList, AirportStates };

// A reply as it reaches its owner. It is read on a worker, so the frame that
// hands it over only takes what was read, however large the reply came
// (within its cap).
struct ServerReply {
    std::string text;       // as it came
    std::string shortened;  // ServerReplies::Shorten(text): for the log and a message window
    // What the request's reader made of it; nothing when the reader refused
    // it or the request asked for none.
    std::optional<std::vector<OnlineEntry>> entries;
    std::optional<std::vector<AirportStateRow>> airportStates;
};

// The readers of the servers' replies and of the cached picture lists. A reply
// is refused whole (nullopt) unless every field is where its counts say, every
// number is a decimal that fits its field, and its last field is the success
// word; nothing of a refused reply is applied. Numbers are read the same way
// whatever the locale.
class ServerReplies {
public:
    ServerReplies() = delete;

    static std::vector<std::string_view> Split(std::string_view reply);
    static bool LastFieldIs(std::string_view reply, std::string_view word);

    // The most entries the entry list holds and shows.
    static constexpr int32_t EntryListLimit = 200;
    // The largest online figure an airport shows.
    static constexpr int32_t OnlineFigureLimit = 999'999'999;

    // n, then n groups of entry id, count (0 to the companies a world holds),
    // month (a game month, 0 to ValueLimits::LastMonth) and extra, then the
    // word. The first EntryListLimit entries are kept.
    static std::optional<std::vector<OnlineEntry>> ParseEntryList(std::string_view reply);

    // A first field that is not read, one group per airport slot (open state
    // 0 or 1, demand A, demand B, scale, online figure), then the word, and
    // nothing after it. The scaled demands are demand times scale, truncated;
    // reals must be finite and not negative, the scaled demands at most
    // GameConstants::AirportDemandCap, the online figure 0 to OnlineFigureLimit.
    static std::optional<std::vector<AirportStateRow>> ParseAirportStates(std::string_view reply);

    // The answer to an airport acquisition: the whole reply is one word.
    enum class AcquireAnswer { Accepted, Unavailable, Taken, Other };
    static AcquireAnswer ReadAcquireReply(std::string_view reply);

    // The two picture lists. Entries whose file name is not safe are left out
    // and their names kept in `refusedNames` (for the log); they do not
    // refuse the reply.
    struct ImageLists {
        std::array<std::vector<RemoteImageEntry>, 2> lists;
        std::vector<std::string> refusedNames;
    };
    // count0, count0 groups of id, file name, flag, text B, text A; count1,
    // count1 groups of id, file name, text B, text A; the word. Entries with
    // id 1 are never taken.
    static std::optional<ImageLists> ParseImageList(std::string_view reply);
    // A cached list file of list 0 or 1: the count, then the groups as in the
    // reply, no word. The result holds the list in lists[list].
    static std::optional<ImageLists> ParseCachedImageList(std::string_view text, int list);
    static std::string FormatCachedImageList(const std::vector<RemoteImageEntry>& entries, int list);

    // A picture's file name may touch the disk and an address only when it is
    // a plain base name: [A-Za-z0-9._-], not starting with '.', ending in
    // ".png", at most 128 characters.
    static bool IsSafeImageName(std::string_view name);

    // A reply or error text fit for one log line or a message window: control
    // characters become spaces, and past 80 characters it is cut with "...".
    static std::string Shorten(std::string_view text);
    // The error pattern of the message windows around a shortened text.
    static std::string ErrorArgument(std::string_view text);

    // Reads `text` with `reader` (any thread).
    static ServerReply Read(std::string text, ReplyReader reader);

    static bool ParseInt(std::string_view field, int32_t& value);
    static bool ParseReal(std::string_view field, float& value);
};
