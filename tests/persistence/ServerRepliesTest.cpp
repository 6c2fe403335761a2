// The readers of the servers' replies: a reply is taken whole or refused
// whole, every count against what is present, every number in its range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/ServerReplies.h"
#include "state/GameConstants.h"
#include "support/LoopbackServer.h"

namespace {

std::string Join(const std::vector<std::string>& fields) {
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i) text += (i ? "`" : "") + fields[i];
    return text;
}

TEST(ServerRepliesTest, AnEntryListIsReadWholeOrRefused) {
    const auto two = ServerReplies::ParseEntryList("2`11`3`0`9`12`25`96479`-1`ENTRIES");
    ASSERT_TRUE(two);
    EXPECT_EQ(*two, (std::vector<OnlineEntry>{{11, 3, 0, 9}, {12, 25, 96479, -1}}));  // the last month, 9999-12
    EXPECT_EQ(ServerReplies::ParseEntryList("0`ENTRIES")->size(), 0u);
    // Only as many as the list shows are kept.
    const auto many = ServerReplies::ParseEntryList(LoopbackServer::EntryListReply(250));
    ASSERT_EQ(many->size(), static_cast<size_t>(ServerReplies::EntryListLimit));
    EXPECT_EQ(many->back().entryId, 1000 + ServerReplies::EntryListLimit - 1);

    for (const char* refused : {
             "ENTRIES",                         // no count
             "1`11`3`0`9`NO_ACCOUNT",           // a refusal word
             "1`11`3`0`9",                      // no word at all
             "2`11`3`0`9`ENTRIES",              // fewer groups than announced
             "1`11`3`0`9`12`4`1`1`ENTRIES",     // more fields than announced
             "-1`ENTRIES",                      // a negative count
             "2147483647`11`3`0`9`ENTRIES",     // a count far beyond the fields
             "x`ENTRIES",                       // a count that is no number
             "1`11`3.5`0`9`ENTRIES",            // a field that is no integer
             "1`11`99999999999`0`9`ENTRIES",    // beyond 32 bits
             "1`11``0`9`ENTRIES",               // an empty field
             "1`+11`3`0`9`ENTRIES",             // a sign the decimal form has not
             "1` 11`3`0`9`ENTRIES",             // blanks
             "1`11`3`-1`9`ENTRIES",             // a month before the first
             "1`11`3`2147483647`9`ENTRIES",     // a month past the calendar
             "1`11`-7`0`9`ENTRIES",             // a negative count
             "1`11`26`0`9`ENTRIES",             // more companies than a world holds
         })
        EXPECT_FALSE(ServerReplies::ParseEntryList(refused)) << refused;
}

TEST(ServerRepliesTest, TheAirportStateReplyFillsEverySlotOrNone) {
    const auto rows = ServerReplies::ParseAirportStates(LoopbackServer::AirportStateReply());
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), static_cast<size_t>(GameConstants::AirportSlots));
    EXPECT_EQ((*rows)[1].state, 1);
    EXPECT_EQ((*rows)[1].demandAScaled, 201.0f);  // 100.5 x 2
    EXPECT_EQ((*rows)[1].demandBScaled, 100.0f);  // 50.25 x 2, truncated
    EXPECT_EQ((*rows)[486].onlineValue, 486);

    // One group spoilt at a time, the rest of the reply as it was.
    const std::string reply = LoopbackServer::AirportStateReply();
    std::vector<std::string> fields;
    for (std::string_view f : ServerReplies::Split(reply)) fields.emplace_back(f);
    const size_t group = 1 + 5 * 200;
    struct Case {
        size_t at;
        const char* value;
    };
    for (const Case c : {Case{group, "2"}, Case{group, "x"}, Case{group + 1, "nan"}, Case{group + 1, "inf"},
                         Case{group + 1, "1,5"},
                         Case{group + 2, "-1"}, Case{group + 3, "1e30"}, Case{group + 4, "1.5"},
                         Case{group + 1, "1000"},  // 1000 x 2: busier than any airport grows
                         Case{group + 1, "21474835"}, Case{group + 4, "-2147483648"}, Case{group + 4, "1000000000"},
                         Case{fields.size() - 1, "NO_ACCOUNT"}}) {
        std::vector<std::string> spoilt = fields;
        spoilt[c.at] = c.value;
        EXPECT_FALSE(ServerReplies::ParseAirportStates(Join(spoilt))) << c.at << " " << c.value;
    }
    std::vector<std::string> short486(fields.begin(), fields.end() - 6);
    short486.push_back(fields.back());
    EXPECT_FALSE(ServerReplies::ParseAirportStates(Join(short486)));
    // Nothing may follow the groups.
    std::vector<std::string> trailing = fields;
    trailing.insert(trailing.end() - 1, "7");
    EXPECT_FALSE(ServerReplies::ParseAirportStates(Join(trailing)));
    // The edges of the ranges are taken.
    std::vector<std::string> edges = fields;
    edges[group + 1] = "499.5";
    edges[group + 4] = std::to_string(ServerReplies::OnlineFigureLimit);
    const auto edge = ServerReplies::ParseAirportStates(Join(edges));
    ASSERT_TRUE(edge);
    EXPECT_EQ((*edge)[200].demandAScaled, 999.0f);
    EXPECT_EQ((*edge)[200].onlineValue, ServerReplies::OnlineFigureLimit);
}

