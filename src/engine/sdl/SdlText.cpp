#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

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

std::string FontPath(FontStyle style) {
    return std::string(VELMORA_FONT_DIR) + (style == FontStyle::Bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

class TtfTextBackend : public TextBackend {
public:
    ~TtfTextBackend() override {
        for (auto& [key, font] : fonts_)
            if (font) TTF_CloseFont(font);
    }

    FontMetrics Metrics(FontStyle style, int px) override {
        FontMetrics m;
        if (TTF_Font* f = Get(style, px)) {
            m.ascent = TTF_FontAscent(f);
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

    bool Rasterize(FontStyle style, int px, char32_t c, GlyphImage& out) override {
        TTF_Font* f = Get(style, px);
        if (!f || c == U' ') return false;
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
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
        out.offsetX = std::min(0, minx) + x0;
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
        px = std::clamp(px, 1, 512);
        const auto key = std::make_pair(static_cast<int>(style), px);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(FontPath(style).c_str(), px);
        if (!f) Debug::LogError("font: " + FontPath(style) + ": " + TTF_GetError());
        if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        fonts_[key] = f;
        return f;
    }
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

bool ttfStarted = false;

}  // namespace

bool InstallTextBackend() {
    if (!File::Exists(FontPath(FontStyle::Normal))) {
        Debug::LogError("font: " + FontPath(FontStyle::Normal) + " is missing (the fonts-dejavu-core package)");
        return false;
    }
    if (!ttfStarted) {
        if (TTF_Init() != 0) {
            Debug::LogError(std::string("font: SDL_ttf does not start: ") + TTF_GetError());
            return false;
        }
        ttfStarted = true;
    }
    Fonts::SetBackend(std::make_unique<TtfTextBackend>());
    return true;
}

void ShutdownText() {
    Fonts::SetBackend(nullptr);  // closes the fonts first
    if (ttfStarted) TTF_Quit();
    ttfStarted = false;
}

}  // namespace engine::sdl
