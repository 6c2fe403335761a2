/*
 * Sets up a pooled list in Start and keeps it scrolling in Update. Start finds the manager, gives
 * the list its settings, makes the rows from the prefab and lays the positions out; a missing
 * prefab or content ends it with no rows. Update stays idle until rows exist and a manager was
 * found.
 */
#include "reports/PositionedRowList.h"

#include <numeric>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "ui/ScreenTexts.h"

using engine::GameObject;

void PositionedRowList::Start() {
    if (GameObject* holder = GameObject::FindWithTag(GameConstants::GameManagerTag))
        manager = holder->GetComponent<GameManager>();
    list.content = content;
    list.poolSize = PoolSize;
    list.rowNamePrefix = rowNamePrefix;
    list.source = this;
    const auto prefab = rowPrefab.empty() ? nullptr : engine::Resources::LoadPrefab(rowPrefab);
    if (!prefab || !content) return;
    list.CreateRows([&prefab](engine::Transform& parent) { return engine::Instantiate(*prefab, &parent); }, RowGap);
    rowsReady = !list.rows.empty();
    // A negative length counts as 0; cast to size_t unchecked, it would ask for a huge vector.
    std::vector<int> positions(static_cast<size_t>(listLength > 0 ? listLength : 0));
    std::iota(positions.begin(), positions.end(), 0);
    list.SetOrder(positions);
    list.Layout(0);
    // Without the world state the rows stay as they were made.
    if (!manager) return;
    list.FillRows();
    if (titleLabel) titleLabel->SetText(ScreenTexts::Load(TitlePrefix, manager->language).Get("title"));
}

void PositionedRowList::Update() {
    if (rowsReady && manager) list.ScrollCheck();
}
