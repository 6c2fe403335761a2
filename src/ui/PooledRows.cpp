/*
 * Shows a long list through a small pool of row objects that are moved, renamed and refilled as
 * the content scrolls. MakeScrollView builds the viewport and content, CreateRows fills the pool,
 * Sort or SetOrder gives items their ranks, Layout names and places the rows, and FillRows has the
 * source draw them; they run in that order, as each uses what an earlier one left. Per frame,
 * FollowFrame reads the touch and lets ScrollCheck recycle rows. The rank in a row's name ties it
 * all together: it says which item the row shows.
 */
#include "ui/PooledRows.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Debug.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

void PooledRows::CreateRows(const std::function<GameObject*(engine::Transform& parent)>& makeRow, int gap) {
    if (!content) return;
    contentStart = content->localPosition();
    for (int k = 0; k < poolSize; ++k) {
        GameObject* row = makeRow(content->transform());
        if (!row || !row->rectTransform()) continue;
        const engine::Vector2 size = row->rectTransform()->size();
        // Only the first row is measured, so the rows must all be of one size. The size is
        // truncated before the gap is added: 51.6 with a gap of 8 gives 59.
        if (k == 0) rowHeight = static_cast<int32_t>(horizontal ? size.x : size.y) + gap;
        row->SetActive(true);
        rows.push_back(row);
    }
    firstRow = 0;
}

void PooledRows::MakeScrollView(GameObject& parent, engine::Vector2 offsetMin, engine::Vector2 offsetMax) {
    GameObject* view = UiKit::Node(parent, "Viewport");
    view->rectTransform()->SetOffsetMin(offsetMin);
    view->rectTransform()->SetOffsetMax(offsetMax);
    UiKit::Face(*view, Theme::Paper, 0)->SetRaycastTarget(true);  // the wheel and drags over the gaps
    view->AddComponent<engine::Mask>();
    GameObject* inner = UiKit::Node(*view, "Content");
    // The content hangs from its leading edge and stretches across the other axis, so a size delta
    // of 0 there means the viewport's full breadth and Layout has only the length to set.
    if (horizontal) {
        inner->rectTransform()->SetAnchors({0, 0}, {0, 1});
        inner->rectTransform()->SetPivot({0, 0.5f});
    } else {
        inner->rectTransform()->SetAnchors({0, 1}, {1, 1});
        inner->rectTransform()->SetPivot({0.5f, 1});
    }
    inner->rectTransform()->SetSizeDelta({0, 0});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetContent(inner->rectTransform());
    scroll->SetHorizontal(horizontal);
    scroll->SetVertical(!horizontal);
    scroll->SetScrollSensitivity(Theme::RowHeight);
    content = inner->rectTransform();
    viewport = view->rectTransform();
}

void PooledRows::Sort(int kind, bool descending) {
    const int n = source ? source->ItemCount() : 0;
    std::vector<int> order;
    for (int i = 0; i < n; ++i)
        if (source->IsListed(i)) order.push_back(i);
    // Item a goes before b when b sorts after it, hence the swapped arguments. The reversal below
    // flips ties too: equal items 2 and 5 stand 2, 5 ascending and 5, 2 descending.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return source->SortsAfter(kind, b, a); });
    if (descending) std::reverse(order.begin(), order.end());
    SetOrder(order);
}

// Builds the maps from rank to item and back together. With 5 items, the order 3, 1, 3, 7 drops
// the second 3 and the 7, leaving item 3 at rank 0, item 1 at rank 1 and shownCount 2. The rows
// are not touched, so Layout and FillRows must follow.
void PooledRows::SetOrder(const std::vector<int>& itemOfRank) {
    const int n = source ? source->ItemCount() : 0;
    rankOfItem_.assign(static_cast<size_t>(std::max(n, 0)), -1);
    itemOfRank_.clear();
    for (const int item : itemOfRank) {
        if (item < 0 || item >= n || rankOfItem_[static_cast<size_t>(item)] >= 0) {
            engine::Debug::LogWarning(fmt::format("pooled list: item {} cannot take a rank", item));
            continue;
        }
        rankOfItem_[static_cast<size_t>(item)] = static_cast<int>(itemOfRank_.size());
        itemOfRank_.push_back(item);
    }
    shownCount = static_cast<int32_t>(itemOfRank_.size());
}

void PooledRows::Name(GameObject& row, int rank) const { row.SetName(fmt::format("{}{}", rowNamePrefix, rank)); }

