// The save/load screen through its prefab: which slots can be chosen in each
// mode, saving, loading (a bad file leaves the game in play untouched),
// deleting, and the bug-report switch that writes a slot's mail.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/File.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "persistence/GameFiles.h"
#include "services/BugReportMailer.h"
#include "services/SaveLoadScreen.h"
#include "simulation/WorldDigest.h"
#include "support/FileResultAssert.h"
#include "ui/Theme.h"
#include "ui/UiFixture.h"

using engine::GameObject;
using engine::UiHarness;

namespace {

// Saves are written through GameFiles or through the screen, and the tests check both sides: what
// the slots, buttons and messages show, and what is on disk or in the game. The mode in
// gm->saveListMode is 0 for saving and 1 for loading and is set before the screen opens. Saving,
// loading and deleting pass through a question window, answered with Press, and take effect on
// Yes. WorldDigest reduces the game state to one number, so a load can be shown to have restored
// it or left it alone.
class SaveLoadScreenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SaveLoadScreen::RegisterPrefab();
        // Slot files could outlast the test that wrote them, so all slots are cleared first.
        // DeleteSlot has to return true for an empty slot as well.
        for (int slot = 0; slot < GameFiles::SlotCount; ++slot) ASSERT_TRUE(GameFiles::DeleteSlot(slot));
    }
    SaveLoadScreen* Open(int mode) {
        gm->saveListMode = mode;
        GameObject* root = UiHarness::Open(SaveLoadScreen::PrefabPath);
        UiHarness::Step();
        return root->GetComponent<SaveLoadScreen>();
    }
    void Close(SaveLoadScreen* screen) {
        // The step lets the closed screen go before the next one is opened.
        screen->Close();
        UiHarness::Step();
    }
    static MessagePopup* Window() {
        const auto windows = OpenWindows();
        return windows.empty() ? nullptr : windows.back();
    }
    static void Press(const char* button) {
        // The ASSERT leaves this helper only; the calling test continues after a failed click.
        ASSERT_TRUE(UiHarness::Click(std::string("MessagePopup/Window/Plate/") + button)) << button;
        UiHarness::Step();
    }
    static bool Usable(const engine::Button* button) { return button->enabled(); }
};

TEST_F(SaveLoadScreenTest, ASlotNamesTheRivalsStrengthInTheSetupsWords) {
    const struct {
        int choice;
        const char* says;
    } cases[] = {{0, "Modest rivals, saved "}, {1, "Strong rivals, saved "}, {2, "Fierce rivals, saved "}};
    for (const auto& c : cases) {
        gm->scenarioChoice = c.choice;
        // Slot 0 is saved over in each round, so the line must come from the newest file.
        ASSERT_TRUE(Done(GameFiles::Save(0)));
        SaveLoadScreen* screen = Open(1);
        // rfind with position 0 can match only at the start, so this asks whether the line begins
        // with the words. What follows "saved" is left unchecked.
        EXPECT_EQ(screen->detailLines[0]->text().rfind(c.says, 0), 0u) << screen->detailLines[0]->text();
        Close(screen);
    }
}

TEST_F(SaveLoadScreenTest, EmptySlotsLoadNothingAndTheAutosaveIsNeverSavedOver) {
    // Month 26 counts from 0: 26 / 12 gives two years after 1960 and the remainder 2 is the third
    // month, hence "1962, month 3".
    gm->currentMonth = 26;
    gm->companyNames[0] = "Kestrel Air";
    // Slot 5 is the autosave. It is written here directly, because the screen does not let the
    // player save into it.
    for (int slot : {0, 5}) ASSERT_TRUE(Done(GameFiles::Save(slot)));
    struct Case {
        int mode;
        std::array<bool, 6> usable;
    } const cases[] = {
        {0, {true, true, true, true, true, false}},    // save: every slot but the autosave
        {1, {true, false, false, false, false, true}},  // load: the slots that hold a game
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SaveLoadScreen* screen = Open(c.mode);
        EXPECT_EQ(screen->titleText->text(), c.mode == 0 ? "Save game" : "Load game");
        for (int s = 0; s < 6; ++s) {
            const auto i = static_cast<size_t>(s);
            EXPECT_EQ(Usable(screen->slotButtons[i]), c.usable[i]) << s;
            // A used slot has a date and a name and no status; an empty one has just the status.
            const bool used = s == 0 || s == 5;
            EXPECT_EQ(screen->statusLines[i]->text(), used ? "" : "Empty slot") << s;
            EXPECT_EQ(screen->dateLines[i]->text(), used ? "1962, month 3" : "") << s;
            EXPECT_EQ(screen->nameLines[i]->text().empty(), !used) << s;
        }
        // The button to enter a game stays hidden until a load has succeeded.
        EXPECT_FALSE(screen->enterGameButton->gameObject().activeSelf());
        Close(screen);
    }
}

