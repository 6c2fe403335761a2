#include "map/MapToggleBar.h"

#include <algorithm>

#include "engine/SceneManager.h"
#include "map/GlobeMap.h"
#include "map/WorldMapCamera.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SceneNames.h"

void MapToggleBar::Swap(const engine::Handle<engine::GameObject>& hide, const engine::Handle<engine::GameObject>& show) {
    if (engine::GameObject* o = hide.get()) o->SetActive(false);
    if (engine::GameObject* o = show.get()) o->SetActive(true);
}

void MapToggleBar::ShowMarkers() {
    Swap(panelB, panelC);
    const GameManager* gm = GameManager::instance();
    auto* globe = GlobalRegistry::Get<GlobeMap>(GlobalRegistry::globeMap);
    if (!gm || !globe) return;
    const int n = std::min<int>(static_cast<int>(gm->airportFlag.size()), static_cast<int>(globe->markers.size()));
    for (int i = 0; i < n; ++i)
        if (engine::GameObject* marker = globe->markers[static_cast<size_t>(i)].get())
            marker->SetActive(gm->airportFlag[static_cast<size_t>(i)] == 1);
    WorldMapCamera::RefreshLabels();
}

void MapToggleBar::BackToTitle() { engine::SceneManager::LoadScene(SceneNames::Title); }
