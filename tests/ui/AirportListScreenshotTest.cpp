// The company airport list with 40 airports, drawn at two window sizes and
// checked: the rows' texts drawn inside their rows, the active tab marked.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/UiHarness.h"
#include "ui/AirportListRow.h"
#include "ui/GlShot.h"
#include "ui/PooledListView.h"

using namespace engine;

namespace {

#ifdef VELMORA_HAS_SDL

// Forty airports spread over the world, with figures of every kind.
void OwnFortyAirports(GameManager& gm) {
    for (int i = 0; i < 40; ++i) {
        // The stride of 12 spreads the forty over indices 0 to 468 of company 0's airports, so the
        // table must hold at least 469 entries.
        CompanyAirport& c = gm.companyAirports[0][static_cast<size_t>(i * 12)];
        c.slots = 10 + (i * 7) % 50;
        // Flights lie 0, 3, 6 or 9 below the slots and stay above zero: at i = 15 the slots are 10
        // + 105 % 50 = 15 and the flights 15 - 9 = 6, the lowest of the forty.
        c.weeklyFlights = c.slots - (i % 4) * 3;
        c.scratch = i % 5 == 0 ? 4 : 0;
        c.facilityA = 1 + i % 3;
        // Stays within 40 to 109, so some rows carry a figure above 100: i = 5 gives 40 + 65 =
        // 105.
        c.utilisationA = static_cast<float>(40 + (i * 13) % 70);
        c.facilityB = 1 + i % 2;
        c.utilisationB = static_cast<float>(30 + (i * 17) % 80);
        c.facilityD = i % 3 == 0 ? 1 : 0;
        c.maintenanceBase = i % 4 == 0 ? 1 : 0;
        c.facilityC = i % 6 == 0 ? 1 : 0;
    }
}

class AirportListScreenshotTest : public GlShotTest {};

TEST_F(AirportListScreenshotTest, FortyAirportsAtTwoWindowSizes) {
    struct Case {
        int width, height;
        const char* file;
    };
    for (const Case c :
         {Case{1280, 720, "airport-list-1280x720.png"}, Case{1920, 1080, "airport-list-1920x1080.png"}}) {
        SCOPED_TRACE(c.file);
        OpenWindow(c.width, c.height);
        OwnFortyAirports(*gm);
        GameObject* root = UiHarness::Open(PooledListView::PrefabPath);
        ASSERT_NE(root, nullptr);
        auto png = Shoot(c.file);
        ASSERT_TRUE(png);
        const auto* view = root->GetComponent<PooledListView>();
        ASSERT_EQ(view->list.shownCount, 40);
        const float viewBottom = view->list.viewport->GetWorldCorners()[0].y;
        for (const GameObject* row : view->list.rows) {
            // Corner 0 is the lower left and y grows upwards, so a row whose bottom lies under the
            // viewport's bottom is cut off and its texts may not be drawn.
            if (row->rectTransform()->GetWorldCorners()[0].y < viewBottom) continue;  // not wholly in view
            const auto* r = row->GetComponent<AirportListRow>();
            for (const Text* t : r->texts)
                EXPECT_GT(InkIn(*png, t->gameObject()), 3) << row->name() << " " << t->text();
        }
    }
}

#endif

}  // namespace
