/*
 * Drives the new game pages by clicks on object paths and checks what lands in the game state. The
 * pages come in a fixed order: setup panel, airport filter, home airport picker, airline setup,
 * then the world, with a waiting panel between if years are played first. The fixture's helpers
 * walk the early pages, and a test takes over where its own subject begins. Clicks take effect
 * over the following frames, so steps are run before the next page is looked up. The emblem picker
 * and the livery editor are covered here too, the editor from a game under way.
 */
#include <gtest/gtest.h>

#include <string>

#include "company/AirlineSetupScreen.h"
#include "company/EmblemPickerScreen.h"
#include "company/HomeAirportPicker.h"
#include "company/LiveryEditor.h"
#include "company/NewGameSetupPanel.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GlobalRegistry.h"
#include "state/MessageIds.h"
#include "support/LoopbackServer.h"
#include "ui/RepeatStepper.h"
#include "ui/TouchScroller.h"
#include "ui/WorldFixture.h"

namespace {

using engine::GameObject;
using engine::UiHarness;

// Gives null both when the path finds nothing and when the object lacks the component, so callers
// assert on the result before using it.
template <class T>
T* Screen(const char* path) {
    GameObject* o = UiHarness::Find(path);
    return o ? o->GetComponent<T>() : nullptr;
}

class NewGameScreensTest : public WorldTest {
protected:
    // Title and New game: the setup panel is up.
    GameManager& ToSetupPanel() {
        GameManager& gm = BootToTitle();
        // The helpers use EXPECT because GoogleTest's ASSERT macros return without a value and do
        // not compile in a function that returns one.
        EXPECT_TRUE(UiHarness::Click("TitleScreen/MainPanel/NewGameButton"));
        Step(3);
        return gm;
    }
    // From the panel with its options as they stand to the home airport picker.
    HomeAirportPicker* ToPicker() {
        EXPECT_TRUE(UiHarness::Click("NewGameSetupPanel/Sheet/NextButton"));
        Step(3);
        // All keeps every airport in play, so the picker's lists are not narrowed by the filter.
        EXPECT_TRUE(UiHarness::Click("AirportFilterScreen/Window/All"));
        EXPECT_TRUE(UiHarness::Click("AirportFilterScreen/Window/Confirm"));
        Step(3);
        return Screen<HomeAirportPicker>("HomeAirportPicker");
    }
    // Stops at nothing: a failed click is reported with its path and the remaining presses still
    // run.
    static void Press(const std::string& path, int times = 1) {
        for (int i = 0; i < times; ++i) {
            EXPECT_TRUE(UiHarness::Click(path)) << path;
            Step(5);  // a stepper's tap steps after its first tick
        }
    }
};

// The whole setup as a new player goes through it, each choice landing in the game.
TEST_F(NewGameScreensTest, TheChoicesOfEveryPageReachTheWorld) {
    GameManager& gm = ToSetupPanel();
    auto* panel = Screen<NewGameSetupPanel>("NewGameSetupPanel");
    ASSERT_NE(panel, nullptr);
    Press("NewGameSetupPanel/Sheet/RivalsPlus", 2);
    EXPECT_EQ(UiHarness::TextOf("NewGameSetupPanel/Sheet/RivalsValue"), "12");
    // Setting the step does not tell the panel anything; the event has to be raised by hand, as a
    // drag would do.
    panel->period->leftStep = 1;  // the start handle dragged one decade on
    panel->period->onChanged.Invoke();
    EXPECT_EQ(UiHarness::TextOf("NewGameSetupPanel/Sheet/PeriodValue"), "1970 to 2030");

    HomeAirportPicker* picker = ToPicker();
    ASSERT_NE(picker, nullptr);
    // Europe by the lists: its region row, then its second country's last airport.
    int europe = -1;
    for (int r = 0; r < GameConstants::RegionCount; ++r)
        if (gm.regionNames[r] == "Europe") europe = r;
    ASSERT_GE(europe, 0);
    // Region rows are named by region number, not by their place in the list. Country rows are
    // named 100 plus their place and airport rows 200 plus theirs, so 101 below is the second
    // country.
    Press("HomeAirportPicker/Lists/List0/Viewport/Content/" + std::to_string(europe));
    const int country = picker->lists.CountryAt(gm, europe, 1);
    Press("HomeAirportPicker/Lists/List1/Viewport/Content/101");
    EXPECT_EQ(picker->selection[1], country);
    // Places count from 0, so a country with 4 airports ends at place 3, which is row 203.
    const int last = picker->lists.countryAirportCount[country] - 1;
    Press("HomeAirportPicker/Lists/List2/Viewport/Content/" + std::to_string(200 + last));
    const int byList = picker->lists.AirportAt(gm, country, last);
    EXPECT_EQ(gm.companyHomeAirport[0], byList);
    EXPECT_EQ(UiHarness::TextOf("HomeAirportPicker/Lists/Header2"), gm.airports[byList].name);
    // Then another airport of Europe by its marker on the globe.
    const int other = picker->lists.AirportAt(gm, picker->lists.CountryAt(gm, europe, 0), 0);
    // The choice enters through the globe map as a message, so the way from the globe to the
    // picker is tested along with the picker.
    GlobalRegistry::Send(GlobalRegistry::globeMap, "ForwardSelection", other);
    Step();
    EXPECT_EQ(gm.companyHomeAirport[0], other);
    // The lists must follow the globe: the second country was selected before, and now the first
    // one is.
    EXPECT_EQ(picker->selection[1], picker->lists.CountryAt(gm, europe, 0));
    Press("HomeAirportPicker/Card/NextButton");

    auto* setup = Screen<AirlineSetupScreen>("AirlineSetupScreen");
    ASSERT_NE(setup, nullptr);
    setup->nameField->SetText("Aurora Wings");
    setup->channelSliders[0]->SetValue(10);  // part 0, the body, is selected at the start
    Press("AirlineSetupScreen/Sheet/LogoButton");
    // Emblem cells are named from 1 while the stored emblem counts from 0, so cell 8 stores 7.
    Press("EmblemPicker/Sheet/Grid/Viewport/Content/8");
    Press("AirlineSetupScreen/Sheet/ConfirmButton", 1);
    Step(3);

    ASSERT_TRUE(engine::SceneManager::IsLoaded(SceneNames::World));
    // The start one decade after 1960 is month 120, and the clock must stand there too because no
    // years were played first.
    EXPECT_EQ(gm.currentMonth, 120);
    EXPECT_EQ(gm.startMonth, 120);
    EXPECT_EQ(gm.companyCount, 13);
    EXPECT_EQ(gm.companyNames[0], "Aurora Wings");
    EXPECT_EQ(gm.companyHomeAirport[0], other);
    // Confirming gives the player 20 slots at the home airport.
    EXPECT_EQ(gm.companyAirports[0][other].slots, 20);
    EXPECT_EQ(gm.companyLogo[0], 7);
    EXPECT_EQ(gm.companyClassTable[0][0][0], 10);
    // Part 1 was not selected when the slider moved, so it keeps its 255.
    EXPECT_EQ(gm.companyClassTable[0][1][0], 255);
    EXPECT_EQ(gm.companyMoney[0], 300000);
    EXPECT_TRUE(Shown("Aurora Wings"));
}

TEST_F(NewGameScreensTest, ThePanelWritesTheCashLiveAndAStandardStartDropsTheCustomChoices) {
    GameManager& gm = ToSetupPanel();
    Press("NewGameSetupPanel/Sheet/StartKindPlus");
    EXPECT_TRUE(UiHarness::Find("NewGameSetupPanel/Sheet/CustomStart")->activeSelf());
    // Seven steps of 100,000 on top of 300,000 make 1,000,000, written while the panel is still
    // open.
    Press("NewGameSetupPanel/Sheet/CustomStart/MoneyPlus", 7);
    EXPECT_EQ(gm.companyMoney[0], 1000000);
    EXPECT_EQ(gm.companyValue[0], 1000000);
    struct Case {
        int years;
        const char* text;
    };
    // The presses add up: the first turn reaches 1 year and the second 2, which covers the
    // singular and the plural text.
    for (const Case c : {Case{1, "1 year"}, Case{2, "2 years"}}) {
        Press("NewGameSetupPanel/Sheet/CustomStart/PreRunPlus");
        EXPECT_EQ(UiHarness::TextOf("NewGameSetupPanel/Sheet/CustomStart/PreRunValue"), c.text) << c.years;
    }
    Press("NewGameSetupPanel/Sheet/StartKindMinus");
    EXPECT_FALSE(UiHarness::Find("NewGameSetupPanel/Sheet/CustomStart")->activeSelf());
    Press("NewGameSetupPanel/Sheet/NextButton");
    // The million is already in the game state at this point, so Next has to write the standard
    // cash over it, not just ignore the stepper.
    EXPECT_EQ(gm.companyMoney[0], 300000);
    EXPECT_EQ(gm.preRunYears, 0);
    EXPECT_NE(UiHarness::Find("AirportFilterScreen"), nullptr);
}

// A custom start plays its years one month turn a frame, the waiting panel
// counting the years, and only then opens the world.
TEST_F(NewGameScreensTest, APreRunShowsItsProgressBehindTheWaitingPanel) {
    GameManager& gm = ToSetupPanel();
    Press("NewGameSetupPanel/Sheet/StartKindPlus");
    Press("NewGameSetupPanel/Sheet/CustomStart/PreRunPlus", 2);
    ToPicker();
    Press("HomeAirportPicker/Card/NextButton");
    auto* setup = Screen<AirlineSetupScreen>("AirlineSetupScreen");
    ASSERT_NE(setup, nullptr);
    setup->nameField->SetText("Early Air");
    // The emblem is set directly to skip the picker page. Without one the confirm would be refused
    // and no pre-run would start.
    gm.companyLogo[0] = 3;
    setup->ShowLogo();
    // A bare click and a single step, because Press runs five frames and each of them would play a
    // month before the first reading.
    ASSERT_TRUE(UiHarness::Click("AirlineSetupScreen/Sheet/ConfirmButton"));
    Step();
    EXPECT_EQ(UiHarness::TextOf("TitleFlowWaitPanel/Card/Label"), "The world plays the years before your start: 0 of 2 done");
    auto bar = [] {
        const GameObject* fill = UiHarness::Find("TitleFlowWaitPanel/Card/Bar/Fill");
        // With the panel gone this gives -1, which no filled bar can show.
        return fill ? fill->GetComponent<engine::Image>()->fillAmount() : -1.0f;
    };
    const float first = bar();
    Step(6);
    // The expected fill comes from the game's own month, over the 24 months of two years: 6 months
    // played would be 0.25.
    EXPECT_FLOAT_EQ(bar(), static_cast<float>(gm.currentMonth - gm.startMonth) / 24) << "month by month";
    EXPECT_GT(bar(), first);
    // That makes 14 steps since the click, past the 12 months of the first year and short of the
    // 24 that open the world.
    Step(7);
    EXPECT_EQ(UiHarness::TextOf("TitleFlowWaitPanel/Card/Label"), "The world plays the years before your start: 1 of 2 done");
    EXPECT_FALSE(engine::SceneManager::IsLoaded(SceneNames::World));
    // 30 steps in all leave a few frames after the 24th month for the world to load and the
    // waiting panel to go.
    Step(16);
    EXPECT_TRUE(engine::SceneManager::IsLoaded(SceneNames::World));
    EXPECT_EQ(gm.currentMonth, 24);
    EXPECT_EQ(UiHarness::Find("TitleFlowWaitPanel"), nullptr);
}

TEST_F(NewGameScreensTest, ThePickerClearsThePlayersSlotsOnlyInTheSetupAndTakesGlobeTapsOfOpenAirports) {
    GameManager& gm = NewStandardGame();
    const int home = gm.companyHomeAirport[0];
    ASSERT_EQ(gm.companyAirports[0][home].slots, 20);
    // In a game under way the picker refuses to open: the slots stay.
    engine::Instantiate(*engine::Resources::LoadPrefab(HomeAirportPicker::PrefabPath));
    Step(2);
    EXPECT_EQ(UiHarness::Find("HomeAirportPicker"), nullptr);
    EXPECT_EQ(gm.companyAirports[0][home].slots, 20);

    TitleFlow::instance()->ReturnToTitle();
    Step(5);
    ASSERT_TRUE(UiHarness::Click("TitleScreen/MainPanel/NewGameButton"));
    Step(3);
    // Planted before the picker opens, so the zeros further down can only come from its clearing.
    gm.companyAirports[0][5].slots = 7;
    gm.companyAirports[0][5].weeklyFlights = 3;
    HomeAirportPicker* picker = ToPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->fetchButton->gameObject().activeSelf()) << "no server: the shipped airports only";
    EXPECT_EQ(gm.companyAirports[0][5].slots, 0);
    EXPECT_EQ(gm.companyAirports[0][5].weeklyFlights, 0);

