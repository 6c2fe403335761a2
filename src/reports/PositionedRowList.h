#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "ui/PooledRows.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class GameManager;

// A scrolled list of `listLength` row positions shown through ten pooled
// copies of a row prefab, which keep what the prefab holds: the list places,
// names, shows and hides them and writes nothing into them. Its title is the
// company report's. It finds the world state by the manager's tag.
class PositionedRowList : public engine::Behaviour, public PooledRowSource {
public:
    static constexpr std::string_view TitlePrefix = "CompanyReport";
    static constexpr int PoolSize = 10;
    static constexpr int RowGap = 6;

    engine::Text* titleLabel = nullptr;
    std::string rowPrefab;  // the resource path of the row template
    engine::RectTransform* content = nullptr;
    int32_t listLength = 0;
    std::string rowNamePrefix = "Row";

    GameManager* manager = nullptr;
    PooledRows list;
    bool rowsReady = false;

    void Start() override;
    void Update() override;

    // ---- the positions as the pool's items ----
    int ItemCount() const override { return listLength; }
    void FillRow(engine::GameObject&, int) override {}
};
