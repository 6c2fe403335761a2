#include "engine/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/Clipboard.h"
#include "engine/EventSystem.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Time.h"

namespace engine {

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t ? t->handle<Text>() : Handle<Text>();
    Refresh();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g ? g->handle<Graphic>() : Handle<Graphic>();
    Refresh();
}

void InputField::SetText(std::string text) {
    const bool changed = text != text_;
    SetTextWithoutNotify(std::move(text));
    if (changed) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    std::u32string cps = DecodeUtf8(text);
    if (limit_ > 0 && static_cast<int>(cps.size()) > limit_) cps.resize(static_cast<size_t>(limit_));
    text_ = EncodeUtf8(cps);
    caret_ = std::min(caret_, static_cast<int>(cps.size()));
    Refresh();
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    if (!focused_) caret_ = static_cast<int>(DecodeUtf8(text_).size());
    focused_ = true;
    // The focused field is the selected object, which the keys and the typed
    // text go to; the field selected before loses its focus.
    EventSystem::SetSelectedGameObject(&gameObject());
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
    Selectable::OnDisable();
    focused_ = false;
    Refresh();
}

void InputField::Changed(std::u32string next, int caret) {
    caret_ = std::clamp(caret, 0, static_cast<int>(next.size()));
    std::string encoded = EncodeUtf8(next);
    if (encoded == text_) {
        Refresh();
        return;
    }
    text_ = std::move(encoded);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::Insert(std::u32string_view typed) {
    std::u32string cps = DecodeUtf8(text_);
    int caret = std::clamp(caret_, 0, static_cast<int>(cps.size()));
    for (char32_t c : typed) {
        if (c < 0x20 || c == 0x7F) continue;  // control characters never enter the text
        if (limit_ > 0 && static_cast<int>(cps.size()) >= limit_) break;
        if (onValidateInput) {
            c = onValidateInput(EncodeUtf8(cps), caret, c);
            if (c == 0) continue;
        }
        cps.insert(cps.begin() + caret, c);
        ++caret;
    }
    Changed(std::move(cps), caret);
}

void InputField::OnUpdateSelected() {
    if (!focused_ || !IsInteractable()) return;
    std::u32string cps = DecodeUtf8(text_);
    const int n = static_cast<int>(cps.size());
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
        cps.erase(cps.begin() + (caret_ - 1));
        Changed(std::move(cps), caret_ - 1);
    } else if (Input::GetKeyDown(KeyCode::Delete) && caret_ < n) {
        cps.erase(cps.begin() + caret_);
        Changed(std::move(cps), caret_);
    } else if (Input::GetKeyDown(KeyCode::Left)) {
        caret_ = std::max(0, caret_ - 1);
    } else if (Input::GetKeyDown(KeyCode::Right)) {
        caret_ = std::min(n, caret_ + 1);
    } else if (Input::GetKeyDown(KeyCode::Home)) {
        caret_ = 0;
    } else if (Input::GetKeyDown(KeyCode::End)) {
        caret_ = n;
    } else if (Input::GetKeyDown(KeyCode::V) &&
               (Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl))) {
        // A one-line field takes the first line of what was copied.
        std::string pasted = Clipboard::GetText();
        pasted = pasted.substr(0, pasted.find_first_of("\r\n"));
        Insert(DecodeUtf8(pasted));
    }
    if (!Input::inputString().empty()) Insert(DecodeUtf8(Input::inputString()));
}

void InputField::Refresh() {
    shownComposition_ = focused_ ? Input::compositionString() : std::string();
    shownCompositionCursor_ = focused_ ? Input::compositionCursor() : 0;
    if (Text* t = textComponent_.get()) t->SetText(shownComposition_.empty() ? text_ : WithComposition());
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty() && !focused_);
}

std::string InputField::WithComposition() const {
    std::u32string cps = DecodeUtf8(text_);
    const auto at = static_cast<size_t>(std::clamp(caret_, 0, static_cast<int>(cps.size())));
    cps.insert(at, DecodeUtf8(shownComposition_));
    return EncodeUtf8(cps);
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    // The input method changes its composition between frames: show the new one.
    if (focused_ && (Input::compositionString() != shownComposition_ ||
                     Input::compositionCursor() != shownCompositionCursor_))
        Refresh();
    PlaceCaret();
}

void InputField::PlaceCaret() {
    Text* t = textComponent_.get();
    Image* caret = caretImage_.get();
    if (!t) return;
    if (!focused_) {
        if (caret) caret->SetEnabled(false);
        return;
    }
    if (!caret) {
        GameObject* o = GameObject::CreateUI("Caret", &t->transform());
        caret = o->AddComponent<Image>();
        caret->SetRaycastTarget(false);
        caretImage_ = caret->handle<Image>();
    }
    // Blinks every half second of real time.
    caret->SetEnabled(std::fmod(Time::unscaledTime(), 1.0f) < 0.5f);
    caret->SetColor(t->color());
    const float ppu = Canvas::ScaleFactor();
    const TextLayout layout = t->Layout(ppu);
    // Before the caret: the text up to it, then the composition up to its own cursor.
    const std::u32string cps = DecodeUtf8(text_);
    std::u32string before = cps.substr(0, static_cast<size_t>(std::clamp(caret_, 0, static_cast<int>(cps.size()))));
    const std::u32string composing = DecodeUtf8(shownComposition_);
    before += composing.substr(
        0, static_cast<size_t>(std::clamp(shownCompositionCursor_, 0, static_cast<int>(composing.size()))));
    float w = 0;
    for (char32_t c : before) w += static_cast<float>(Fonts::Advance(t->fontStyle(), layout.pixelSize, c));
    const float lineWidth = layout.lines.empty() ? 0 : layout.lines.front().width;
    const Rect r = t->rectTransform()->rect();
    const int column = static_cast<int>(t->alignment()) % 3;
    const float left = column == 0 ? 0 : column == 1 ? (r.width * ppu - lineWidth) * 0.5f : r.width * ppu - lineWidth;
    const float height = static_cast<float>(layout.metrics.ascent + layout.metrics.descent) / ppu;
    RectTransform& crt = *caret->gameObject().rectTransform();
    crt.Place({0, 0.5f}, {0, 0.5f}, {(left + w) / ppu, 0}, {std::max(1.5f, 2 / ppu), height});
}

}  // namespace engine