TEST(ServerRepliesTest, ThePictureListDropsId1AndUnsafeNamesAndRefusesBadCounts) {
    const auto lists = ServerReplies::ParseImageList(
        "4`1`one.png`1`b`a`2`two.png`3`tb`ta`3`../x.png`0`b`a`4`/abs.png`0`b`a`"
        "2`7`seven.png`b7`a7`8`a%2F..`b`a`LIST");
    ASSERT_TRUE(lists);
    ASSERT_EQ(lists->lists[0].size(), 1u);
    EXPECT_EQ(lists->lists[0][0], (RemoteImageEntry{2, true, "two.png", "ta", "tb"}));
    ASSERT_EQ(lists->lists[1].size(), 1u);
    EXPECT_EQ(lists->lists[1][0], (RemoteImageEntry{7, false, "seven.png", "a7", "b7"}));
    EXPECT_EQ(lists->refusedNames, (std::vector<std::string>{"../x.png", "/abs.png", "a%2F.."}));
    EXPECT_TRUE(ServerReplies::ParseImageList("0`0`LIST"));

    for (const char* refused : {"0`0`NO", "0`0", "-1`0`LIST", "1`0`LIST", "0`1`LIST", "0`-1`LIST",
                                "1`x`a.png`0`b`a`0`LIST", "1`2`a.png`0`b`a`LIST", "0`0`0`LIST", "999999`0`LIST"})
        EXPECT_FALSE(ServerReplies::ParseImageList(refused)) << refused;
}

TEST(ServerRepliesTest, OnlyPlainPngBaseNamesAreSafe) {
    for (const char* safe : {"a.png", "Pic_01-x.png", "a.b.png", "x..png"})
        EXPECT_TRUE(ServerReplies::IsSafeImageName(safe)) << safe;
    for (const char* unsafe : {"../x.png", "/abs.png", "a%2F..", "a/b.png", "a\\b.png", "..", ".png", ".hidden.png",
                               "x.PNG", "x.png.sh", "a b.png", "\xC3\xA9.png", "", "x.png\n"})
        EXPECT_FALSE(ServerReplies::IsSafeImageName(unsafe)) << unsafe;
    EXPECT_TRUE(ServerReplies::IsSafeImageName(std::string(124, 'a') + ".png"));
    EXPECT_FALSE(ServerReplies::IsSafeImageName(std::string(125, 'a') + ".png"));
}

TEST(ServerRepliesTest, ACachedListReadsBackAsWrittenAndAnUnreadableOneIsRefused) {
    const std::vector<RemoteImageEntry> entries = {{2, true, "two.png", "a link", "a caption"},
                                                   {5, false, "five.png", "", ""}};
    for (int list : {0, 1}) {
        SCOPED_TRACE(list);
        std::vector<RemoteImageEntry> expected = entries;
        if (list == 1)
            for (auto& e : expected) e.flag = false;  // list 1 has no flag
        const std::string text = ServerReplies::FormatCachedImageList(entries, list);
        const auto read = ServerReplies::ParseCachedImageList(text, list);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->lists[static_cast<size_t>(list)], expected);
        EXPECT_FALSE(ServerReplies::ParseCachedImageList(text.substr(0, text.size() - 4), list));
    }
    EXPECT_EQ(ServerReplies::FormatCachedImageList(entries, 0), "2`2`two.png`1`a caption`a link`5`five.png`0``");
    EXPECT_FALSE(ServerReplies::ParseCachedImageList("3`1`a.png`x`y", 1));
}

TEST(ServerRepliesTest, ShortenedTextsFitOneLineAndKeepWholeCharacters) {
    EXPECT_EQ(ServerReplies::Shorten("short"), "short");
    EXPECT_EQ(ServerReplies::Shorten("two\nlines\t"), "two lines ");
    const std::string shortened = ServerReplies::Shorten(std::string(200, 'x'));
    EXPECT_EQ(shortened, std::string(80, 'x') + "...");
    // 79 letters and then two-byte characters: the 80th is kept whole, the rest cut.
    EXPECT_EQ(ServerReplies::Shorten(std::string(79, 'x') + "\xC3\xA9\xC3\xA9"), std::string(79, 'x') + "\xC3\xA9...");
    // Bytes that are no UTF-8 are cut by their number.
    EXPECT_EQ(ServerReplies::Shorten(std::string(1000, '\x80')).size(), 320u + 3);
    EXPECT_EQ(ServerReplies::ErrorArgument("no"), "\"no\"");
}

}  // namespace

TEST(ServerRepliesTest, AnAcquisitionIsAcceptedOnlyByTheWholeAcceptWord) {
    using Answer = ServerReplies::AcquireAnswer;
    struct Case {
        std::string reply;
        Answer answer;
    };
    for (const Case& c : {Case{"ACQUIRED", Answer::Accepted}, Case{"UNAVAILABLE", Answer::Unavailable},
                          Case{"TAKEN", Answer::Taken}, Case{"ACQUIRED`", Answer::Other}, Case{" ACQUIRED", Answer::Other},
                          Case{"acquired", Answer::Other}, Case{"", Answer::Other}, Case{"OK", Answer::Other}})
        EXPECT_EQ(ServerReplies::ReadAcquireReply(c.reply), c.answer) << c.reply;
}