    const int chosen = gm.companyHomeAirport[0];
    // Looks for the first closed airport, state 0; a tap on it must not change the choice.
    int closed = 0;
    while (gm.airports[closed].state != 0) ++closed;
    picker->SelectFromGlobe(closed);
    EXPECT_EQ(gm.companyHomeAirport[0], chosen);
    picker->SelectFromGlobe(chosen);  // the chosen one again: only confirmed
    EXPECT_EQ(gm.companyHomeAirport[0], chosen);
}

TEST_F(NewGameScreensTest, AnAirportStateReplyIsAppliedWholeOrNotAtAll) {
    GameManager& gm = ToSetupPanel();
    HomeAirportPicker* picker = ToPicker();
    ASSERT_NE(picker, nullptr);
    const std::string good = LoopbackServer::AirportStateReply();
    // The demand of airport 3 stands for the whole world here: a reply applied in part could
    // change it before the error was found.
    const float demandBefore = gm.airports[3].demandAScaled;
    // The first bad reply is cut in half and given its end mark back, so it ends properly but
    // lacks data. The second has its first four characters replaced by a malformed opening.
    for (const std::string& bad : {good.substr(0, good.size() / 2) + "`OK",
                                   std::string("1`1,5`") + good.substr(4)}) {
        picker->OnReply(ServerReplies::Read(bad, ReplyReader::AirportStates));
        Step();
        EXPECT_EQ(gm.dialogMessageId, MessageId::ServerRefused);
        EXPECT_EQ(gm.airports[3].demandAScaled, demandBefore);
        // Closed so that the second bad reply starts without a dialog in the way.
        picker->CloseDialog();
    }
    // A good reply opens every airport of the reply and the lists start again at the first region.
    Press("HomeAirportPicker/Lists/List0/Viewport/Content/" + std::to_string(picker->lists.ListedRegions().back()));
    // The last region was selected just before, so a return to the first one can be seen.
    picker->OnReply(ServerReplies::Read(good, ReplyReader::AirportStates));
    EXPECT_EQ(gm.airports[3].demandAScaled, 201.0f);
    EXPECT_EQ(picker->selection[0], picker->lists.FirstRegion());
    // The home airport moves with the lists, to the first airport of the country now selected.
    // Otherwise the game would keep a choice that the lists no longer show.
    EXPECT_EQ(gm.companyHomeAirport[0], picker->lists.AirportAt(gm, picker->selection[1], 0));
}

