/*
 * Checks how a TextTable is built from an XML asset and how Insert fills placeholders in a text.
 * The fixture's tests work in a scratch assets folder: they build a table by asset and element
 * name, then look at Get, at entries or at the TextTableError thrown. The real asset test uses the
 * normal assets folder, which is why the fixture must put the path back. The insert test needs no
 * asset at all.
 */
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/File.h"
#include "state/TextTable.h"

namespace {

using engine::Application;

// Points the assets folder at a scratch folder whose string tables each test writes itself.
class TextTableTest : public testing::Test {
protected:
    void SetUp() override {
        // Read before SetAssetsPath replaces it, since TearDown has no other way to get the old
        // folder back.
        previous_ = Application::assetsPath();
        dir_ = Application::persistentDataPath() + "/text-table-assets";
        std::filesystem::create_directories(dir_ + "/strings");
        Application::SetAssetsPath(dir_);
    }
    void TearDown() override { Application::SetAssetsPath(previous_); }

    // The assertion ends only this helper, not the calling test, which goes on to build its table
    // after a failed write. Writing a name again replaces its file.
    void WriteAsset(const std::string& name, const std::string& xml) {
        ASSERT_TRUE(engine::File::WriteAllTextAtomic(dir_ + "/strings/" + name + ".xml", xml));
    }

private:
    std::string previous_;
    std::string dir_;
};

TEST_F(TextTableTest, ReadsTheFirstElementOfTheNameInDocumentOrder) {
    WriteAsset("labels", R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- outside every table element a comment is harmless -->
<Texts>
  <Older>
    <Labels0>
      <title>Route planner</title>
      <empty/>
      <blank></blank>
      <escaped>Fares &amp; seats &lt;3&gt;</escaped>
      <rich>Fly <b>now</b>!</rich>
      <spaced>  two  spaces  </spaced>
    </Labels0>
  </Older>
  <Labels0>
    <title>Later copy</title>
    <extra>only in the later copy</extra>
  </Labels0>
  <Labels1>
    <title>Routenplaner</title>
  </Labels1>
</Texts>
)");
    // Document order goes into an element before its next sibling, so the Labels0 nested in Older
    // comes before the shallower one that follows it.
    const TextTable table("strings/labels", "Labels0");
    EXPECT_EQ(table.Get("title"), "Route planner");
    EXPECT_EQ(table.Get("extra"), "") << "a later element of the same name is ignored";
    EXPECT_EQ(table.Get("empty"), "");
    EXPECT_EQ(table.Get("blank"), "");
    EXPECT_EQ(table.Get("missing"), "");
    EXPECT_EQ(table.Get("escaped"), "Fares & seats <3>");
    // Markup inside an entry is dropped and its text kept in order: "Fly ", "now" and "!" join up.
    EXPECT_EQ(table.Get("rich"), "Fly now!");
    EXPECT_EQ(table.Get("spaced"), "  two  spaces  ");
    // Get returns an empty string for a missing key as well as for an empty entry. Only the count
    // shows that empty and blank were stored: title, empty, blank, escaped, rich and spaced make
    // six.
    EXPECT_EQ(table.entries.size(), 6u);

    EXPECT_EQ(TextTable("strings/labels", "Labels1").Get("title"), "Routenplaner");
}

struct BrokenTable {
    const char* asset;
    const char* xml;
    const char* reason;  // part of the error message besides the asset's name
};

// GoogleTest finds this function by argument-dependent lookup and uses it to print the parameter;
// without it the struct would show as raw bytes.
void PrintTo(const BrokenTable& c, std::ostream* os) { *os << c.asset; }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class TextTableErrorTest : public TextTableTest, public testing::WithParamInterface<BrokenTable> {};

TEST_P(TextTableErrorTest, FailsWithAnErrorNamingTheAsset) {
    const BrokenTable& c = GetParam();
    WriteAsset(c.asset, c.xml);
    const std::string name = std::string("strings/") + c.asset;
    // Caught by hand because the message is examined, which EXPECT_THROW does not allow. An
    // exception of another type passes this handler and GoogleTest reports it as a failure.
    try {
        TextTable table(name, "Labels0");
        FAIL() << "built a table from " << name;
    } catch (const TextTableError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(name), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Broken, TextTableErrorTest,
    testing::Values(
        BrokenTable{"unclosed", "<Texts>\n<Labels0>\n<title>Open</Labels0>\n</Texts>\n", "not well-formed XML"},
        BrokenTable{"unclosed_line", "<Texts>\n<Labels0>\n<title>Open</Labels0>\n</Texts>\n", "line 3"},
        BrokenTable{"empty", "", "not well-formed XML"},
        BrokenTable{"two_roots", "<A><Labels0/></A><B/>", "not well-formed XML"},
        BrokenTable{"duplicate", "<Texts><Labels0><msg_1>One</msg_1><msg_1>Again</msg_1></Labels0></Texts>",
                    "duplicate key msg_1"},
        BrokenTable{"no_element", "<Texts><Labels1><title>x</title></Labels1></Texts>", "no element Labels0"},
        BrokenTable{"note_inside", "<Texts><Labels0><!-- note --><title>x</title></Labels0></Texts>",
                    "a comment where"},
        BrokenTable{"stray_words", "<Texts><Labels0>stray<title>x</title></Labels0></Texts>", "a text where"},
        BrokenTable{"raw_section", "<Texts><Labels0><![CDATA[raw]]></Labels0></Texts>", "a CDATA section where"}),
    [](const testing::TestParamInfo<BrokenTable>& info) { return std::string(info.param.asset); });

// The parser takes elements nested to any depth; an entry's text is read without a stack
// that grows with the depth (a recursive walk overflowed it at this depth).
TEST_F(TextTableTest, DeeplyNestedEntriesAreReadAsText) {
    constexpr int depth = 200000;
    const struct {
        const char* name;
        const char* open;
        const char* text;  // the text each level adds
    } cases[] = {
        {"elements only", "<a>", ""},
        {"text at every level", "<a>x", "x"},
        {"CDATA at every level", "<a><![CDATA[c]]>", "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string xml = "<Texts><Labels0><deep>";
        std::string expected;
        // Each level adds its text before the next one opens, so the expected string is 200000
        // copies of that text, then "end" from the innermost level. With elements only, just "end"
        // remains.
        for (int i = 0; i < depth; ++i) {
            xml += c.open;
            expected += c.text;
        }
        xml += "end";
        for (int i = 0; i < depth; ++i) xml += "</a>";
        xml += "</deep></Labels0></Texts>";
        WriteAsset("deep", xml);
        EXPECT_EQ(TextTable("strings/deep", "Labels0").Get("deep"), expected + "end");
    }
}

// No test may write an asset called none, since the scratch folder is not emptied between tests.
TEST_F(TextTableTest, MissingAssetIsAnError) { EXPECT_THROW(TextTable("strings/none", "Labels0"), TextTableError); }

TEST(TextTableRealAssetTest, GeneralTextsHoldEveryKeyTheGameReads) {
    const TextTable messages("strings/texts", "Messages0");
    // Looks in entries rather than calling Get, which could not tell a missing key from an empty
    // text. Raising the number of messages, news kinds or event kinds means raising the bound here
    // too.
    for (int id = 0; id < 210; ++id)
        EXPECT_TRUE(messages.entries.contains("msg_" + std::to_string(id))) << "message " << id;
    const TextTable news("strings/texts", "NewsKinds0");
    for (int kind = 0; kind < 20; ++kind)
        EXPECT_TRUE(news.entries.contains("news_" + std::to_string(kind))) << "news kind " << kind;
    const TextTable events("strings/texts", "Events0");
    for (int kind = 0; kind < 23; ++kind) {
        EXPECT_TRUE(events.entries.contains("event_title_" + std::to_string(kind))) << "event kind " << kind;
        EXPECT_TRUE(events.entries.contains("event_text_" + std::to_string(kind))) << "event kind " << kind;
    }
}

struct InsertCase {
    const char* text;
    // The list does not own its elements. The braces in the cases array keep them alive as long as
    // that array, but a case returned from a function would be left dangling.
    std::initializer_list<std::string_view> args;
    const char* expected;
};

TEST(TextTableInsertTest, ReplacesOnlyPlaceholdersThatHaveAnArgument) {
    // Several rows guard the index and the scan. 4294967296 is 2 to the 32nd and would wrap to 0
    // in 32 bits, wrongly picking "a". In the double braces only the inner {0} is replaced,
    // leaving one pair around "a". In the last row a second pass over the result would turn the
    // inserted {1} into "B" and give "BB".
    const InsertCase cases[] = {
        {"Fly to {0}.", {"Lisbon"}, "Fly to Lisbon."},
        {"{1} takes over {0}", {"Amberline Air", "Bluecrest Airways"}, "Bluecrest Airways takes over Amberline Air"},
        {"{0} and {0}", {"x"}, "x and x"},
        {"", {"x"}, ""},
        {"No placeholder", {"x"}, "No placeholder"},
        // Placeholders without an argument and anything that is not a placeholder stay as they stand.
        {"{0} lands at {1}", {"Flight 7"}, "Flight 7 lands at {1}"},
        {"Waiting for {0}", {}, "Waiting for {0}"},
        {"{", {"x"}, "{"},
        {"}{", {"x"}, "}{"},
        {"{0", {"x"}, "{0"},
        {"{x} { 0} {-1} {0:N0} {0,5}", {"a"}, "{x} { 0} {-1} {0:N0} {0,5}"},
        {"{{0}}", {"a"}, "{a}"},
        {"{00}", {"a"}, "a"},
        {"{99999999999999999999}", {"a"}, "{99999999999999999999}"},
        {"{4294967296}", {"a"}, "{4294967296}"},
        // An argument from outside is copied, never read as a format itself.
        {"Server says: {0}", {"{0}{1}{99999}"}, "Server says: {0}{1}{99999}"},
        {"{0}{1}", {"{1}", "B"}, "{1}B"},
    };
    for (const InsertCase& c : cases) EXPECT_EQ(TextTable::Insert(c.text, c.args), c.expected) << c.text;
}

}  // namespace
