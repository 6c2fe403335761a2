#include "ui/TextMirror.h"

#include "engine/Text.h"

void TextMirror::Update() {
    if (const auto* source = GetComponent<engine::Text>(); source && target) target->SetText(source->text());
}
