/*
 * Turns TrueType faces into the metrics and alpha glyphs the engine's text needs.
 * InstallTextBackend starts SDL_ttf, builds a backend for each face it finds and hands them to
 * Fonts in order, the game's face first. A backend opens a font the first time a style and size is
 * asked for and keeps it until the backend is destroyed. Those fonts have to close before SDL_ttf
 * stops, so ShutdownText removes the backend before it quits the library.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/File.h"
#include "engine/Font.h"
#include "engine/sdl/SdlBackends.h"
#include "engine/sdl/SdlPlatform.h"

namespace engine::sdl {

namespace {

#ifndef VELMORA_FONT_DIR
#define VELMORA_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

#ifndef VELMORA_CJK_FONT_DIR
#define VELMORA_CJK_FONT_DIR "/usr/share/fonts/opentype/noto"
#endif

// One face of a font file in its two styles; `index` picks the face of a collection.
struct FaceFiles {
    std::string normal, bold;
    long index = 0;
    const std::string& Path(FontStyle style) const { return style == FontStyle::Bold ? bold : normal; }
};

FaceFiles GameFont() {
    const std::string dir = VELMORA_FONT_DIR;
    return {dir + "/DejaVuSans.ttf", dir + "/DejaVuSans-Bold.ttf", 0};
}

// Behind the game's font for the scripts it lacks: Chinese, Japanese and
// Korean. The collection's first face (its Japanese forms) draws them all.
FaceFiles CjkFont() {
    const std::string dir = VELMORA_CJK_FONT_DIR;
    return {dir + "/NotoSansCJK-Regular.ttc", dir + "/NotoSansCJK-Bold.ttc", 0};
}

// Owns the fonts in fonts_ and closes them in its destructor, so it is held by unique_ptr and must
// not be copied.
class TtfTextBackend : public TextBackend {
public:
    explicit TtfTextBackend(FaceFiles files) : files_(std::move(files)) {}
    ~TtfTextBackend() override {
        for (auto& [key, font] : fonts_)
            if (font) TTF_CloseFont(font);
    }

    FontMetrics Metrics(FontStyle style, int px) override {
        FontMetrics m;
        if (TTF_Font* f = Get(style, px)) {
            m.ascent = TTF_FontAscent(f);
            // SDL_ttf gives the descent as a negative number below the baseline; here it becomes a
            // positive depth, -4 turning into 4.
            m.descent = -TTF_FontDescent(f);
            m.lineSkip = TTF_FontLineSkip(f);
        }
        return m;
    }

    int Advance(FontStyle style, int px, char32_t c) override {
        TTF_Font* f = Get(style, px);
        int minx, maxx, miny, maxy, advance = 0;
        if (!f || TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
        return advance;
    }

    int Kerning(FontStyle style, int px, char32_t a, char32_t b) override {
        TTF_Font* f = Get(style, px);
        return f ? TTF_GetFontKerningSizeGlyphs32(f, a, b) : 0;
    }

    bool HasGlyph(FontStyle style, char32_t c) override {
        TTF_Font* f = Get(style, 16);  // any size answers
        return f && TTF_GlyphIsProvided32(f, c) != 0;
    }

    // True only when there is ink to draw; on false, `out` is left as it was.
    bool Rasterize(FontStyle style, int px, char32_t c, GlyphImage& out) override {
        TTF_Font* f = Get(style, px);
        if (!f || c == U' ') return false;
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
        // White keeps colour out of the result: the coverage is all in the alpha, which is the top
        // byte once converted to ARGB8888.
        SDL_Surface* s = TTF_RenderGlyph32_Blended(f, c, SDL_Color{255, 255, 255, 255});
        if (!s) return false;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!argb) return false;
        // The glyph's ink only: the surface is a line high and starts at the pen,
        // moved left when the glyph reaches left of it; its baseline is at the ascent.
        auto alphaAt = [argb](int x, int y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            return static_cast<std::uint8_t>(row[x] >> 24);
        };
        // The box starts inside out, so the first inked pixel sets all four edges, and x1 stays -1
        // when there is no ink.
        int x0 = argb->w, x1 = -1, y0 = argb->h, y1 = -1;
        for (int y = 0; y < argb->h; ++y)
            for (int x = 0; x < argb->w; ++x)
                if (alphaAt(x, y))
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        if (x1 < 0) {
            SDL_FreeSurface(argb);
            return false;
        }
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        // With minx -3 and ink from column 0 the offset is -3; with minx 2 the surface starts at
        // the pen, the ink at column 2, and the offset is 2.
        out.offsetX = std::min(0, minx) + x0;
        // The height of the top ink row above the baseline: ascent 15 and y0 4 give 11.
        out.offsetY = TTF_FontAscent(f) - y0;
        out.alpha.resize(static_cast<size_t>(out.width * out.height));
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.alpha[static_cast<size_t>(y * out.width + x)] = alphaAt(x0 + x, y0 + y);
        SDL_FreeSurface(argb);
        return true;
    }

private:
    TTF_Font* Get(FontStyle style, int px) {
        // Clamped before the key is made, so 600 and 900 share the entry for 512.
        px = std::clamp(px, 1, 512);
        const auto key = std::make_pair(static_cast<int>(style), px);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        const std::string& path = files_.Path(style);
        TTF_Font* f = TTF_OpenFontIndex(path.c_str(), px, files_.index);
        if (!f) Debug::LogError("font: " + path + ": " + TTF_GetError());
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        // A failed open is stored as null too, so its error is logged once for a style and size
        // and the file is not tried again.
        fonts_[key] = f;
        return f;
    }
    FaceFiles files_;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

bool ttfStarted = false;

}  // namespace

bool InstallTextBackend() {
    const FaceFiles game = GameFont(), cjk = CjkFont();
    if (!File::Exists(game.normal)) {
        Debug::LogError("font: " + game.normal + " is missing (the fonts-dejavu-core package)");
        return false;
    }
    if (!ttfStarted) {
        if (TTF_Init() != 0) {
            Debug::LogError(std::string("font: SDL_ttf does not start: ") + TTF_GetError());
            return false;
        }
        ttfStarted = true;
    }
    std::vector<std::unique_ptr<TextBackend>> faces;
    faces.push_back(std::make_unique<TtfTextBackend>(game));
    // This face is optional and joins only when both styles exist; without it the install still
    // succeeds.
    if (File::Exists(cjk.normal) && File::Exists(cjk.bold))
        faces.push_back(std::make_unique<TtfTextBackend>(cjk));
    else
        Debug::LogWarning("font: " + cjk.normal + " is missing (the fonts-noto-cjk package): Chinese, Japanese and Korean texts draw as boxes");
    Fonts::SetBackend(std::make_unique<FontChain>(std::move(faces)));
    return true;
}

void ShutdownText() {
    Fonts::SetBackend(nullptr);  // closes the fonts first
    // The flag pairs one TTF_Quit with one TTF_Init and lets a later install start the library
    // again.
    if (ttfStarted) TTF_Quit();
    ttfStarted = false;
}

}  // namespace engine::sdl
