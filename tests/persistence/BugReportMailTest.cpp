// The bug-report mail: a message file a mail program sends as it is, with the
// slot's save attached byte for byte under the slot's number as players count.
#include <gtest/gtest.h>

#include <string>

#include "engine/File.h"
#include "engine/PlayerPrefs.h"
#include "persistence/Base64.h"
#include "persistence/BugReportMail.h"
#include "persistence/GameFiles.h"
#include "state/StateTest.h"
#include "support/FileResultAssert.h"

namespace {

// Saves a game through GameFiles, has BugReportMail write its mail to the outbox, then reads that
// file back as text and checks headers, line ends and attachment. The attachment is cut out,
// decoded and compared with the save file's own bytes, so a change anywhere on that path shows up.
class BugReportMailTest : public StateTest {};

// The text between the blank line after the attachment's headers and the closing boundary.
std::string AttachmentOf(const std::string& mail) {
    const auto headers = mail.find("Content-Transfer-Encoding: base64\r\n\r\n");
    const auto end = mail.rfind("\r\n--");
    if (headers == std::string::npos || end == std::string::npos) return {};
    // 37 is the length of the header text searched for above, its blank line included; the two
    // must change together.
    const auto from = headers + 37;
    std::string lines = mail.substr(from, end - from), joined;
    // The encoded text is broken into mail lines, so the breaks are dropped to give the decoder
    // one run.
    for (char c : lines)
        if (c != '\r' && c != '\n') joined += c;
    return joined;
}

TEST_F(BugReportMailTest, TheMailOfSlot0CarriesItsSaveAsSavedgame1) {
    Start();
    ASSERT_TRUE(Done(GameFiles::Save(0)));
    const std::string save = engine::File::ReadAllText(GameFiles::SlotPath(0)).value();

    std::string path;
    ASSERT_TRUE(Done(BugReportMail::WriteToOutbox(0, path)));
    // With a start position of 0, rfind matches only at the very front, so this tests a prefix.
    EXPECT_EQ(path.rfind(BugReportMail::OutboxFolder() + "/", 0), 0u) << path;
    const std::string mail = engine::File::ReadAllText(path).value();
    for (const char* line : {"\r\nTo: <support@velmora.invalid>\r\n", "\r\nSubject: Bug Report for Velmora\r\n",
                             "\r\nMIME-Version: 1.0\r\n", "I send the saved game data 1 for developer's debugging.",
                             "Content-Type: text/plain; name=\"savedgame_1.dat\"",
                             "filename=\"savedgame_1.dat\""})
        EXPECT_NE(mail.find(line), std::string::npos) << line;
    EXPECT_EQ(mail.rfind("Date: ", 0), 0u);
    // The length leaves out the CRLF itself, and the step of 2 moves past it to the next line.
    for (size_t at = 0, next; (next = mail.find("\r\n", at)) != std::string::npos; at = next + 2)
        EXPECT_LE(next - at, 998u) << "a mail line is at most 998 characters";
    EXPECT_EQ(mail.find('\n', 0), mail.find("\r\n", 0) + 1) << "CRLF line ends";
    std::string attached;
    ASSERT_TRUE(Base64::Decode(AttachmentOf(mail), attached));
    EXPECT_EQ(attached, save);
}

TEST_F(BugReportMailTest, ASlotWithoutASaveWritesNothingAndABreakingAddressIsNotUsed) {
    Start();
    ASSERT_TRUE(GameFiles::DeleteSlot(4));
    std::string path;
    EXPECT_FALSE(BugReportMail::WriteToOutbox(4, path));
    EXPECT_TRUE(path.empty());

    // An address with a line break would add a header of its own, here a Bcc, and one without an @
    // is no address: both give way to the default.
    for (auto [set, used] : {std::pair{"help@example.org", "help@example.org"},
                             {"a@b.org\r\nBcc: all@example.org", "support@velmora.invalid"},
                             {"nobody", "support@velmora.invalid"}}) {
        engine::PlayerPrefs::SetString(BugReportMail::SupportAddressKey, set);
        EXPECT_EQ(BugReportMail::SupportAddress(), used) << set;
    }
    engine::PlayerPrefs::DeleteKey(BugReportMail::SupportAddressKey);
}

}  // namespace
