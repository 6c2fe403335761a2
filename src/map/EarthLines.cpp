/*
 * Turns the asset's text of longitude,latitude polylines into line objects just above the globe,
 * and switches them on and off as the view moves. Parse hands Build the polylines that read
 * correctly; Build cuts them into overlapping pieces and stores, beside each, a bounding cone seen
 * from the globe's centre. Update then tests only those cones against the view, so no point is
 * looked at again after Build. Both sides of that test depend on centre, which Build sets, and
 * pieces stay hidden until Update shows them.
 */
#include "map/EarthLines.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Line3D.h"
#include "engine/Resources.h"
#include "map/GlobeMap.h"
#include "map/GlobePrefabs.h"
#include "ui/Theme.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The whole of s must be the number: from_chars stops at the first character it cannot use, so
// "12x" fails on the end check and an empty string on the error.
bool ReadFloat(std::string_view s, float& out) {
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    return error == std::errc() && end == s.data() + s.size();
}

// A line of the asset: its kind, then longitude,latitude pairs.
bool ReadLine(std::string_view line, EarthLines::Polyline& out) {
    // The shortest accepted start is a kind letter and one space. On a false return, out may
    // already hold part of the line, so callers must use it only on true.
    if (line.size() < 2 || (line[0] != 'c' && line[0] != 'b') || line[1] != ' ') return false;
    out.border = line[0] == 'b';
    out.lonLat.clear();
    for (size_t at = 2; at < line.size();) {
        size_t end = line.find(' ', at);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view pair = line.substr(at, end - at);
        const size_t comma = pair.find(',');
        float lon = 0, lat = 0;
        // One bad pair rejects the whole line. A double space does so too, since it yields an
        // empty pair with no comma.
        if (comma == std::string_view::npos || !ReadFloat(pair.substr(0, comma), lon) ||
            !ReadFloat(pair.substr(comma + 1), lat) || std::fabs(lon) > 180 || std::fabs(lat) > 90)
            return false;
        out.lonLat.push_back({lon, lat});
        at = end + 1;
    }
    // A single point makes no segment, so at least two are required.
    return out.lonLat.size() >= 2;
}

}  // namespace

std::vector<EarthLines::Polyline> EarthLines::Parse(std::string_view text) {
    std::vector<Polyline> lines;
    Polyline line;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        // The same Polyline is reused for each line: ReadLine clears its points first, and
        // push_back stores a copy.
        if (ReadLine(text.substr(at, end - at), line)) lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

void EarthLines::Build(const GlobeMap& globe) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(AssetName);
    if (!asset) return;
    const engine::Transform& sphere = globe.transform();
    centre = sphere.position();
    // A hair above the sphere: the Earth's flat faces lie under it.
    const float radius = globe.Radius() * 1.0004f;
    const engine::Quaternion turn = sphere.localRotation();
    for (const Polyline& line : Parse(asset->text())) {
        // Neighbouring pieces share an end point, so the line has no gap at a cut. With
        // PiecePoints 48 the step is 47: 100 points give pieces 0 to 47, 47 to 94 and 94 to 99.
        for (size_t first = 0; first + 1 < line.lonLat.size(); first += PiecePoints - 1) {
            const size_t last = std::min(line.lonLat.size() - 1, first + PiecePoints - 1);
            std::vector<Vector3> points;
            Vector3 sum;
            for (size_t i = first; i <= last; ++i) {
                const Vector2 p = line.lonLat[i] * engine::math::kDeg2Rad;
                points.push_back(sphere.TransformPoint(GlobePrefabs::SurfacePoint(p.x, p.y, radius, turn)));
                sum = sum + (points.back() - centre);
            }
            // The mean direction of the points is the cone's axis, and the widest angle from it to
            // a point is its spread. Both are worked out before points is moved into the line
            // below.
            const Vector3 middle = Vector3::Normalize(sum);
            float spread = 0;
            for (const Vector3& p : points) spread = std::max(spread, Vector3::Angle(middle, p - centre));
            GameObject* piece = GameObject::Create(line.border ? "Border" : "Coast", &transform());
            auto* l = piece->AddComponent<engine::Line3D>();
            l->SetPoints(std::move(points));
            l->SetWidth(line.border ? 1.0f : 1.5f);
            l->SetColor(line.border ? Theme::EarthBorder : Theme::EarthCoast);
            l->Draw();
            piece->SetActive(false);
            pieces.push_back({piece->handle(), middle, spread});
        }
    }
}

// Only while zoomed in, and only the pieces the view can reach: within the
// view's reach about the point of the globe under the middle of the view.
void EarthLines::Update() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const float fov = camera->fieldOfView();
    const engine::Quaternion view = camera->transform().rotation();
    // Comparing exactly is enough to skip the work for a still camera. lastFov_ starts at -1,
    // which no real field of view equals, so the first Update goes through.
    if (fov == lastFov_ && view.x == lastView_.x && view.y == lastView_.y && view.z == lastView_.z &&
        view.w == lastView_.w)
        return;
    lastFov_ = fov;
    lastView_ = view;
    // Rises from 0 at 20 degrees to 1 at 12: a field of view of 16 gives 0.5.
    const float fade = std::clamp((FadeFieldOfView - fov) / (FadeFieldOfView - ShowFieldOfView), 0.0f, 1.0f);
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(fade);
    const Vector3 toEye = Vector3::Normalize(camera->transform().position() - centre);
    // The view's half-diagonal seen on the globe from the camera's distance, generously.
    const float reach = fade > 0 ? std::min(89.0f, fov * 1.6f) : -1.0f;
    piecesShown = 0;
    for (const Piece& piece : pieces)
        if (GameObject* o = piece.object.get()) {
            // Adding the spread keeps a piece whose middle is out of reach but whose end may be
            // within it. At a field of view of 10 the reach is 16 degrees, so a piece with spread
            // 3 shows up to 19. A reach of -1 hides every piece.
            const bool shown = reach >= 0 && Vector3::Angle(toEye, piece.direction) <= reach + piece.spread;
            if (o->activeSelf() != shown) o->SetActive(shown);
            piecesShown += shown;
        }
}
