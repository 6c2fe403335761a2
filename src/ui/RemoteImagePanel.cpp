#include "ui/RemoteImagePanel.h"

#include "engine/GameObject.h"
#include "persistence/RemoteImageCache.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/SoundIds.h"
#include "ui/ScreenPaths.h"

void RemoteImagePanel::Start() {
    engine::Transform* badge = transform().Find(BadgeName);
    if (badge) badge->gameObject().SetActive(false);
    gameObject().SetActive(false);
    const auto* cache = GlobalRegistry::Get<RemoteImageCache>(GlobalRegistry::imageCache);
    if (!cache) return;
    int pictures = 0;
    bool flagged = false;
    for (const RemoteImageEntry& entry : *cache->GetList(0)) {
        // The viewer shows no more than these.
        if (pictures == RemoteImageCache::MostPicturesShown) break;
        if (!RemoteImageCache::LoadCachedSprite(entry.fileName)) continue;
        ++pictures;
        flagged = flagged || entry.flag;
    }
    if (pictures < FewestPictures) return;
    gameObject().SetActive(true);
    if (badge) badge->gameObject().SetActive(flagged);
}

void RemoteImagePanel::OnOpenButton() {
    if (manager) manager->PlaySound(SoundId::GameStart);
    OpenScreen(ScreenPaths::PictureViewer);
}
