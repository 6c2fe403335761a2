#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

// What a pooled list lists: candidate items numbered 0 to ItemCount() - 1,
// which of them are listed, their order by each sort kind, and how a row
// shows one of them. A list that is not sorted lists every item in the order
// it sets (SetOrder).
class PooledRowSource {
public:
    virtual ~PooledRowSource() = default;
    virtual int ItemCount() const = 0;
    virtual bool IsListed(int /*item*/) const { return true; }
    // True when item a comes after item b in the ascending order of the kind;
    // never true both ways. Items it does not tell apart keep their numbers' order.
    virtual bool SortsAfter(int /*kind*/, int /*a*/, int /*b*/) const { return false; }
    virtual void FillRow(engine::GameObject& row, int item) = 0;
};

// The rows of a scrolled list: a fixed pool of row objects however many items
// are listed. The rows stand in a content rectangle as tall as all the items
// (a scroll view moves it); when the content has scrolled past a row, the row
// that left the view at one end moves to the other end and is filled again.
// Each row carries its rank (0 the first in the current order) in its name,
// the prefix followed by the number, so any row tells which item it shows.
// A strip of cards is the same pool turned on its side: the cards stand left
// to right and the content scrolls sideways.
//
// The owner calls TrackTouch and ScrollCheck once a frame. Touches are read in
// canvas units, so a tap is the same gesture on any window.
class PooledRows {
public:
    static constexpr int PoolSize = 14;
    // Rows in the pool; set before CreateRows.
    int32_t poolSize = PoolSize;
    // A press released within this many canvas units of where it began, on each axis, is a tap.
    static constexpr float TapThreshold = 12;

    std::string rowNamePrefix = "Row";
    // The rows stand side by side from the left (a strip of cards) rather than top down.
    bool horizontal = false;
    PooledRowSource* source = nullptr;
    engine::RectTransform* content = nullptr;   // anchored at the top of the viewport, pivot at its top
    engine::RectTransform* viewport = nullptr;  // what the scroll view shows
    // A row's look: touched (the last row a press began on) or not.
    std::function<void(engine::GameObject& row, bool touched)> setRowLook;

    std::vector<engine::GameObject*> rows;  // top to bottom
    engine::Vector3 contentStart;           // the content's place when scrolled to the top
    int32_t firstRow = 0;                   // rank of the top row of the pool
    int32_t rowHeight = 0;                  // a row's height and the gap below it (a card's width and the gap beside it)
    int32_t shownCount = 0;                 // items listed
    engine::Handle<engine::GameObject> tappedRow;
    engine::Vector2 touchPosition, lastTouchPosition;  // window pixels
    engine::Vector2 drag;                              // canvas units since the press

    bool rowsCreated() const { return !rows.empty(); }
    // Makes the scroll view the rows live in, under `parent` with those
    // offsets from its edges: a masked viewport ("Viewport") that scrolls a
    // content rectangle ("Content") up and down (sideways for a strip) by the
    // wheel and by drags. Set `horizontal` first.
    void MakeScrollView(engine::GameObject& parent, engine::Vector2 offsetMin, engine::Vector2 offsetMax);
    // Makes the pool's rows under the content with the builder; `rowHeight`
    // is the built row's height (a card's width), truncated, plus `gap`. The
    // content's place now is its top (its left end).
    void CreateRows(const std::function<engine::GameObject*(engine::Transform& parent)>& makeRow, int gap);
    // Ranks the listed items by the kind, ascending or descending; equal items
    // keep their numbers' order (reversed when descending).
    void Sort(int kind, bool descending);
    // Takes an order worked out elsewhere: the listed items, first rank first.
    // Items outside 0 to ItemCount() - 1, and repeats, are left out (logged).
    void SetOrder(const std::vector<int>& itemOfRank);
    // Sizes the content for the listed items and shows them from rank `top`
    // on, or as near as the content's length allows; 0 is the top (the left end).
    void Layout(int top = 0);
    // Shows the rows from where the content stood at local y `contentY` (kept
    // from an earlier opening): there exactly while the content still reaches
    // that far, else as far down as it goes.
    void LayoutAt(float contentY);
    // Fills every row whose rank is listed; hides the others.
    void FillRows();
    // Moves rows from one end of the pool to the other as the content has scrolled.
    void ScrollCheck();
    // Moves row `from` of the pool beside row `to` (below it when from < to, else above).
    void RecycleRow(int from, int to);

    int RankOf(const engine::GameObject& row) const;  // -1 for an object without a rank
    int ItemAt(int rank) const;                       // -1 when no item has that rank
    int RankOfItem(int item) const;                   // -1 when not listed
    bool IsRow(const engine::GameObject* object) const;

    // Shows the row of that rank touched when a shown row of the pool has it;
    // false when none has.
    bool MarkRank(int rank);
    // One frame of a list that marks the row it was left at: the touch
    // followed (a tap returns its row), the rows moved as the content
    // scrolled, and the row of `rememberedRank` marked once it is in the pool,
    // until the player touches another (then the rank becomes -1).
    engine::GameObject* FollowFrame(int32_t& rememberedRank);
    // Follows the one touch: the row pressed is shown touched, and a release
    // within the tap threshold on a row returns that row (nullptr otherwise).
    engine::GameObject* TrackTouch();

private:
    void Name(engine::GameObject& row, int rank) const;
    void Place(engine::GameObject& row, int rank) const;
    // How far the content has moved from its start along the pool, in canvas units.
    double Scrolled() const;
    std::vector<int> rankOfItem_, itemOfRank_;
};