void PooledRows::Place(GameObject& row, int rank) const {
    engine::RectTransform* rt = row.rectTransform();
    rt->SetParent(&content->transform(), false);
    rt->SetLocalScale(engine::Vector3::one());
    const float along = static_cast<float>(rank) * static_cast<float>(rowHeight);
    // The row keeps its own size.
    if (horizontal) {
        rt->SetAnchors({0, 0.5f});
        rt->SetPivot({0, 0.5f});
        rt->SetAnchoredPosition({along, 0});
    } else {
        rt->SetAnchors({0.5f, 1});
        rt->SetPivot({0.5f, 1});
        rt->SetAnchoredPosition({0, -along});
    }
}

double PooledRows::Scrolled() const {
    // A list scrolls on as its content moves up, a strip as it moves left.
    return horizontal ? contentStart.x - content->localPosition().x : content->localPosition().y - contentStart.y;
}

void PooledRows::Layout(int top) {
    if (!content) return;
    const float length = static_cast<float>(shownCount) * static_cast<float>(rowHeight);
    content->SetSizeDelta(horizontal ? engine::Vector2{length, content->sizeDelta().y}
                                     : engine::Vector2{content->sizeDelta().x, length});
    // As far down (or along) as the content lets the view go, in whole rows.
    const float view = viewport ? (horizontal ? viewport->rect().width : viewport->rect().height) : 0.0f;
    // With 30 items of 50 and a view of 620, (1500 - 620) / 50 = 17.6 gives 17. A list shorter
    // than the view gives a negative number, raised to 0 so that clamp gets a valid range.
    const int lastTop =
        rowHeight > 0 ? std::max(0, static_cast<int>(std::floor((length - view) / static_cast<float>(rowHeight)))) : 0;
    firstRow = std::clamp(top, 0, lastTop);
    const float moved = static_cast<float>(firstRow) * static_cast<float>(rowHeight);
    content->SetLocalPosition(contentStart + (horizontal ? engine::Vector3{-moved, 0, 0} : engine::Vector3{0, moved, 0}));
    // Ranks may run past the last item: from top 17, a pool of 14 reaches rank 30 when 30 items
    // end at rank 29. FillRows hides such a row.
    for (size_t k = 0; k < rows.size(); ++k) {
        const int rank = firstRow + static_cast<int>(k);
        Name(*rows[k], rank);
        Place(*rows[k], rank);
    }
}

void PooledRows::LayoutAt(float contentY) {
    if (rowHeight <= 0 || !content) {
        Layout(0);
        return;
    }
    const int top = static_cast<int>(std::floor((contentY - contentStart.y) / static_cast<float>(rowHeight)));
    Layout(top);
    // Layout stops at whole rows; this restores the part row. With the start at 0 and rows of 50,
    // 170 gives top 3, Layout moves to 150 and the content then goes to 170. When Layout had to
    // clamp the top, its own place stands.
    if (firstRow == top) content->SetLocalPosition({contentStart.x, contentY, 0});
}

void PooledRows::FillRows() {
    for (GameObject* row : rows) {
        const int rank = RankOf(*row);
        const int item = rank >= 0 && rank < shownCount ? ItemAt(rank) : -1;
        if (rank >= 0 && rank < shownCount && item < 0)
            engine::Debug::LogWarning(fmt::format("pooled list: no item has rank {}", rank));
        row->SetActive(item >= 0);
        if (item >= 0 && source) source->FillRow(*row, item);
    }
}

void PooledRows::ScrollCheck() {
    if (rowHeight == 0 || !content || rows.empty()) return;
    const double x = Scrolled() / static_cast<double>(rowHeight);
    const int pool = static_cast<int>(rows.size());
    const int last = pool - 1;
    // With 14 rows for 30 items, rows of 50 and 170 scrolled, x is 3.4, so three rows go from the
    // front to the back and firstRow becomes 3. Nothing moves once the last item is in the pool.
    if (firstRow + pool < shownCount && x > firstRow + 1) {
        for (int n = static_cast<int>(x) - firstRow; n > 0 && firstRow + pool < shownCount; --n) {
            RecycleRow(0, last);
            firstRow = RankOf(*rows.front());
        }
    } else if (firstRow > 0 && x < firstRow) {
        // Scrolled back to 70, x is 1.4, so 3 - 1 = 2 rows return to the front. Content pulled
        // beyond its start gives a negative x, counted as 0.
        for (int n = firstRow - static_cast<int>(std::max(x, 0.0)); n > 0 && firstRow >= 1; --n) {
            RecycleRow(last, 0);
            firstRow = RankOf(*rows.front());
        }
    }
}

