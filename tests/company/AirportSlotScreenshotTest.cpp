// The slot, facility and switch panels of the airport view over a new game
// in 2000, drawn at two window sizes (the gl test) and checked for their
// texts inside their boxes and the ink of their figures.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <string>
#include <utility>

#include "company/AirportEntryScreen.h"
#include "company/AirportFacilityScreen.h"
#include "company/AirportToggleDialog.h"
#include "engine/GameObject.h"
#include "engine/UiHarness.h"
#include "support/ScreenProbe.h"
#include "ui/GlShot.h"

using namespace engine;
using screenprobe::ExpectTextInsideBoxes;

namespace {

#ifdef VELMORA_HAS_SDL

// The selected airports are kept as members because the panels need different ones: the entry
// opens where the player has no slots, the facility and switch panels where slots are held.
class AirportSlotScreenshotTest : public GlShotTest {
protected:
    // A new game; the selected airport is the first one away from home with free slots.
    void StartGame(int width, int height) {
        OpenWindowOnNewGame(width, height);
        // A fatal assertion inside a helper leaves that helper alone, so the failure has to be
        // looked for here before gm is used.
        if (HasFatalFailure()) return;
        AirportEntryScreen::RegisterPrefab();
        AirportFacilityScreen::RegisterPrefab();
        AirportToggleDialog::RegisterPrefab();
        // An airport where the player has slots can become home but not away. The last such
        // airport stays as home, while away keeps the first match with more than 40 free slots.
        // That margin exceeds the twenty of one entry, so the free slots do not limit the maximum.
        for (int a = 1; a < GameConstants::AirportSlots; ++a) {
            if (gm->companyAirports[0][a].slots > 0) home = a;
            else if (away < 0 && gm->airportStates[a].capacity - gm->airportStates[a].slotsHeld > 40) away = a;
        }
        ASSERT_GE(home, 0);
        ASSERT_GE(away, 0);
        UiHarness::Step();
    }

    // The selection is written before the panel is opened, so airport, pick and kind are in place
    // when it is built. Two steps then run before the caller clicks or shoots.
    GameObject* Open(std::string_view path, int airport, int kind) {
        gm->selection.airport = airport;
        gm->selection.airportPick = 0;
        gm->selection.airportDialogKind = kind;
        GameObject* root = UiHarness::Open(path);
        UiHarness::Step(2);
        return root;
    }
    // A missing object is reported and counts as 0 ink, so the comparison at the caller fails as
    // well instead of a null pointer being followed.
    static int Ink(const Texture2D& png, const std::string& path) {
        const GameObject* o = UiHarness::Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o ? InkIn(png, *o) : 0;
    }
    static void Close(GameObject* root) {
        GameObject::Destroy(root);
        UiHarness::Step();
    }

    int home = -1, away = -1;
};

TEST_F(AirportSlotScreenshotTest, TheSlotFacilityAndSwitchPanelsAtTwoWindowSizes) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        const std::string size = fmt::format("{}x{}", width, height);
        SCOPED_TRACE(size);
        // StartGame takes an away airport only while the member is negative, so without this reset
        // the second window size would keep the index found in the first game.
        home = away = -1;
        StartGame(width, height);

        GameObject* root = Open(AirportEntryScreen::PrefabPath, away, 0);
        ASSERT_TRUE(root);
        // Taking the maximum puts a figure in the quantity box before the picture is taken.
        ASSERT_TRUE(UiHarness::Click("AirportEntryScreen/Sheet/MaxButton"));
        auto png = Shoot("airport-entry-" + size + ".png");
        ASSERT_TRUE(png);
        ExpectTextInsideBoxes(*root);
        // The ink bounds show that something was drawn in the box, not which figure it was; the
        // values themselves are tested with the rules.
        EXPECT_GT(Ink(*png, "AirportEntryScreen/Sheet/Quantity"), 60) << "the quantity";
        EXPECT_GT(Ink(*png, "AirportEntryScreen/Sheet/Switches/Switch2/Label"), 60) << "a switch's name";
        Close(root);

        for (int kind : {1, 3}) {
            root = Open(AirportFacilityScreen::PrefabPath, home, kind);
            ASSERT_TRUE(UiHarness::Click("AirportFacilityScreen/Sheet/PlusButton"));
            // Kind and size are part of the name, so the pictures of the two kinds and two window
            // sizes do not overwrite one another.
            png = Shoot(fmt::format("airport-facility-{}-{}.png", kind, size));
            ExpectTextInsideBoxes(*root);
            EXPECT_GT(Ink(*png, "AirportFacilityScreen/Sheet/Cost"), 60) << "the monthly cost";
            EXPECT_GT(Ink(*png, "AirportFacilityScreen/Sheet/Use"), 30) << "the use";
            Close(root);
        }

        root = Open(AirportToggleDialog::PrefabPath, home, 5);
        png = Shoot("airport-switch-" + size + ".png");
        ExpectTextInsideBoxes(*root);
        EXPECT_GT(Ink(*png, "AirportToggleDialog/Sheet/Fee"), 60) << "the fee";
        EXPECT_GT(Ink(*png, "AirportToggleDialog/Sheet/State"), 60) << "the state";
        Close(root);
    }
}

#endif

}  // namespace
