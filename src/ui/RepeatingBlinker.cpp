#include "ui/RepeatingBlinker.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Text.h"

void RepeatingBlinker::Start() { StartCoroutine(Ticks(), "Ticks"); }

engine::Coroutine RepeatingBlinker::Ticks() {
    while (count > 0) {
        co_await engine::WaitForSeconds{1.0f};
        Tick();
    }
}

void RepeatingBlinker::Tick() {
    --count;
    if (label) label->SetText(fmt::format("{}{}{}", prefix, count, suffix));
    if (count <= 0 && endObject) endObject->SetActive(true);
}
