#pragma once

#include <array>
#include <string_view>

#include "ui/ScreenBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// Asks whether to leave the game: Yes ends the application (a game in play
// is written into the continue slot on the way out, so Continue resumes it),
// No closes the dialog.
class QuitDialog : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = "ui/QuitDialog";
    static constexpr std::string_view TablePrefix = "Quit";

    // Heading, question, and the captions of Yes and No.
    std::array<engine::Text*, 4> labels{};
    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;

    void Start() override;
    void Update() override;
    const engine::MessageTable& Messages() const override;

    void Quit();
    void Close();

    static void RegisterPrefab();
};
