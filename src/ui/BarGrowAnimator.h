#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The notice plate: a short text on a blue (information) or red (warning)
// plate that fades in over 0.1 s, holds, fades out and destroys itself.
class BarGrowAnimator : public engine::Behaviour {
public:
    static constexpr std::string_view PrefabPath = "ui/NoticePlate";
    // The message that ends a notice early.
    static constexpr std::string_view CloseMessage = "CloseNotice";
    static constexpr std::string_view FadeRoutine = "NoticeFade";
    static constexpr float PlateWidth = 360;

    engine::Text* label = nullptr;
    engine::Image* plate = nullptr;
    engine::RectTransform* plateRect = nullptr;
    engine::CanvasGroup* fader = nullptr;
    float holdTime = 0.5f;
    int32_t kind = 0;
    engine::Color warningColour{0.7f, 0.15f, 0.15f, 1.0f};
    engine::Color infoColour{0.0f, 0.4f, 0.7f, 1.0f};

    using engine::Behaviour::Start;
    void Start(const std::string& text);
    void StartWithValue(int kind, int messageId);
    void StartWithValueAndScale(int kind, int messageId, float holdTime);
    void Present();
    void Close();

    static void RegisterPrefab();

    const engine::MessageTable& Messages() const override;

private:
    engine::Coroutine Fade();
};