// A reply with every airport closed would leave nothing to choose and the
// new game stuck: the game's own airports stay, with a notice, and Next works.
TEST_F(NewGameScreensTest, AnAirportStateReplyThatClosesEveryAirportLeavesTheGamesOwnAirports) {
    GameManager& gm = ToSetupPanel();
    HomeAirportPicker* picker = ToPicker();
    ASSERT_NE(picker, nullptr);
    // The argument asks for a reply that is well formed but has every airport closed, so it gets
    // past the reader and must be turned down by the picker.
    const std::string allClosed = LoopbackServer::AirportStateReply(true);
    // All states are copied, not just a sample, because closing even one airport would break the
    // rule.
    std::vector<int> states;
    for (const Airport& a : gm.airports) states.push_back(a.state);
    const float demandBefore = gm.airports[3].demandAScaled;

    picker->OnReply(ServerReplies::Read(allClosed, ReplyReader::AirportStates));
    Step();
    EXPECT_EQ(gm.dialogMessageId, MessageId::ArgumentOnly);
    // This message id carries its text in the argument, so the wording is looked for there.
    EXPECT_NE(gm.dialogArgument.find("own airport data"), std::string::npos) << gm.dialogArgument;
    std::vector<int> after;
    for (const Airport& a : gm.airports) after.push_back(a.state);
    EXPECT_EQ(after, states);
    EXPECT_EQ(gm.airports[3].demandAScaled, demandBefore);
    picker->CloseDialog();
    Step();
    // An open page is not enough: the chosen airport must still be selectable, or Next would lead
    // on with a closed home.
    EXPECT_TRUE(HomeAirportLists::Selectable(gm, gm.companyHomeAirport[0]));
    EXPECT_TRUE(picker->nextButton->interactable());
}