void PooledRows::RecycleRow(int from, int to) {
    const int pool = static_cast<int>(rows.size());
    if (from < 0 || from >= pool || to < 0 || to >= pool || from == to) return;
    const int d = from < to ? 1 : -1;
    GameObject* row = rows[static_cast<size_t>(from)];
    // Going from one end to the other shifts the rank by a whole pool, 0 to 14 with 14 rows, which
    // keeps the ranks consecutive. The old rank must be read before Name overwrites it.
    const int rank = RankOf(*row) + d * pool;
    Name(*row, rank);
    Place(*row, rank);
    // The row now stands for another item and must not carry the touched look along.
    if (setRowLook) setRowLook(*row, false);
    rows.erase(rows.begin() + from);
    if (d > 0)
        rows.push_back(row);
    else
        rows.insert(rows.begin(), row);
    FillRows();
}

int PooledRows::RankOf(const GameObject& row) const {
    const std::string& name = row.name();
    if (name.size() <= rowNamePrefix.size() || name.compare(0, rowNamePrefix.size(), rowNamePrefix) != 0) return -1;
    int rank = -1;
    const char* begin = name.data() + rowNamePrefix.size();
    const char* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(begin, end, rank);
    // All that follows the prefix must be the number: with the prefix "Row", "Row12" gives 12 but
    // "Row12b" gives -1.
    return ec == std::errc() && ptr == end ? rank : -1;
}

int PooledRows::ItemAt(int rank) const {
    return rank >= 0 && rank < static_cast<int>(itemOfRank_.size()) ? itemOfRank_[static_cast<size_t>(rank)] : -1;
}

int PooledRows::RankOfItem(int item) const {
    return item >= 0 && item < static_cast<int>(rankOfItem_.size()) ? rankOfItem_[static_cast<size_t>(item)] : -1;
}

bool PooledRows::IsRow(const GameObject* object) const {
    return object && std::find(rows.begin(), rows.end(), object) != rows.end();
}

bool PooledRows::MarkRank(int rank) {
    for (GameObject* row : rows)
        if (RankOf(*row) == rank && row->activeSelf()) {
            tappedRow = row->handle();
            if (setRowLook) setRowLook(*row, true);
            return true;
        }
    return false;
}

GameObject* PooledRows::FollowFrame(int32_t& rememberedRank) {
    const GameObject* before = tappedRow.get();
    GameObject* tapped = TrackTouch();
    // Compared before MarkRank runs, because MarkRank sets tappedRow too and would pass for a
    // touch by the player.
    if (tappedRow.get() != before) rememberedRank = -1;
    ScrollCheck();
    // Comes after ScrollCheck, so a row that took the remembered rank in this frame can be marked
    // at once.
    if (rememberedRank >= 0 && !tappedRow.get()) MarkRank(rememberedRank);
    return tapped;
}

GameObject* PooledRows::TrackTouch() {
    using engine::Input;
    if (Input::touchCount() != 1) return nullptr;
    const engine::Touch touch = Input::GetTouch(0);
    GameObject* selected = engine::EventSystem::currentSelectedGameObject();
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            touchPosition = touch.position;
            if (IsRow(selected)) {
                if (GameObject* previous = tappedRow.get(); previous && setRowLook) setRowLook(*previous, false);
                tappedRow = selected->handle();
                if (setRowLook) setRowLook(*selected, true);
            }
            drag = {};
            lastTouchPosition = touchPosition;
            return nullptr;
        case engine::TouchPhase::Moved:
            // Window pixels into canvas units: the same gesture on any window.
            drag += (touch.position - lastTouchPosition) / engine::Canvas::ScaleFactor();
            lastTouchPosition = touch.position;
            return nullptr;
        default:
            break;
    }
    if (!Input::GetButtonUp(Input::kPressButton)) return nullptr;
    // The drag is the net movement, so a finger that wanders off and comes back still taps. At a
    // scale factor of 2, 20 pixels make 10 units, a tap; 24 pixels make 12, which is none.
    if (std::fabs(drag.x) >= TapThreshold || std::fabs(drag.y) >= TapThreshold || !rowsCreated()) return nullptr;
    return IsRow(selected) ? selected : nullptr;
}
