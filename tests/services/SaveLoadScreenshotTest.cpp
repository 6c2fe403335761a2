// The save screen with three used slots, the load screen in mail mode and the record form,
// drawn by OpenGL under Xvfb at 1280 x 720 and 1920 x 1080 (the gl test, which
// sets VELMORA_GL_TEST=1; skipped elsewhere), saved as PNG files and checked
// for text inside its box and ink on the used slots.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "persistence/GameFiles.h"
#include "engine/InputField.h"
#include "services/RecordEntryScreen.h"
#include "services/SaveLoadScreen.h"
#include "support/FileResultAssert.h"
#include "support/ScreenProbe.h"
#include "ui/GlShot.h"

using namespace engine;
using screenprobe::ExpectTextInsideBoxes;

namespace {

#ifdef VELMORA_HAS_SDL

// The tests save games or fill in the record form, capture the screen and check that text fits its
// boxes and that selected labels are really drawn. Slot files are written before the save screen
// opens, so it lists them on its first frame. The load view is made from the same open screen by
// changing its mode and refreshing it. Each test runs at both window sizes.
class SaveLoadScreenshotTest : public SizedGlShotTest {
protected:
    void SetUp() override {
        SizedGlShotTest::SetUp();
        // If the base skipped or failed, nothing below may run; its return does not end this
        // function.
        if (IsSkipped() || HasFatalFailure()) return;
        SaveLoadScreen::RegisterPrefab();
        // Without this, slots saved in an earlier run could fill the places expected to be empty.
        for (int slot = 0; slot < GameFiles::SlotCount; ++slot) ASSERT_TRUE(GameFiles::DeleteSlot(slot));
    }
};

TEST_P(SaveLoadScreenshotTest, ThreeUsedSlotsShowTheirLinesAndTheEmptyOnesSayEmpty) {
    // The slots get different dates and name lengths: month 27 is shown as "1962, month 4" and 131
    // as "1970, month 12", and the long name tries the width of its line.
    const struct {
        int slot, month;
        const char* name;
    } saves[] = {{0, 0, "Velmora Air"}, {2, 27, "Transcontinental Airways"}, {5, 131, "Kestrel"}};
    for (const auto& s : saves) {
        gm->currentMonth = s.month;
        gm->companyNames[0] = s.name;
        // Slots 0, 2 and 5 give the choices 0, 2 and 2, which stay within the three rival
        // strengths.
        gm->scenarioChoice = s.slot % 3;
        ASSERT_TRUE(Done(GameFiles::Save(s.slot)));
    }
    gm->saveListMode = 0;
    GameObject* root = UiHarness::Open(SaveLoadScreen::PrefabPath);
    UiHarness::Step();
    auto* screen = root->GetComponent<SaveLoadScreen>();
    auto shot = Shoot("save-screen");
    ASSERT_TRUE(shot);
    ExpectTextInsideBoxes(*root);
    for (const auto& s : saves) {
        SCOPED_TRACE(s.slot);
        EXPECT_GT(InkIn(*shot, screen->nameLines[static_cast<size_t>(s.slot)]->gameObject()), 40);
        EXPECT_GT(InkIn(*shot, screen->dateLines[static_cast<size_t>(s.slot)]->gameObject()), 40);
    }
    // Slot 1 is not among the saves, so its status line must carry the empty text.
    EXPECT_GT(InkIn(*shot, screen->statusLines[1]->gameObject()), 40) << "an empty slot says so";

    screen->OnToggleActionMode();
    gm->saveListMode = 1;
    // The mode was changed under an open screen, so the slots have to be refreshed to show the
    // load view.
    screen->RefreshSlots();
    auto load = Shoot("load-screen-mail");
    ASSERT_TRUE(load);
    ExpectTextInsideBoxes(*root);
}

TEST_P(SaveLoadScreenshotTest, TheRecordFormAsTheStatusBarOpensIt) {
    // Registered here because the other test does not open this form.
    RecordEntryScreen::RegisterPrefab();
    GameObject* root = UiHarness::Open(RecordEntryScreen::PrefabPath);
    auto* form = root->GetComponent<RecordEntryScreen>();
    form->SetField(1);
    form->Setup(std::string(RecordEntryScreen::FixedTitle) + "`0");
    UiHarness::Step();
    form->bodyInput->SetText("Our first jet joined the fleet in the spring.");
    auto shot = Shoot("record-entry");
    ASSERT_TRUE(shot);
    ExpectTextInsideBoxes(*root);
    // The counter is a short text, so a lower limit is enough to show that it is drawn.
    EXPECT_GT(InkIn(*shot, form->counterLabel->gameObject()), 20);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SaveLoadScreenshotTest, gltest::BothSizes(), gltest::SizeName);

#endif

}  // namespace
