#pragma once

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class GlobeMap;

// The coastlines and country borders drawn as sharp lines over the globe's
// textures once the view is zoomed in past what their pixels can show
// (assets/textures/earth_lines.txt, made with the textures by
// tools/earth/run.sh). The lines are cut into short pieces, and only the
// pieces near the middle of the view are drawn: a zoomed-in view draws a few
// hundred segments, a wide one none.
class EarthLines : public engine::Behaviour {
public:
    struct Polyline {
        bool border = false;
        std::vector<engine::Vector2> lonLat;  // degrees
    };
    static constexpr std::string_view AssetName = "textures/earth_lines";
    // Shown at this field of view and closer, fading in from FadeFieldOfView.
    static constexpr float ShowFieldOfView = 12;
    static constexpr float FadeFieldOfView = 20;
    static constexpr int PiecePoints = 48;
    // The lines of the asset's text; a line that does not read is left out.
    static std::vector<Polyline> Parse(std::string_view text);

    // Builds the pieces under this object from the asset, on the globe's sphere.
    void Build(const GlobeMap& globe);
    void Update() override;

    // The pieces, with the direction of their middle from the globe's centre
    // and the angle (degrees) within which they lie about it.
    struct Piece {
        engine::Handle<engine::GameObject> object;
        engine::Vector3 direction;
        float spread = 0;
    };
    std::vector<Piece> pieces;
    engine::Vector3 centre;
    int piecesShown = 0;

private:
    engine::Quaternion lastView_{};
    float lastFov_ = -1;
};
