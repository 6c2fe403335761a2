#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/Math.h"
#include "engine/Mesh.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine
class GameManager;

// A company's livery on a model: eight part colours and an emblem. A model
// takes part through the names of its materials: the material named like
// part k wears colour k of the company's row of the livery colour table
// (red, green and blue of 0..255, divided by 255, alpha 1), the one named like
// the emblem shows the company's emblem; materials of other names keep the
// model's own look. The painters differ only in small rules (Style).
class Livery {
public:
    static constexpr int PartCount = 8;
    static constexpr int LogoIndex = 8;
    // Livery parts 0 to 7, then the emblem: the names every model, screen and
    // scene that paints a livery matches against.
    static constexpr std::array<std::string_view, 9> MaterialNames = {
        "LiveryBody",      // 0: the fuselage above the cheat line
        "LiveryBelly",     // 1: the fuselage below it
        "LiveryStripe",    // 2: the cheat line
        "LiveryTail",      // 3: the fin
        "LiveryEngines",   // 4: the nacelles
        "LiveryWings",     // 5: the wings
        "LiveryTailplane", // 6: the horizontal stabilisers
        "LiveryWindows",   // 7: the window band
        "LiveryLogo"};     // the emblem decal
    // Model prefabs: the prefix followed by the aircraft type's name.
    static constexpr std::string_view ModelPrefabPrefix = "aircraft/";
    // Emblem n is the sprite of this prefix followed by n; the default shows nothing.
    static constexpr std::string_view LogoSpritePrefix = "emblems/";
    static constexpr std::string_view DefaultLogoSpritePath = "emblems/none";
    static constexpr std::string_view LogoTextureProperty = engine::Material::MainTextureProperty;

    // The part and emblem materials of a model, found by name.
    struct Materials {
        std::array<std::shared_ptr<engine::Material>, PartCount> parts;
        std::shared_ptr<engine::Material> logo;
    };

    // How a painter treats a part colour with a negative component and what
    // the emblem material's colour becomes with and without an emblem.
    enum class LogoColour {
        KeepRgb,  // red, green and blue as they were; alpha 1 with an emblem, 0 without
        White,    // (1, 1, 1) with that alpha
    };
    struct Style {
        bool skipNegative;  // a part with a negative component keeps its colour
        LogoColour withoutLogo;
        LogoColour withLogo;
    };
    // The scene aircraft of the airport scene.
    static constexpr Style SceneAircraft{true, LogoColour::White, LogoColour::KeepRgb};
    // The aircraft of the landing mini-game.
    static constexpr Style LandingAircraft{false, LogoColour::White, LogoColour::White};
    // The model views of the screens and the 3D company badge.
    static constexpr Style ModelView{false, LogoColour::KeepRgb, LogoColour::KeepRgb};
    // The aircraft of the take-off cut-scene.
    static constexpr Style TakeoffModel{false, LogoColour::White, LogoColour::KeepRgb};

    // The materials of the renderer on the model's root object (the renderer's
    // own copies, so painting leaves other models alone), matched by exact
    // name; a later material of a name replaces an earlier one. Empty entries
    // when the root has no renderer or no material of a name.
    static Materials Match(engine::GameObject& model);

    // Paints the materials in the company's colours and emblem.
    static void Paint(Materials& materials, const GameManager& gm, int company, const Style& style);
    // Paints every material of every active renderer at or below `root`, each
    // by the first name it matches.
    static void PaintTree(engine::GameObject& root, const GameManager& gm, int company, const Style& style);
    // The unpainted look: each part material of the root renderer white, the
    // emblem white and invisible.
    static void PaintBlank(engine::GameObject& model);

    // Colour of part `part` of the company as the table holds it, components
    // divided by 255 (a negative one included), alpha 1.
    static engine::Color PartColour(const GameManager& gm, int company, int part);
    // The sprite of the emblem number, the default one for a negative number,
    // or nullptr when there is no such sprite.
    static std::shared_ptr<engine::Sprite> LogoSprite(int logo);
    // Puts the emblem of that number on the material in the style's colour;
    // a missing sprite leaves the material as it was.
    static void PaintLogo(engine::Material& material, int logo, LogoColour withoutLogo, LogoColour withLogo);
};