TEST_F(NewGameScreensTest, TheAirlineSetupRefusesANameOrAMissingEmblemAndPaintsTheSelectedParts) {
    struct Case {
        const char* name;
        bool emblem;
        int refusal;
    };
    GameManager& gm = ToSetupPanel();
    // An empty name is refused with 11, a name holding a bar or a backquote with 152, and a
    // missing emblem with 16. The 0 in the last row stands for an accepted setup and is not a
    // message.
    for (const Case c : {Case{"", true, 11}, Case{"Blue|Sky", true, 152}, Case{"Blue`Sky", true, 152},
                         Case{"|`", true, 152}, Case{"Blue Sky", false, 16}, Case{"Blue Sky", true, 0}}) {
        const actions::Verdict verdict = AirlineSetupScreen::ValidateSetup(gm, c.name, c.emblem);
        EXPECT_EQ(verdict.ok() ? 0 : verdict.message(), c.refusal) << c.name;
    }

    ToPicker();
    Press("HomeAirportPicker/Card/NextButton");
    auto* setup = Screen<AirlineSetupScreen>("AirlineSetupScreen");
    ASSERT_NE(setup, nullptr);
    // No emblem is chosen yet, which the state holds as -1 because 0 is a real emblem.
    EXPECT_EQ(gm.companyLogo[0], -1);
    EXPECT_FALSE(setup->plusButtons[0]->enabled());  // the sliders stand at 255
    setup->nameField->SetText("Blue|Sky");
    Press("AirlineSetupScreen/Sheet/ConfirmButton");
    EXPECT_EQ(gm.dialogMessageId, 152);
    // The refused name must stay out of the game state and not only raise the dialog.
    EXPECT_NE(gm.companyNames[0], "Blue|Sky");
    setup->CloseDialog();

    // Part 0 at (10, 20, 30); part 1 joins and the red slider moves: both parts take the sliders.
    for (int j = 0; j < 3; ++j) setup->channelSliders[j]->SetValue(10.0f * (j + 1));
    Press("AirlineSetupScreen/Sheet/Part1");
    // Adding a part neither moves the sliders nor paints the part; its colour changes with the
    // next slider move.
    EXPECT_EQ(setup->channelSliders[0]->value(), 10);
    EXPECT_EQ(gm.companyClassTable[0][1][0], 255);
    setup->channelSliders[0]->SetValue(11);
    EXPECT_EQ(gm.companyClassTable[0][0], (std::array<int32_t, 3>{11, 20, 30}));
    // Only red was moved, yet part 1 takes all three channels: from 255 in red it goes to 11, 20,
    // 30, the same as part 0.
    EXPECT_EQ(gm.companyClassTable[0][1], (std::array<int32_t, 3>{11, 20, 30}));
    // Deselecting both greys the sliders out at 0 and leaves the table alone.
    Press("AirlineSetupScreen/Sheet/Part0");
    Press("AirlineSetupScreen/Sheet/Part1");
    // Dropping to 0 must not count as a slider move by the player, or the parts would be painted
    // black.
    EXPECT_EQ(setup->channelSliders[1]->value(), 0);
    EXPECT_FALSE(setup->channelSliders[1]->interactable());
    EXPECT_FALSE(setup->minusButtons[2]->enabled());
    EXPECT_EQ(gm.companyClassTable[0][1], (std::array<int32_t, 3>{11, 20, 30}));
}