TEST_F(SaveLoadScreenTest, TheDateLineCountsYearsFrom1960) {
    // The ends of a year are the risky values: 11 is still December 1960, and 131 = 10 * 12 + 11
    // is December 1970.
    for (auto [month, line] : {std::pair{0, "1960, month 1"}, {11, "1960, month 12"}, {131, "1970, month 12"}})
        EXPECT_EQ(SaveLoadScreen::DateLine(month), line) << month;
}

TEST_F(SaveLoadScreenTest, SavingAsksFirstThenTellsAndListsTheNewSave) {
    SaveLoadScreen* screen = Open(0);
    ASSERT_TRUE(UiHarness::Click("SaveLoadScreen/Card/Slot2"));
    UiHarness::Step();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->messageId, 1);
    EXPECT_FALSE(GameFiles::SlotExists(2)) << "nothing is written before Yes";
    Press("Yes");
    EXPECT_TRUE(GameFiles::SlotExists(2));
    ASSERT_NE(Window(), nullptr);
    // Message 1 was the question; 4 reports that the save was written.
    EXPECT_EQ(Window()->messageId, 4);
    Press("Ok");
    EXPECT_EQ(screen->statusLines[2]->text(), "");
    // The list must be refreshed in the open screen, as it is not reopened here.
    EXPECT_EQ(screen->dateLines[2]->text(), SaveLoadScreen::DateLine(gm->currentMonth));
}

TEST_F(SaveLoadScreenTest, ABadFileFailsTheLoadAndTheGameInPlayGoesOnUntouched) {
    ASSERT_TRUE(Done(GameFiles::Save(1)));
    const std::string good = engine::File::ReadAllText(GameFiles::SlotPath(1)).value();
    // Cut short: the header still lists the slot, the rest cannot be read.
    ASSERT_TRUE(engine::File::WriteAllTextAtomic(GameFiles::SlotPath(1), good.substr(0, good.size() / 2)));
    // The game is moved away from what was saved, so a load that changed even part of it would
    // alter the digest taken next.
    gm->companyMoney[0] += 12345;
    gm->currentMonth += 3;
    const uint64_t playing = WorldDigest(*gm);

    SaveLoadScreen* screen = Open(1);
    ASSERT_TRUE(Usable(screen->slotButtons[1]));
    ASSERT_TRUE(UiHarness::Click("SaveLoadScreen/Card/Slot1"));
    UiHarness::Step();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->messageId, 0);
    Press("Yes");
    ASSERT_NE(Window(), nullptr);
    // Message 0 asks before loading, 3 reports a failed load and 5 a successful one.
    EXPECT_EQ(Window()->messageId, 3);
    EXPECT_EQ(WorldDigest(*gm), playing);
    Press("Ok");
    EXPECT_FALSE(screen->enterGameButton->gameObject().activeSelf());
}

TEST_F(SaveLoadScreenTest, AGoodLoadBringsTheSavedGameBackAndOffersToEnterIt) {
    ASSERT_TRUE(Done(GameFiles::Save(3)));
    // The digest is taken before the money changes, so matching it later proves that the extra 999
    // was undone.
    const uint64_t saved = WorldDigest(*gm);
    gm->companyMoney[0] += 999;
    SaveLoadScreen* screen = Open(1);
    screen->OnSlotChosen(3);
    UiHarness::Step();
    Press("Yes");
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->messageId, 5);
    // The saved game is already in place while the message is open; Ok only brings up the button
    // to enter it.
    EXPECT_EQ(WorldDigest(*gm), saved);
    EXPECT_FALSE(screen->enterGameButton->gameObject().activeSelf()) << "shown once the message is closed";
    Press("Ok");
    EXPECT_TRUE(screen->enterGameButton->gameObject().activeSelf());
    EXPECT_FALSE(screen->hiddenAfterLoad->activeSelf());
}

