#include "ui/Spinner.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void Spinner::Start() {
    speed = 240;
    angle = 0;
}

void Spinner::Update() {
    angle -= speed * engine::Time::deltaTime();
    if (angle < 0) angle = 360;
    if (rotated) rotated->SetRotation(engine::Quaternion::Euler(0, 0, angle));
}

void Spinner::Hide() {
    if (hideTarget) hideTarget->SetActive(false);
}
