// The UI script: what parses and what does not (with its line), and the
// player on a small canvas: clicks land on what the player would reach, waits
// count frames and seconds, expectations fail naming their line, holds keep
// the pointer down, a row is clicked by its cells, optional lines run only
// while their text is shown, and quit asks the game to quit.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/UiScript.h"
#include "engine/UiSupport.h"
#include "support/EngineTest.h"

using engine::UiScript;
using engine::UiScriptCommand;
using engine::UiScriptError;
using engine::UiScriptPlayer;

namespace {

// The figures an expect line may name. The 2 lets load be asked with two words or with none, while
// cash and month take no words. The unknown figure error lists the names in this order.
const std::vector<engine::UiScriptFigure> Figures{{"cash"}, {"month"}, {"load", 2}};

// Parses a script that is meant to be valid. An error is reported as a test failure with its line,
// and an empty list is returned so that the caller still gets a value; a test that indexes the
// result should check its size first.
std::vector<UiScriptCommand> Commands(const std::string& text) {
    auto parsed = UiScript::Parse(text, Figures);
    if (auto* e = std::get_if<UiScriptError>(&parsed)) ADD_FAILURE() << "line " << e->line << ": " << e->message;
    return std::get_if<std::vector<UiScriptCommand>>(&parsed) ? std::get<std::vector<UiScriptCommand>>(parsed)
                                                               : std::vector<UiScriptCommand>{};
}

TEST(UiScriptParseTest, EveryCommandWithItsArgumentsCommentsAndBlankLines) {
    const auto commands = Commands(
        "# a comment\n"
        "click \"New game\"   # and one after a command\n"
        "\n"
        "click-at 640 360\r\n"
        "click-path TitleScreen/MainPanel/NewGameButton\n"
        "drag 10 20 30.5 40\n"
        "wheel -2\n"
        "type \"Air \\\"One\\\" \\\\ #1\"\n"
        "key Return\n"
        "key Left Shift\n"
        "wait 12\n"
        "wait-seconds 1.5\n"
        "screenshot out/first.png\n"
        "expect-text \"$300,000\"\n"
        "expect-no-text \"Not available yet\"\n"
        "expect cash >= -5e3\n"
        "dismiss \"OK\" \"Close\"\n"
        "click-row \"Madrid\" \"Algiers\"\n"
        "hold \"+\" 1.5\n"
        "if-shown \"Month report\"\n"
        "end\n"
        "expect load \"New York\" London > 50\n"
        "quit\n");
    // The comment line and the blank line make no command. The check is fatal because every index
    // below relies on the count.
    ASSERT_EQ(commands.size(), 21u);
    using K = UiScriptCommand::Kind;
    EXPECT_EQ(commands[0].kind, K::Click);
    EXPECT_EQ(commands[0].text, "New game");
    EXPECT_EQ(commands[0].line, 2);
    // The source keeps the command as written but without its trailing comment; failure messages
    // quote it.
    EXPECT_EQ(commands[0].source, "click \"New game\"");
    // This line ends in \r\n, and the carriage return must not spoil the last number.
    EXPECT_EQ(commands[1].numbers, (std::vector<double>{640, 360}));
    EXPECT_EQ(commands[2].text, "TitleScreen/MainPanel/NewGameButton");
    EXPECT_EQ(commands[3].numbers, (std::vector<double>{10, 20, 30.5, 40}));
    EXPECT_EQ(commands[4].numbers[0], -2);
    // Inside quotes a backslash escapes a quote or another backslash, and # is an ordinary
    // character, not the start of a comment.
    EXPECT_EQ(commands[5].text, "Air \"One\" \\ #1");
    EXPECT_EQ(commands[6].key, engine::KeyCode::Return);
    EXPECT_EQ(commands[7].key, engine::KeyCode::LeftShift);
    EXPECT_EQ(commands[8].numbers[0], 12);
    EXPECT_EQ(commands[9].numbers[0], 1.5);
    EXPECT_EQ(commands[10].text, "out/first.png");
    EXPECT_EQ(commands[11].text, "$300,000");
    EXPECT_EQ(commands[12].kind, K::ExpectNoText);
    EXPECT_EQ(commands[13].op, ">=");
    // Numbers may have a sign and an exponent: -5e3 is read as -5000.
    EXPECT_EQ(commands[13].numbers[0], -5000);
    EXPECT_EQ(commands[13].line, 16);
    EXPECT_EQ(commands[14].words, (std::vector<std::string>{"OK", "Close"}));
    EXPECT_EQ(commands[15].kind, K::ClickRow);
    EXPECT_EQ(commands[15].words, (std::vector<std::string>{"Madrid", "Algiers"}));
    EXPECT_EQ(commands[16].kind, K::Hold);
    EXPECT_EQ(commands[16].text, "+");
    EXPECT_EQ(commands[16].numbers[0], 1.5);
    EXPECT_EQ(commands[17].kind, K::IfShown);
    EXPECT_EQ(commands[17].text, "Month report");
    EXPECT_EQ(commands[18].kind, K::End);
    EXPECT_EQ(commands[19].text, "load");
    // The words of a figure may be quoted or bare. Those between the figure's name and the
    // comparison are collected in order, and quotes are needed only to keep a space inside one
    // word.
    EXPECT_EQ(commands[19].words, (std::vector<std::string>{"New York", "London"}));
    EXPECT_EQ(commands[19].op, ">");
    EXPECT_EQ(commands[19].numbers[0], 50);
    EXPECT_EQ(commands[20].kind, K::Quit);
}

TEST(UiScriptParseTest, ALineThatDoesNotParseIsNamedWithWhatIsWrong) {
    // Each script is wrong in one place. The line is where the error must be reported, and says is
    // a part of the message, so the rest of the wording may change without breaking the case.
    struct Case {
        const char* script;
        int line;
        const char* says;
    } cases[] = {
        {"wait 1\nfly \"away\"\n", 2, "unknown command"},
        {"click New game\n", 1, "quoted"},
        {"click \"New game\n", 1, "not closed"},
        {"click \"a\"b\n", 1, "runs into"},
        {"click \"  \"\n", 1, "needs a text"},
        {"click-at 10\n", 1, "2 numbers"},
        {"click-at 10 ten\n", 1, "not a number"},
        {"drag 1 2 3 4 5\n", 1, "4 numbers"},
        {"wait 1.5\n", 1, "whole number"},
        {"wait -1\n", 1, "whole number"},
        {"wait-seconds -1\n", 1, "0 or more"},
        {"key Hyper\n", 1, "unknown key"},
        {"key\n", 1, "key name"},
        {"hold-key down 2\n", 1, "seconds above 0"},
        {"hold-key 2 hyper\n", 1, "unknown key"},
        {"hold-key 61 down\n", 1, "up to 60"},
        {"screenshot\n", 1, "file"},
        {"expect money > 1\n", 1, "unknown figure \"money\" (one of cash, month, load)"},
        {"expect cash => 1\n", 1, "unknown comparison"},
        {"expect cash > lots\n", 1, "not a number"},
        {"expect cash >\n", 1, "a figure, a comparison and a number"},
        {"wheel inf\n", 1, "not a number"},
        {"remember cash\n", 1, "a name and a path"},
        {"remember \"cash\" StatusBar/Cash\n", 1, "a name and a path"},
        {"remember cash StatusBar/Cash\nexpect-same money StatusBar/Cash\n", 2,
         "nothing is remembered as \"money\" before this line"},
        {"expect-same cash StatusBar/Cash\nremember cash StatusBar/Cash\n", 1, "nothing is remembered"},
        {"expect-more cash StatusBar/Cash\n", 1, "nothing is remembered"},
        {"dismiss\n", 1, "one quoted text or more"},
        {"dismiss \"OK\" Close\n", 1, "quoted texts"},
        {"click-row\n", 1, "one quoted text or more"},
        {"click-row \"Madrid\" Algiers\n", 1, "quoted texts"},
        {"hold \"+\"\n", 1, "one quoted text and seconds"},
        {"hold + 1\n", 1, "one quoted text and seconds"},
        {"hold \"+\" 0\n", 1, "above 0, up to 60"},
        {"hold \"+\" 61\n", 1, "above 0, up to 60"},
        {"wait 1\nend\n", 2, "end without an if-shown"},
        {"if-shown \"A\"\nif-shown \"B\"\nend\n", 1, "if-shown without its end"},
        {"if-shown \"A\"\nend\nif-shown \"B\"\n", 3, "if-shown without its end"},
        {"if-shown A\nend\n", 1, "one quoted text"},
        {"quit now\n", 1, "quit takes nothing"},
        {"expect cash \"A\" \"B\" > 1\n", 1, "cash takes no words"},
        {"expect load \"A\" > 1\n", 1, "load takes 2 words or none"},
    };
    for (const Case& c : cases) {
        auto parsed = UiScript::Parse(c.script, Figures);
        const auto* error = std::get_if<UiScriptError>(&parsed);
        // Stops at the first script that parses after all, since the checks below read through the
        // pointer.
        ASSERT_NE(error, nullptr) << c.script;
        EXPECT_EQ(error->line, c.line) << c.script;
        EXPECT_NE(error->message.find(c.says), std::string::npos) << c.script << " says " << error->message;
    }
}

// Fixture that runs scripts against the real engine loop, with made-up figures and a screenshot
// writer that only records names.
class UiScriptPlayerTest : public EngineTest {
protected:
    // Runs the frames as the app does, up to `limit`; the frames it took.
    int Play(UiScriptPlayer& player, int limit = 400) {
        // The player can finish on either side of a frame, so done() is asked twice. When
        // BeforeFrame() finishes the script, no further frame is run or counted, which is why
        // "wait 10" gives exactly 10. Reaching the limit leaves the player unfinished, without a
        // failure of its own.
        int frames = 0;
        while (frames < limit) {
            player.BeforeFrame();
            if (player.done()) break;
            engine::Runtime::Step(1.0 / 30.0);
            ++frames;
            player.AfterFrame();
            if (player.done()) break;
        }
        return frames;
    }
    UiScriptPlayer Player(const std::string& script, std::optional<double> cash = 100) {
        // The figure source knows cash without words and load for Madrid and Algiers, which is 80.
        // Everything else, month included, gives nullopt, which the player reports as not
        // available. The screenshot callback holds the fixture's this pointer, so a player must
        // not outlive its test.
        return UiScriptPlayer(
            Commands(script),
            [cash](std::string_view name, const std::vector<std::string>& words) -> std::optional<double> {
                if (name == "load" && words == std::vector<std::string>{"Madrid", "Algiers"}) return 80;
                return name == "cash" && words.empty() ? cash : std::nullopt;
            },
            [this](const std::string& file) {
                // The name is recorded before the result is decided, so shots lists refused files
                // too.
                shots.push_back(file);
                return file != "unwritable.png";
            });
    }
    std::vector<std::string> shots;
};

TEST_F(UiScriptPlayerTest, AClickReachesTheButtonThePlayerCouldPressNotOneUnderAPanel) {
    auto* canvas = uitest::MakeCanvas();
    int covered = 0, open = 0, late = 0;
    // Two buttons share the text "OK". The cover is larger than the first one (260 by 120 over 200
    // by 60) and hides all of it, so a player choosing by text alone could take the wrong one.
    uitest::MakeButton(canvas, "OK", {-300, 0}, {200, 60}, &covered);
    uitest::MakeButton(canvas, "OK", {300, 0}, {200, 60}, &open);
    uitest::MakePanel(canvas, "Cover", {-300, 0}, {260, 120});  // made later: on top of the first
    engine::Runtime::Step(1.0 / 30.0);
    UiScriptPlayer player = Player("click \"OK\"\nwait 3\nclick \"Later\"\n");
    // These frames are driven by hand so that the third button can be added on the way. Frame 20
    // lies well past the first click and its wait of 3, so the last click has to wait for a button
    // that does not exist yet.
    for (int frame = 0; frame < 30; ++frame) {
        player.BeforeFrame();
        engine::Runtime::Step(1.0 / 30.0);
        if (frame == 20) uitest::MakeButton(canvas, "Later", {0, -200}, {200, 60}, &late);
    }
    // Finishes whatever the 30 frames above have left of the script.
    Play(player);
    EXPECT_FALSE(player.failed()) << player.failure();
    EXPECT_EQ(covered, 0);
    EXPECT_EQ(open, 1);
    EXPECT_EQ(late, 1) << "a click waits for its button to appear";
}

TEST_F(UiScriptPlayerTest, WaitsCountFramesAndGameSeconds) {
    UiScriptPlayer frames = Player("wait 10\n");
    EXPECT_EQ(Play(frames), 10);
    // At half speed a step of 1/30 second adds 1/60 second of game time, so one game second takes
    // 60 frames. A wait in frames is counted without regard to the scale.
    engine::Time::SetTimeScale(0.5f);
    UiScriptPlayer seconds = Player("wait-seconds 1\n");
    EXPECT_EQ(Play(seconds), 60) << "game time runs at half speed";
    EXPECT_FALSE(seconds.failed());
}

TEST_F(UiScriptPlayerTest, ExpectationsAndScreenshotsFailNamingTheirLine) {
    auto* canvas = uitest::MakeCanvas();
    // The label says more than the scripts ask for: "$100" and "Cash" are both found in "Cash:
    // $100", so a text counts as shown when a label contains it.
    uitest::MakeButton(canvas, "Cash: $100", {0, 0});
    engine::Runtime::Step(1.0 / 30.0);
    struct Case {
        const char* script;
        int failingLine;  // 0: all hold
        const char* says;
    } cases[] = {
        {"expect-text \"$100\"\nexpect-no-text \"$200\"\nexpect cash == 100\nexpect cash < 101\n", 0, ""},
        {"wait 1\nexpect-text \"$200\"\n", 2, "line 2: expect-text \"$200\": the text is not shown"},
        {"expect-no-text \"Cash\"\n", 1, "the text is shown"},
        {"expect cash > 100\n", 1, "line 1: expect cash > 100: cash is 100"},
        {"expect month == 1\n", 1, "the figure month is not available now"},
        {"expect load \"Madrid\" \"Algiers\" == 80\n", 0, ""},
        {"expect load \"Madrid\" \"Boston\" > 0\n", 1, "the figure load \"Madrid\" \"Boston\" is not available now"},
        {"click \"Nowhere\"\n", 1, "no interactable object shows \"Nowhere\""},
        {"click-path Canvas/Missing\n", 1, "no object at"},
        {"screenshot a.png\nscreenshot unwritable.png\nwait 1\n", 2, "could not be written to unwritable.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        UiScriptPlayer player = Player(c.script);
        Play(player);
        // A failed script is done as well, so this also shows that the player gives up on a
        // missing button within the frame limit of Play() instead of waiting for ever.
        EXPECT_TRUE(player.done());
        EXPECT_EQ(player.failed(), c.failingLine != 0) << player.failure();
        if (c.failingLine) {
            EXPECT_EQ(player.line(), c.failingLine);
            EXPECT_NE(player.failure().find(c.says), std::string::npos) << player.failure();
        }
    }
    // Only the last case takes screenshots. Both names are there because the writer was asked for
    // the second one before it refused it.
    EXPECT_EQ(shots, (std::vector<std::string>{"a.png", "unwritable.png"}));
}

TEST(UiScriptParseTest, RememberAndExpectSameTakeANameAndAPath) {
    // The path may be quoted or bare. A bare path runs to the end of the line, so the space in
    // "Date Text" belongs to it.
    const auto commands = Commands("remember date \"StatusBar/Bar/Date Text\"\nexpect-same date StatusBar/Bar/Date Text\n");
    ASSERT_EQ(commands.size(), 2u);
    for (const UiScriptCommand& c : commands) {
        EXPECT_EQ(c.name, "date");
        EXPECT_EQ(c.text, "StatusBar/Bar/Date Text");
    }
    EXPECT_EQ(commands[1].kind, UiScriptCommand::Kind::ExpectSame);
    EXPECT_EQ(Commands("remember cash Bar/Cash\nexpect-more cash Bar/Cash\n")[1].kind, UiScriptCommand::Kind::ExpectMore);
}

TEST_F(UiScriptPlayerTest, ATextRememberedIsComparedWithTheOneShownLater) {
    auto* canvas = uitest::MakeCanvas();
    // MakeButton() uses the name both for the object and for its label. The path Canvas/$100
    // therefore goes on finding this button after the label's text has changed.
    engine::Button* cash = uitest::MakeButton(canvas, "$100", {0, 0});
    engine::Runtime::Step(1.0 / 30.0);
    // The text sits on a child of the button, while the scripts name the button itself; the player
    // looks for the text below the object at the path.
    auto* label = cash->gameObject().GetComponentInChildren<engine::Text>();
    struct Case {
        const char* command;
        const char* shownLater;
        const char* path;
        const char* failure;  // empty: it holds
    } cases[] = {
        {"expect-same", "$100", "Canvas/$100", ""},
        {"expect-same", "$250", "Canvas/$100",
         "line 3: expect-same cash Canvas/$100: \"$250\" is shown, \"$100\" was remembered"},
        {"expect-same", "$100", "Canvas/Gone", "line 3: expect-same cash Canvas/Gone: no text at \"Canvas/Gone\""},
        // The numbers compared, whatever their format: 1,250 is more than 100, 99 and -250 are not.
        {"expect-more", "1.250 €", "Canvas/$100", ""},
        {"expect-more", "$99", "Canvas/$100",
         "line 3: expect-more cash Canvas/$100: \"$99\" is shown, not more than \"$100\" remembered"},
        {"expect-more", "-$250", "Canvas/$100", "not more than"},
        // Money in its unit: $1.2M and $0.5K are more than $100, $0.09K is not.
        {"expect-more", "$1.2M", "Canvas/$100", ""},
        {"expect-more", "$0.5K", "Canvas/$100", ""},
        {"expect-more", "$0.09K", "Canvas/$100", "not more than"},
        {"expect-more", "None", "Canvas/$100", "not more than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.shownLater);
        // Every case starts from the same text, whatever the case before it left on the label.
        label->SetText("$100");
        UiScriptPlayer player =
            Player(fmt::format("remember cash Canvas/$100\nwait 2\n{} cash {}\n", c.command, c.path));
        // The frames are written out because the text has to change in the middle of the script,
        // which Play() leaves no room for.
        for (int frame = 0; frame < 10 && !player.done(); ++frame) {
            player.BeforeFrame();
            engine::Runtime::Step(1.0 / 30.0);
            // By now the first line has remembered "$100", and the wait of 2 still keeps the third
            // line back. Changing the text before the first frame would make the new text the
            // remembered one.
            if (frame == 0) label->SetText(c.shownLater);
            player.AfterFrame();
        }
        EXPECT_TRUE(player.done());
        // An empty failure or one starting with "line" is compared whole, so that an unexpected
        // failure cannot slip through a case that should hold. The others are only searched for.
        if (std::string_view(c.failure).starts_with("line") || !*c.failure)
            EXPECT_EQ(player.failure(), c.failure);
        else
            EXPECT_NE(player.failure().find(c.failure), std::string::npos) << player.failure();
    }
}

TEST_F(UiScriptPlayerTest, DismissClicksWhatThePlayerCanReachUntilNoneOfItIsShown) {
    auto* canvas = uitest::MakeCanvas();
    int closes = 0, oks = 0;
    // A screen's Close under a message with its OK; each goes when it is clicked.
    engine::Button* close = uitest::MakeButton(canvas, "Close", {0, 0}, {200, 60}, &closes);
    // Each button removes itself when clicked. Dismiss goes on until none of its texts is shown,
    // so a button that stayed would be clicked again.
    close->onClick.AddListener([close] { engine::GameObject::Destroy(&close->gameObject()); });
    engine::Button* ok = uitest::MakeButton(canvas, "OK", {0, 0}, {300, 120}, &oks);
    ok->onClick.AddListener([ok] { engine::GameObject::Destroy(&ok->gameObject()); });
    engine::Button* stays = uitest::MakeButton(canvas, "Stays", {0, -200});
    engine::Runtime::Step(1.0 / 30.0);

    // Close is named first but lies wholly under the larger OK. The order of the clicks comes from
    // what can be reached, not from the order of the texts.
    UiScriptPlayer player = Player("dismiss \"Close\" \"OK\"\n");
    Play(player);
    EXPECT_FALSE(player.failed()) << player.failure();
    EXPECT_EQ(oks, 1) << "the covered Close waits for the OK over it";
    EXPECT_EQ(closes, 1);

    struct Case {
        const char* script;
        const char* failure;
    } cases[] = {
        {"dismiss \"Gone\" \"Away\"\n",
         "line 1: dismiss \"Gone\" \"Away\": no interactable object shows \"Gone\" or \"Away\""},
        {"dismiss \"Stays\"\n", "\"Stays\" is still shown after 10 clicks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        UiScriptPlayer failing = Player(c.script);
        // More frames than usual are allowed, because the second script goes through ten clicks
        // before it fails.
        Play(failing, 1000);
        EXPECT_TRUE(failing.done());
        EXPECT_NE(failing.failure().find(c.failure), std::string::npos) << failing.failure();
    }
    EXPECT_TRUE(stays->gameObject().activeSelf());
}

TEST_F(UiScriptPlayerTest, AGameCommandRunsTheCommandsItMakesWhenTheScriptReachesIt) {
    auto* canvas = uitest::MakeCanvas();
    int presses = 0;
    uitest::MakeButton(canvas, "OK", {0, 0}, {200, 60}, &presses);
    engine::Runtime::Step(1.0 / 30.0);
    // "press WORD": a click on the button showing the word; "press nothing" refuses.
    int made = 0;
    engine::UiScriptGameCommand press;
    press.name = "press";
    // Called while parsing: an empty string accepts the words, and any other text becomes the
    // message of a parse error on that line.
    press.check = [](const engine::UiScriptGameCommand::Words& words) {
        return words.size() == 1 ? std::string() : std::string("press takes one word");
    };
    // Called while playing: gives either the commands to run in place of this one or a text saying
    // why there are none. It may read words[0] because check has let through exactly one word. The
    // counter shows when and how often it is called.
    press.expand = [&made](const engine::UiScriptGameCommand::Words& words)
        -> std::variant<std::vector<UiScriptCommand>, std::string> {
        ++made;
        if (words[0] == "nothing") return std::string("nothing to press");
        return Commands(fmt::format("click \"{}\"\nwait 1\n", words[0]));
    };

    auto unparsed = UiScript::Parse("wait 1\npress\n", Figures, {press});
    ASSERT_TRUE(std::holds_alternative<UiScriptError>(unparsed));
    EXPECT_EQ(std::get<UiScriptError>(unparsed).line, 2);
    EXPECT_EQ(std::get<UiScriptError>(unparsed).message, "press takes one word");

    struct Case {
        const char* script;
        const char* failure;  // empty: it holds
    } cases[] = {
        {"wait 1\npress OK\nwait 1\n", ""},
        {"wait 1\npress Nowhere\n",
         "line 2: press Nowhere: click \"Nowhere\": no interactable object shows \"Nowhere\""},
        {"press nothing\n", "line 1: press nothing: nothing to press"},
    };
    // A failure inside the made commands is reported under the line of the script that made them,
    // followed by the game command's source and then the inner command's. A refusal has no inner
    // command to name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        auto parsed = UiScript::Parse(c.script, Figures, {press});
        ASSERT_TRUE(std::holds_alternative<std::vector<UiScriptCommand>>(parsed));
        const int before = made;
        // No figure source or screenshot writer is given, as these scripts use neither. The game
        // command is passed to the player as well as to the parser: one checks it, the other
        // expands it.
        UiScriptPlayer player(std::get<std::vector<UiScriptCommand>>(parsed), nullptr, nullptr, {press});
        EXPECT_EQ(made, before) << "made when it is reached, not before";
        Play(player);
        EXPECT_EQ(made, before + 1);
        EXPECT_EQ(player.failure(), c.failure);
    }
    // Only the first script names a button that exists, so there is one press in all.
    EXPECT_EQ(presses, 1);
}

TEST_F(UiScriptPlayerTest, AGreyedButtonFailsOtherwiseThanAMissingOne) {
    auto* canvas = uitest::MakeCanvas();
    int clicks = 0;
    // The label stays visible on a disabled button, which lets the player tell "shown but
    // disabled" from a text that no button has.
    uitest::MakeButton(canvas, "Deliver now", {0, 0}, {200, 60}, &clicks)->SetInteractable(false);
    engine::Runtime::Step(1.0 / 30.0);
    struct Case {
        const char* script;
        const char* failure;
    } cases[] = {
        {"click \"Deliver now\"\n", "line 1: click \"Deliver now\": \"Deliver now\" is shown but disabled"},
        {"hold \"Deliver now\" 1\n", "\"Deliver now\" is shown but disabled"},
        {"click \"Deliver later\"\n", "no interactable object shows \"Deliver later\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        UiScriptPlayer player = Player(c.script);
        Play(player);
        EXPECT_NE(player.failure().find(c.failure), std::string::npos) << player.failure();
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiScriptPlayerTest, AHoldKeepsThePointerDownOnItsButtonForItsGameTime) {
    auto* canvas = uitest::MakeCanvas();
    int clicks = 0;
    uitest::MakeButton(canvas, "+", {0, 0}, {80, 60}, &clicks);
    engine::Runtime::Step(1.0 / 30.0);
    UiScriptPlayer player = Player("hold \"+\" 1\n");
    int heldFrames = 0;
    int clicksWhileHeld = 0;
    // Written out instead of using Play() because the mouse button has to be read between the step
    // and AfterFrame().
    for (int frame = 0; frame < 100 && !player.done(); ++frame) {
        player.BeforeFrame();
        if (player.done()) break;
        engine::Runtime::Step(1.0 / 30.0);
        if (engine::Input::GetMouseButton(0)) {
            ++heldFrames;
            // Overwritten on each held frame, so it ends as the click count at the last frame
            // before the release.
            clicksWhileHeld = clicks;
        }
        player.AfterFrame();
    }
    EXPECT_FALSE(player.failed()) << player.failure();
    // One second at 1/30 second a step is 30 frames. The upper bound of 33 leaves a little room
    // for the frames on which the press and the release are seen.
    EXPECT_GE(heldFrames, 30) << "a second of game time at 30 frames a second";
    EXPECT_LE(heldFrames, 33);
    EXPECT_EQ(clicksWhileHeld, 0) << "nothing is released while held";
    EXPECT_EQ(clicks, 1) << "let go over the button";
}

TEST_F(UiScriptPlayerTest, ARowIsClickedByTheTextsOfItsCells) {
    auto* canvas = uitest::MakeCanvas();
    // Two rows of a route list, each with its two airports in labels of their own.
    int algiers = 0, boston = 0;
    // The button's own label carries the first airport and a child object carries the second, so
    // no single label holds both. Finding the row means gathering the texts below one button.
    const auto row = [&](const char* from, const char* to, float y, int* clicks) {
        engine::Button* r = uitest::MakeButton(canvas, from, {0, y}, {600, 50}, clicks);
        engine::GameObject* cell = engine::GameObject::CreateUI("Destination", &r->transform());
        cell->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {150, 0}, {200, 40});
        cell->AddComponent<engine::Text>()->SetText(to);
    };
    row("Madrid \xe2\x80\x93", " Algiers", 100, &algiers);
    row("Madrid \xe2\x80\x93", " Boston", 0, &boston);
    engine::Runtime::Step(1.0 / 30.0);
    // Both rows contain "Madrid", so the second text has to decide.
    UiScriptPlayer player = Player("click-row \"Madrid\" \"Boston\"\nwait 2\n");
    Play(player);
    EXPECT_FALSE(player.failed()) << player.failure();
    EXPECT_EQ(boston, 1);
    EXPECT_EQ(algiers, 0);
    // Each of these texts is shown, but in different rows. One row must hold them all.
    UiScriptPlayer none = Player("click-row \"Algiers\" \"Boston\"\n");
    Play(none);
    EXPECT_NE(none.failure().find("no interactable object shows \"Algiers\" and \"Boston\""), std::string::npos)
        << none.failure();
}

TEST_F(UiScriptPlayerTest, AnOptionalStepRunsOnlyWhileItsTextIsShown) {
    auto* canvas = uitest::MakeCanvas();
    int closes = 0;
    uitest::MakeButton(canvas, "Month report", {0, 100});
    uitest::MakeButton(canvas, "Close", {0, 0}, {200, 60}, &closes);
    engine::Runtime::Step(1.0 / 30.0);
    // Every click on "Nowhere" would fail the script if it were run. The inner block is reached
    // but skipped, and its end closes only that block; the last block is skipped as a whole.
    // "report" is enough to find "Month report".
    UiScriptPlayer player = Player(
        "if-shown \"report\"\n"
        "  click \"Close\"\n"
        "  if-shown \"Not shown\"\n"
        "    click \"Nowhere\"\n"
        "  end\n"
        "end\n"
        "if-shown \"Fuel tanks\"\n"
        "  click \"Nowhere\"\n"
        "end\n"
        "wait 2\n");
    Play(player);
    EXPECT_FALSE(player.failed()) << player.failure();
    EXPECT_EQ(closes, 1);
}

TEST_F(UiScriptPlayerTest, QuitAsksTheGameToQuitAndNoLineAfterItRunsFirst) {
    UiScriptPlayer last = Player("wait 1\nquit\n");
    for (int frame = 0; frame < 5 && !engine::Runtime::quitRequested(); ++frame) {
        last.BeforeFrame();
        engine::Runtime::Step(1.0 / 30.0);
    }
    ASSERT_TRUE(engine::Runtime::quitRequested());
    // Quitting takes three steps: the script's request, the engine's quit call, which returns true
    // here, and GameQuit(), which tells the player that the game has ended.
    EXPECT_TRUE(engine::Runtime::SendApplicationQuit());
    last.GameQuit();
    EXPECT_TRUE(last.done());
    EXPECT_FALSE(last.failed());

    // Cash is 100 here, so the second line would fail at once if it were run. That there is no
    // failure after BeforeFrame() shows that the player stops at the quit.
    UiScriptPlayer early = Player("quit\nexpect cash == 0\n");
    early.BeforeFrame();
    EXPECT_FALSE(early.failed()) << "the expect waits for the quit: " << early.failure();
    ASSERT_TRUE(engine::Runtime::quitRequested());
    engine::Runtime::SendApplicationQuit();
    early.GameQuit();
    // Lines still left when the game ends are a failure, and the message names the first of them.
    EXPECT_EQ(early.failure(), "line 2: expect cash == 0: the game quit before this line");
}

TEST_F(UiScriptPlayerTest, AHeldKeyStaysDownForItsSecondsOfGameTime) {
    // Half a second is 15 frames at 1/30 second a step, and up to 17 are accepted. The key name is
    // in lower case here, unlike "Left Shift" in the parse test, so case does not matter.
    UiScriptPlayer player = Player("hold-key 0.5 left shift\n");
    int heldFrames = 0;
    for (int frame = 0; frame < 40 && !player.done(); ++frame) {
        player.BeforeFrame();
        engine::Runtime::Step(1.0 / 30.0);
        if (engine::Input::GetKey(engine::KeyCode::LeftShift)) ++heldFrames;
    }
    EXPECT_TRUE(player.done());
    EXPECT_GE(heldFrames, 15);
    EXPECT_LE(heldFrames, 17);
    // The key must be up again once the script is done, or it would stay pressed for whatever runs
    // next.
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::LeftShift));
}

TEST_F(UiScriptPlayerTest, KeysAndTextReachTheGame) {
    UiScriptPlayer player = Player("type \"Air\"\nkey Return\n");
    std::string typed;
    bool returned = false;
    for (int frame = 0; frame < 5 && !player.done(); ++frame) {
        player.BeforeFrame();
        engine::Runtime::Step(1.0 / 30.0);
        // The text is gathered over all frames, so it does not matter how the letters are spread.
        // The key press is latched for a like reason: GetKeyDown() is true only on the frame the
        // key goes down.
        typed += engine::Input::inputString();
        returned = returned || engine::Input::GetKeyDown(engine::KeyCode::Return);
    }
    EXPECT_EQ(typed, "Air");
    EXPECT_TRUE(returned);
}

}  // namespace
