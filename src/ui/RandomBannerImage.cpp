#include "ui/RandomBannerImage.h"

#include <random>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "persistence/PictureLinks.h"
#include "persistence/RemoteImageCache.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"

namespace {

// The banner draws from a generator of its own: showing it must not move the
// game's shared draws on, so a seeded game plays the same with or without it.
engine::SystemRandom BannerDraws() {
    const engine::Random::Position p = engine::Random::position();
    return engine::SystemRandom(p.seeded ? p.seed ^ 0x5bd1e995u : std::random_device{}());
}

}  // namespace

void RandomBannerImage::Start() {
    manager = GameManager::instance();
    gameObject().SetActive(false);
    Choose();
}

int RandomBannerImage::EntryFor(int n, int firstRoll, int secondRoll) {
    if (n < 1 || firstRoll != 0) return -1;
    if (n >= 2 && (secondRoll == 5 || secondRoll == 6)) return 1;
    if (n >= 3 && (secondRoll == 7 || secondRoll == 8)) return 2;
    if (n >= 4 && secondRoll == 9) return 3;
    return 0;
}

void RandomBannerImage::Choose() {
    const auto* cache = GlobalRegistry::Get<RemoteImageCache>(GlobalRegistry::imageCache);
    if (!cache) return;
    const std::vector<RemoteImageEntry> list = *cache->GetList(1);
    engine::SystemRandom draws = BannerDraws();
    const int first = draws.Next(0, 10);
    const int second = draws.Next(0, 10);
    const int index = EntryFor(static_cast<int>(list.size()), first, second);
    if (index < 0) return;
    entryIndex = index;
    const RemoteImageEntry& entry = list[static_cast<size_t>(index)];
    auto picture = RemoteImageCache::LoadCachedSprite(entry.fileName);
    if (!picture) return;
    gameObject().SetActive(true);
    if (bannerImage) {
        bannerImage->SetSprite(std::move(picture));
        bannerImage->SetColor({1, 1, 1, 1});
    }
    entryValue = entry.id;
    linkText = entry.textA;
}

void RandomBannerImage::OnClick() {
    // Only on the title, whose flow is registered while the game runs.
    if (!GlobalRegistry::titleFlow.get() || linkText.empty()) return;
    PictureLinks::Open(linkText);
}