TEST_F(NewGameScreensTest, TheEmblemGridShowsAll199AndRecyclesItsRowsWhileScrolling) {
    GameManager& gm = ToSetupPanel();
    ToPicker();
    Press("HomeAirportPicker/Card/NextButton");
    Press("AirlineSetupScreen/Sheet/LogoButton");
    auto* picker = Screen<EmblemPickerScreen>("EmblemPicker");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->content->sizeDelta().y, 15.0f * picker->cellSize);
    // Only 150 cells exist at a time, ten rows of fifteen, and they are named by the emblem they
    // show at the moment.
    EXPECT_NE(UiHarness::Find("EmblemPicker/Sheet/Grid/Viewport/Content/150"), nullptr);
    EXPECT_EQ(UiHarness::Find("EmblemPicker/Sheet/Grid/Viewport/Content/151"), nullptr);
    // Scrolled to the bottom, the last row holds 195 to 198 and nothing after.
    picker->content->SetAnchoredPosition({0, picker->content->sizeDelta().y - picker->viewport->rect().height});
    // The content was moved by code, so the scroll handler is called by code as well; it is what
    // gives the cells their new rows.
    picker->OnScroll();
    // 199 emblems in rows of fifteen need 14 rows, and the ten built rows reach the last one when
    // they start at row 14 - 10 = 4.
    EXPECT_EQ(picker->firstRow, 4);
    EXPECT_NE(UiHarness::Find("EmblemPicker/Sheet/Grid/Viewport/Content/199"), nullptr);
    EXPECT_EQ(UiHarness::Find("EmblemPicker/Sheet/Grid/Viewport/Content/200"), nullptr);
    EXPECT_EQ(UiHarness::Find("EmblemPicker/Sheet/Grid/Viewport/Content/1"), nullptr);
    // And back up: the first rows return to their slots.
    picker->content->SetAnchoredPosition({0, 0});
    picker->OnScroll();
    EXPECT_EQ(picker->firstRow, 0);
    // The press shows that a recycled cell acts for its present number and not for the one it had
    // at the bottom.
    Press("EmblemPicker/Sheet/Grid/Viewport/Content/1");
    EXPECT_EQ(gm.companyLogo[0], 0);

    Press("AirlineSetupScreen/Sheet/LogoButton");
    Press("EmblemPicker/Sheet/CloseButton");
    EXPECT_EQ(gm.companyLogo[0], 0) << "closing keeps the emblem";
    EXPECT_EQ(UiHarness::Find("EmblemPicker"), nullptr);
}

}  // namespace

