#pragma once

#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Selectable.h"

namespace engine {

class Image;
class Text;

// A one-line text entry. A click focuses it; while focused it takes the typed
// text at its caret (Backspace, Delete, Left, Right, Home and End edit, Ctrl+V
// pastes the first line of the clipboard; Return or Escape, or selecting
// something else, ends the edit). Each typed or pasted character passes the character limit and then the validation callback, which returns
// the character to insert or 0 to refuse it. While focused it shows, at its
// caret, what an input method is composing (Input::compositionString): a
// preview only, which becomes part of the text when the method types it.
class InputField : public Selectable {
public:
    using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t added)>;

    const std::string& text() const { return text_; }
    void SetText(std::string text);  // notifies onValueChanged when it changes
    void SetTextWithoutNotify(std::string text);
    int characterLimit() const { return limit_; }
    void SetCharacterLimit(int limit) { limit_ = limit < 0 ? 0 : limit; }  // 0: no limit
    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* graphic);
    Validator onValidateInput;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    bool isFocused() const { return focused_; }
    int caretPosition() const { return caret_; }  // in characters
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData&) override;
    void OnUpdateSelected() override;
    void OnDeselect() override { DeactivateInputField(); }
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Insert(std::u32string_view typed);
    void Changed(std::u32string next, int caret);
    void Refresh();
    void PlaceCaret();
    // The text with the composition shown at the caret.
    std::string WithComposition() const;

    std::string text_;
    int limit_ = 0;
    int caret_ = 0;
    bool focused_ = false;
    // The composition the text component shows now (a copy: the input's own
    // string changes under it from frame to frame).
    std::string shownComposition_;
    int shownCompositionCursor_ = 0;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
    Handle<Image> caretImage_;
};

}  // namespace engine
