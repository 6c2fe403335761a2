#pragma once

#include <memory>
#include <string>

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

// The looks of the 3D airport scene's generated geometry, one material each,
// made once and shared by every model that wears it: grounds, pavements,
// markings, buildings, trees and rocks. The grounds and pavements carry a
// faint tiled texture of their own (drawn in code) so that wide surfaces do
// not look like flat paint; the models tile it by their texture scale.
namespace SceneLooks {

enum Look {
    Grass, GrassDark, Field, Sand, SandDark, Snow, Rock, RockLight, Concrete, Asphalt, AsphaltDark, Gravel,
    MarkingWhite, MarkingYellow, Wall, WallWarm, WallDark, Glass, Roof, RoofDark, Metal, Steel, Red, Blue, Green,
    TankWhite, Trunk, Leaves, LeavesLight, Pine, PineSnow, Palm, Shrub, Seabed, Beach, Sky, Lot,
    LookCount
};

const std::shared_ptr<engine::Material>& Get(Look look);
// Texture coordinates per unit that tile the grounds' and pavements' pictures evenly.
constexpr float GroundTiling = 1.0f / 40.0f;

// The waves' pattern of the water (two channels of smooth bumps, tiling).
const std::shared_ptr<engine::Texture2D>& WavePattern();

}  // namespace SceneLooks

class MeshMaker;
namespace engine {
class GameObject;
}

namespace SceneLooks {
// An object showing what `mm` made, each of its parts in the look of the
// part's number, on the given render layer.
engine::GameObject* MakeModel(std::string name, const MeshMaker& mm, int layer);
}  // namespace SceneLooks
