#pragma once

#include <string_view>
#include <vector>

#include "ui/PooledRows.h"
#include "ui/ScreenBase.h"

// The airports the search found, under the search field: 17 pooled rows of
// 34 units serve any number of results. A tap on a row turns the globe to
// that airport, zooms in and selects it; the list then hides itself.
class AirportSearchResultList : public ScreenBase, public PooledRowSource {
public:
    static constexpr std::string_view RowNamePrefix = "Result";
    static constexpr int PoolSize = 17;
    static constexpr int RowHeight = 34;
    static constexpr float ViewportWidth = 300;
    static constexpr float ViewportHeight = 500;
    // Below this many results the list is as tall as they are and does not scroll.
    static constexpr int ScrollFrom = 15;
    static constexpr float TurnMinSeconds = 0.8f;
    static constexpr float TurnMaxSeconds = 2.0f;

    PooledRows pool;
    std::vector<int> results;
    int resultCount = 0;
    int searchMode = 0;

    void Awake() override;
    void Update() override;
    // Shows `count` entries of `list`.
    void Populate(int count, const std::vector<int>& list);
    // Turns to the airport of the row, zooms in and selects it.
    void OpenResult(int rank);

    // How long the camera takes to turn through `degrees`.
    static float TurnSeconds(float degrees);

    int ItemCount() const override { return static_cast<int>(results.size()); }
    bool IsListed(int item) const override { return item >= 0 && item < resultCount; }
    bool SortsAfter(int, int, int) const override { return false; }
    void FillRow(engine::GameObject& row, int item) override;

    // Builds the list under `parent` (hidden until a search finds something).
    static AirportSearchResultList* Build(engine::GameObject& parent);
};