namespace {

// The livery editor during play: from the airline's menu, on the livery as it
// stands; every change kept at once, one step a press.
TEST_F(NewGameScreensTest, TheLiveryEditorRepaintsThePlayersLiveryDuringPlay) {
    GameManager& gm = NewStandardGame();
    // Three different values, so a reset colour or two swapped channels would show.
    gm.companyClassTable[0][0] = {10, 20, 30};
    Hud().OpenPanel(GameHud::LiveryPanel);
    Step(5);
    auto* editor = Screen<LiveryEditor>("LiveryEditor");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(UiHarness::TextOf("LiveryEditor/Sheet/CompanyName"), "Velmora Air");
    EXPECT_TRUE(editor->partSelected[0]);
    EXPECT_EQ(editor->channelSliders[2]->value(), 30);  // part 0's colour, not reset
    // The comparison is with the colours and emblem at opening. It is no mere record of presses,
    // since two steps up and two down make it false again.
    EXPECT_FALSE(editor->Changed());
    Press("LiveryEditor/Sheet/RedPlus", 2);
    EXPECT_EQ(gm.companyClassTable[0][0], (std::array<int32_t, 3>{12, 20, 30}));
    EXPECT_TRUE(editor->Changed());
    Press("LiveryEditor/Sheet/RedMinus", 2);
    EXPECT_FALSE(editor->Changed()) << "back to the opening colours";
    Press("LiveryEditor/Sheet/LogoButton");
    Press("EmblemPicker/Sheet/Grid/Viewport/Content/5");
    // Stored at the press, before the editor closes; cell 5 is emblem 4.
    EXPECT_EQ(gm.companyLogo[0], 4);
    EXPECT_TRUE(editor->Changed());
    Press("LiveryEditor/Sheet/CloseButton");
    EXPECT_EQ(UiHarness::Find("LiveryEditor"), nullptr);
    EXPECT_EQ(gm.companyLogo[0], 4) << "closing keeps what was done";
}

}  // namespace
