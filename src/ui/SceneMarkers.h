#pragma once

#include "engine/Behaviour.h"

// Components without behaviour that mark the objects of the title's picture
// banner (B), its picture button (C) and the world's music starter (D), so
// that the objects can be told by their kind. B and D answer one message,
// which does nothing.
class MarkerBehaviourB : public engine::Behaviour {
public:
    void Start() override {}
};

class MarkerBehaviourC : public engine::Behaviour {};

class MarkerBehaviourD : public engine::Behaviour {
public:
    void Start() override {}
};
