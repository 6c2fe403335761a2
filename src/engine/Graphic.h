#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;
class Texture2D;

// The triangles a graphic draws, in its own local units; the renderer places
// them on the window. Quads that carry text are snapped to whole pixels.
class MeshBuilder {
public:
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        Color color;
        Vector2 local;       // position relative to the rounded rectangle's centre
        Vector2 halfSize;    // of the rounded rectangle (0: not rounded)
        float radius = 0;
    };
    struct Part {
        std::shared_ptr<Texture2D> texture;
        size_t firstQuad;
    };
    struct Quad {
        Vertex v[4];  // lower left, upper left, upper right, lower right
        bool snap = false;
    };

    explicit MeshBuilder(float pixelsPerUnit) : pixelsPerUnit_(pixelsPerUnit) {}
    // Window pixels per local unit of the graphic being built (for crisp text).
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    void SetTexture(std::shared_ptr<Texture2D> texture);
    // An axis-aligned rectangle with texture coordinates (v down), a bottom and
    // a top colour, and rounded corners of `radius` units cut out of `shape`.
    void AddRect(const Rect& r, const Rect& uv, Color bottom, Color top, float radius = 0, const Rect* shape = nullptr,
                 bool snap = false);
    // Any four corners, solid colour (for lines).
    void AddQuad(const Vector2 (&corners)[4], Color color);
    // The same, cut to a rounded rectangle given in the quad's own frame
    // (`shapeCoords` are the corners' coordinates in that frame).
    void AddQuad(const Vector2 (&corners)[4], const Vector2 (&shapeCoords)[4], Vector2 halfSize, float radius, Color color);

    const std::vector<Quad>& quads() const { return quads_; }
    const std::vector<Part>& parts() const { return parts_; }

private:
    float pixelsPerUnit_;
    std::vector<Quad> quads_;
    std::vector<Part> parts_;
};

// A component that draws into its canvas: an image, a text or a line. Its
// colour is the game's; the tint is the look of a selectable's state and is
// multiplied on top (so greying a button's image out by colour survives a tint).
class Graphic : public Behaviour {
public:
    Graphic() = default;
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    void SetAlpha(float a) { color_.a = a; }
    Color stateTint() const { return tint_; }
    void SetStateTint(Color c) { tint_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    virtual void Populate(MeshBuilder& mesh) = 0;
    // Whether a point in local units hits this graphic (its rectangle by default).
    virtual bool HitTest(Vector2 localPoint) const;

protected:
    // A graphic that the scene's cameras also find by its kind (one that draws in 3D too).
    explicit Graphic(Kind kind) : Behaviour(kind) {}

    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
