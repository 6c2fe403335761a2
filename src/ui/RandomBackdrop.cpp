#include "ui/RandomBackdrop.h"

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"

void RandomBackdrop::Start() {
    const int n = engine::Random::Range(1, Count + 1);
    const auto prefab = engine::Resources::LoadPrefab(fmt::format("{}{}", PrefabPrefix, n));
    if (!prefab) {
        engine::Debug::LogWarning(fmt::format("backdrop: no backdrop {}", n));
        return;
    }
    engine::GameObject* backdrop = engine::Instantiate(*prefab, &transform());
    backdrop->SetName(fmt::format("{}{}", InstancePrefix, n));
    backdrop->transform().SetLocalPosition({0, 1, 0});
    backdrop->transform().SetEulerAngles({270, 90, 0});
    backdrop->transform().SetLocalScale(engine::Vector3::one());
}
