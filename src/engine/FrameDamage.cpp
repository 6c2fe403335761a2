// Where a frame differs from the one drawn before it, so that a renderer can
// draw again only that part of the window.
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/Render.h"

namespace engine {

namespace {

// Past this many rectangles they are drawn as a few larger ones: each costs a
// pass over the UI's batches.
constexpr std::size_t MostRects = 8;
// Past this many changed graphics, or this share of the window, the whole
// frame is drawn: finding the rectangles would cost more than it saves.
constexpr std::size_t MostChanged = 256;
constexpr double MostShare = 0.5;

bool Same(const DrawnGraphic& a, const DrawnGraphic& b) {
    return a.graphic == b.graphic && a.digest == b.digest && a.bounds == b.bounds;
}

double Area(const Rect& r) { return static_cast<double>(r.width) * static_cast<double>(r.height); }

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.xMin(), b.xMin()), y0 = std::min(a.yMin(), b.yMin());
    const float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Touch(const Rect& a, const Rect& b) {
    return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

// Whole pixels around the bounds, a pixel more on every side (a smoothed edge
// reaches half a pixel past its shape), inside the window; empty when nothing
// of it is on the window.
Rect PixelsAround(const Rect& r, int width, int height) {
    const float x0 = std::max(0.0f, std::floor(r.xMin()) - 1), y0 = std::max(0.0f, std::floor(r.yMin()) - 1);
    const float x1 = std::min(static_cast<float>(width), std::ceil(r.xMax()) + 1);
    const float y1 = std::min(static_cast<float>(height), std::ceil(r.yMax()) + 1);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that touch become one; then, while there are too many, the two
// whose union adds the least become one.
void Merge(std::vector<Rect>& rects) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (Touch(rects[i], rects[j])) {
                    rects[i] = Union(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
    }
    while (rects.size() > MostRects) {
        std::size_t bestI = 0, bestJ = 1;
        double bestCost = -1;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const double cost = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (bestCost < 0 || cost < bestCost) bestCost = cost, bestI = i, bestJ = j;
            }
        rects[bestI] = Union(rects[bestI], rects[bestJ]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bestJ));
        Merge(rects);  // the union may now touch others
    }
}

}  // namespace

FrameDamage CompareFrames(const FrameSummary& before, const FrameSummary& after) {
    FrameDamage damage;
    if (before.width != after.width || before.height != after.height || before.clearColor != after.clearColor ||
        before.cameras != after.cameras || before.windowCameras != after.windowCameras) {
        damage.everything = true;
        return damage;
    }
    // The graphics both frames draw, in the same order and the same way, are
    // matched; every other one, of either frame, is damage where it lies. A
    // pixel outside the damage is then covered by the same graphics, in the
    // same order, drawing the same: it comes out the same.
    std::unordered_map<const void*, std::size_t> earlier;
    earlier.reserve(before.ui.size());
    for (std::size_t i = 0; i < before.ui.size(); ++i) earlier.emplace(before.ui[i].graphic, i);
    std::vector<Rect> changed;
    const auto add = [&](const DrawnGraphic& g) {
        if (g.bounds.width > 0 && g.bounds.height > 0) changed.push_back(g.bounds);
    };
    std::size_t i = 0, j = 0;
    while (i < before.ui.size() && j < after.ui.size() && changed.size() <= MostChanged) {
        if (Same(before.ui[i], after.ui[j])) {
            ++i, ++j;
            continue;
        }
        // Graphics of the frame before that are gone (or went further back).
        if (const auto it = earlier.find(after.ui[j].graphic);
            it != earlier.end() && it->second > i && Same(before.ui[it->second], after.ui[j])) {
            for (; i < it->second; ++i) add(before.ui[i]);
            continue;
        }
        add(after.ui[j++]);
    }
    for (; i < before.ui.size(); ++i) add(before.ui[i]);
    for (; j < after.ui.size(); ++j) add(after.ui[j]);
    if (changed.size() > MostChanged) {
        damage.everything = true;
        return damage;
    }
    for (const Rect& r : changed)
        if (const Rect p = PixelsAround(r, after.width, after.height); p.width > 0) damage.rects.push_back(p);
    Merge(damage.rects);
    double area = 0;
    for (const Rect& r : damage.rects) area += Area(r);
    if (area >= MostShare * static_cast<double>(after.width) * static_cast<double>(after.height)) {
        damage.everything = true;
        damage.rects.clear();
    }
    return damage;
}

}  // namespace engine
