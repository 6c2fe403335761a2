#include "map/AirportSearchResultList.h"

#include <algorithm>
#include <numeric>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "map/AirportListView.h"
#include "map/GlobeMap.h"
#include "map/WorldMapCamera.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SoundIds.h"
#include "ui/ListKit.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;

void AirportSearchResultList::Awake() {
    ScreenBase::Awake();
    pool.poolSize = PoolSize;
    pool.rowNamePrefix = std::string(RowNamePrefix);
    pool.source = this;
    pool.setRowLook = ListKit::RowLook(Theme::White, Theme::Selected);
}

void AirportSearchResultList::Update() {
    if (GameObject* tapped = pool.TrackTouch()) {
        OpenResult(pool.RankOf(*tapped));
        return;
    }
    pool.ScrollCheck();
}

void AirportSearchResultList::Populate(int count, const std::vector<int>& list) {
    results = list;
    resultCount = std::clamp(count, 0, static_cast<int>(list.size()));
    std::vector<int> order(static_cast<size_t>(resultCount));
    std::iota(order.begin(), order.end(), 0);
    pool.SetOrder(order);
    // A short list is only as tall as its rows and does not scroll.
    const bool scrolls = resultCount >= ScrollFrom;
    if (engine::RectTransform* view = pool.viewport) {
        const float height = scrolls ? ViewportHeight : static_cast<float>(resultCount * RowHeight);
        view->SetSizeDelta({ViewportWidth, height});
        if (auto* scroll = view->gameObject().GetComponent<engine::ScrollRect>()) scroll->SetVertical(scrolls);
    }
    pool.Layout(0);
    pool.FillRows();
}

void AirportSearchResultList::FillRow(GameObject& row, int item) {
    if (!manager || item < 0 || item >= static_cast<int>(results.size())) return;
    const int airport = results[static_cast<size_t>(item)];
    if (airport < 0 || airport >= GameConstants::AirportSlots) return;
    if (auto* text = row.transform().Find("Text") ? row.transform().Find("Text")->gameObject().GetComponent<engine::Text>()
                                                  : nullptr)
        text->SetText(searchMode == AirportListView::ByName ? manager->airports[static_cast<size_t>(airport)].name
                                                            : manager->airportStates[static_cast<size_t>(airport)].textB);
}

float AirportSearchResultList::TurnSeconds(float degrees) {
    return std::clamp(degrees / 5.0f, TurnMinSeconds, TurnMaxSeconds);
}

void AirportSearchResultList::OpenResult(int rank) {
    const int entry = pool.ItemAt(rank);
    const int airport = entry >= 0 && entry < static_cast<int>(results.size()) ? results[static_cast<size_t>(entry)] : -1;
    if (manager && airport >= 0 && airport != manager->selection.tappedAirport) {
        manager->PlaySound(SoundId::MapTap);
        auto* camera = GlobalRegistry::Get<WorldMapCamera>(GlobalRegistry::mapCamera);
        auto* globe = GlobalRegistry::Get<GlobeMap>(GlobalRegistry::globeMap);
        const auto marker = globe ? globe->MarkerPosition(airport) : std::nullopt;
        if (camera && marker) {
            const engine::Vector3 target = engine::Quaternion::LookRotation(-*marker).eulerAngles();
            const engine::Vector3 now = camera->transform().eulerAngles();
            const float seconds = TurnSeconds(engine::Vector3::Angle(target, now));
            camera->TurnToAirport(airport, seconds);
            camera->ZoomTo(static_cast<int>(camera->FieldOfView()) == 5 ? 6.0f : 5.0f, 6.0f / seconds);
        }
        if (globe && manager->selection.viewedCompany == GameConstants::PlayerCompany) {
            globe->SelectAirport(airport);
            if (searchMode == AirportListView::ByCode) globe->PickFromSearch(0);
        }
    }
    gameObject().SetActive(false);
}

AirportSearchResultList* AirportSearchResultList::Build(GameObject& parent) {
    GameObject* root = UiKit::Node(parent, "ResultList");
    root->rectTransform()->Place({0, 1}, {0, 1}, {0, 0}, {ViewportWidth, ViewportHeight});
    auto* list = root->AddComponent<AirportSearchResultList>();
    list->pool.MakeScrollView(*root, {0, 0}, {0, 0});
    // The viewport hangs from the list's top edge and is sized by Populate.
    list->pool.viewport->Place({0, 1}, {0, 1}, {0, 0}, {ViewportWidth, ViewportHeight});
    list->pool.CreateRows(
        [](engine::Transform& content) {
            GameObject* row = ListKit::Row(content, std::string(RowNamePrefix), ViewportWidth, RowHeight - 2);
            ListKit::Cell(*row, "Text", Theme::Gap, ViewportWidth - 2 * Theme::Gap, engine::TextAnchor::MiddleLeft)
                ->SetBestFit(true, Theme::SmallestSize, Theme::SmallSize);
            return row;
        },
        2);
    root->SetActive(false);
    return list;
}