TEST_F(SaveLoadScreenTest, DeleteAsksOnlyForAUsedSlotAndTheSwitchTurnsItIntoMailAndBack) {
    ASSERT_TRUE(Done(GameFiles::Save(0)));
    SaveLoadScreen* screen = Open(1);
    // The click's result is not asserted, since the action of an empty slot is disabled and may
    // refuse it.
    UiHarness::Click("SaveLoadScreen/Card/Action4");
    UiHarness::Step();
    EXPECT_EQ(Window(), nullptr) << "an empty slot has nothing to delete";

    // An empty slot's action is greyed in both modes, a used one's keeps its
    // mode's colour; twice round the switch: deleting again.
    const auto face = [&](int slot) { return screen->slotActionButtons[static_cast<size_t>(slot)]->targetGraphic()->color(); };
    // The delete colour is kept from before the first switch, as the reference for both turns.
    const engine::Color red = face(0);
    // Each turn goes to mail and back; the second shows that the first left no wrong colour or
    // state behind.
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_TRUE(Usable(screen->slotActionButtons[0])) << turn;
        EXPECT_FALSE(Usable(screen->slotActionButtons[4])) << turn;
        EXPECT_EQ(face(4), Theme::DisabledFace) << turn;
        ASSERT_TRUE(UiHarness::Click("SaveLoadScreen/Card/ModeButton"));
        UiHarness::Step();
        EXPECT_NE(face(0), red) << "the mail face after turn " << turn;
        EXPECT_FALSE(Usable(screen->slotActionButtons[4])) << turn;
        ASSERT_TRUE(UiHarness::Click("SaveLoadScreen/Card/ModeButton"));
        UiHarness::Step();
        EXPECT_EQ(face(0), red) << turn;
    }
    EXPECT_EQ(UiHarness::TextOf("SaveLoadScreen/Card/Action0/Label"), "Delete");
    ASSERT_TRUE(UiHarness::Click("SaveLoadScreen/Card/Action0"));
    UiHarness::Step();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->messageId, 6);
    Press("Yes");
    EXPECT_FALSE(GameFiles::SlotExists(0));
    EXPECT_EQ(screen->statusLines[0]->text(), "Empty slot");
    // In load mode a slot without a game cannot be chosen, so deleting also turns the slot's own
    // button off.
    EXPECT_FALSE(Usable(screen->slotButtons[0]));
}

TEST_F(SaveLoadScreenTest, InMailModeTheActionWritesTheSlotsMailAndShowsWhere) {
    ASSERT_TRUE(Done(GameFiles::Save(2)));
    SaveLoadScreen* screen = Open(1);
    ASSERT_TRUE(UiHarness::Click("SaveLoadScreen/Card/ModeButton"));
    UiHarness::Step();
    EXPECT_EQ(UiHarness::TextOf("SaveLoadScreen/Card/Action2/Label"), "Mail");
    ASSERT_TRUE(UiHarness::Click("SaveLoadScreen/Card/Action2"));
    UiHarness::Step();
    EXPECT_EQ(Window(), nullptr) << "a mail asks nothing";
    // The mailer is looked up after the action has run, and lastMail holds the path of the file it
    // wrote, which the hint must show to the player.
    BugReportMailer* mailer = BugReportMailer::Find();
    ASSERT_NE(mailer, nullptr);
    ASSERT_FALSE(mailer->lastMail.empty());
    EXPECT_TRUE(std::filesystem::exists(mailer->lastMail));
    EXPECT_NE(screen->hintText->text().find(mailer->lastMail), std::string::npos);
    EXPECT_TRUE(GameFiles::SlotExists(2)) << "mailing keeps the save";
}

}  // namespace
