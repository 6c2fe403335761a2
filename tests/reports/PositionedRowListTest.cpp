// The positioned row list: ten copies of its row prefab for any number of
// row positions, shown while their position is on the list, and the title
// of the company report.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/UiHarness.h"
#include "reports/PositionedRowList.h"
#include "ui/UiFixture.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

namespace {

using engine::GameObject;
using engine::UiHarness;

// Builds a positioned row list by hand around a small registered row prefab and checks how its
// pool of rows follows the list's length and scroll. Make fills in the component's fields and runs
// the first frame, and ScrollTo then shifts the content by a number of rows and runs another. The
// tests read the outcome from the list's rows, its first row and the height of its content.
constexpr const char* RowPath = "tests/PositionedRow";

class PositionedRowListTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Resources::RegisterPrefab(RowPath, [] {
            GameObject* row = GameObject::CreateUI("Row");
            // The expected heights rest on this 34: with a gap of 6 each position takes 40, so 25
            // positions need 1000.
            row->rectTransform()->SetSizeDelta({400, 34});
            return row;
        });
    }

    PositionedRowList* Make(int length) {
        GameObject* root = GameObject::CreateUI("PositionedRowList");
        GameObject* content = UiKit::Node(*root, "Content");
        // Both vertical anchors and the pivot are at the top edge, so the content grows downwards
        // and its sizeDelta.y is its whole height.
        content->rectTransform()->SetAnchors({0, 1}, {1, 1});
        content->rectTransform()->SetPivot({0.5f, 1});
        auto* list = root->AddComponent<PositionedRowList>();
        list->rowPrefab = RowPath;
        list->content = content->rectTransform();
        list->listLength = length;
        // The label starts empty, so the title found later was written by the list.
        list->titleLabel = UiKit::Label(*root, "Title", "", 20, Theme::Ink);
        // The fields above must be filled before this first frame, in which the list sets itself
        // up from them.
        UiHarness::Step();
        return list;
    }
    static int Shown(const PositionedRowList& list) {
        int n = 0;
        for (const GameObject* row : list.list.rows) n += row->activeSelf() ? 1 : 0;
        return n;
    }
    static void ScrollTo(PositionedRowList& list, float rows) {
        // The offset counts from contentStart, not from the present position, so ScrollTo(list, 0)
        // goes back to the top from anywhere.
        list.content->SetLocalPosition(list.list.contentStart +
                                       engine::Vector3{0, rows * static_cast<float>(list.list.rowHeight), 0});
        UiHarness::Step();
    }
};

TEST_F(PositionedRowListTest, TenRowsShowTheListsPositionsAndNoMore) {
    struct Case {
        int length, shown;
        float height;
    } cases[] = {{4, 4, 4 * 40.0f}, {0, 0, 0}, {25, 10, 25 * 40.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        PositionedRowList* list = Make(c.length);
        ASSERT_EQ(list->list.rows.size(), 10u);
        EXPECT_EQ(list->list.rowHeight, 40) << "the row's height and 6";
        EXPECT_EQ(Shown(*list), c.shown);
        EXPECT_FLOAT_EQ(list->content->sizeDelta().y, c.height);
        EXPECT_EQ(list->titleLabel->text(), "Company report");
        GameObject::Destroy(&list->gameObject());
        UiHarness::Step();
    }
}

TEST_F(PositionedRowListTest, ScrollingMovesRowsEndToEndAsFarAsTheListGoes) {
    PositionedRowList* list = Make(25);
    ScrollTo(*list, 1.0f);
    EXPECT_EQ(list->list.firstRow, 0) << "not until more than one row has passed";
    ScrollTo(*list, 30.0f);
    // 25 positions less 10 rows gives 15, although the scroll went 30 rows, past the end. The list
    // makes up all 15 rows in the single frame that ScrollTo runs.
    EXPECT_EQ(list->list.firstRow, 15);
    EXPECT_EQ(list->list.rows.back()->name(), "Row24");
    ScrollTo(*list, 0.0f);
    EXPECT_EQ(list->list.firstRow, 0);

    PositionedRowList* shortList = Make(4);
    // Three rows are enough to start recycling in the longer list, so here it is the length of 4
    // that prevents it.
    ScrollTo(*shortList, 3.0f);
    EXPECT_EQ(shortList->list.firstRow, 0) << "four positions never recycle";
}

}  // namespace
