#pragma once

#include <string_view>

#include "engine/Behaviour.h"

// Puts one of eight backdrops, picked at random, under its own object.
class RandomBackdrop : public engine::Behaviour {
public:
    static constexpr std::string_view PrefabPrefix = "scenes3d/Backdrop";
    static constexpr std::string_view InstancePrefix = "Backdrop";
    static constexpr int Count = 8;

    void Start() override;
};
