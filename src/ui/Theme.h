#pragma once

#include "engine/Math.h"
#include "state/Palette.h"

// One look for every screen: the colours, type sizes, corner radii and
// spacing a screen uses come from here, never from the screen itself. The
// named colours are the game's own (Palette); the rest is ours, chosen so that
// text keeps at least 4.5:1 contrast against the face it stands on.
namespace Theme {

constexpr engine::Color Of(Rgba c) { return {c.r, c.g, c.b, c.a}; }

// ---- the game's named colours ----
inline constexpr engine::Color SkyBlue = Of(Palette::SkyBlue);
inline constexpr engine::Color Orange = Of(Palette::Orange);
inline constexpr engine::Color Red = Of(Palette::Red);
inline constexpr engine::Color Lime = Of(Palette::Lime);
inline constexpr engine::Color Yellow = Of(Palette::Yellow);
inline constexpr engine::Color Teal = Of(Palette::Teal);
inline constexpr engine::Color DarkGray = Of(Palette::DarkGray);

// ---- faces and inks ----
// Light and dark sheets, one rule: a window where the player sets, picks or
// answers something (a dialog, a form, a picker, the shop, the save slots)
// is a light Paper sheet with Ink text and the teal Heading; what lies over
// the globe or a scene and reads out the world (the HUD and its bars, the
// globe's panels, the lists and reports of figures, the month, a message) is
// a dark Plate with OnDark text and a white heading. A sheet keeps one kind
// all over; its buttons follow the button language on either.
inline constexpr engine::Color White = engine::Color::white();
// A light card or sheet, and the dark text on it.
inline constexpr engine::Color Paper{0.97f, 0.98f, 1.0f, 1.0f};
inline constexpr engine::Color Ink = DarkGray;
// The heading of every light sheet (a dark plate's heading takes OnDark).
inline constexpr engine::Color Heading = Teal;
// Text on the sky, the teal and the dark plates.
inline constexpr engine::Color OnDark = White;
// The dark plates of dialogs, panels and bars: opaque, so that nothing behind
// them reads through their text.
inline constexpr engine::Color Plate{0.11f, 0.15f, 0.21f, 1.0f};
inline constexpr engine::Color ErrorPlate{0.36f, 0.08f, 0.07f, 1.0f};
// A translucent panel over the sky, and the dimming behind a modal window.
inline constexpr engine::Color Glass{1.0f, 1.0f, 1.0f, 0.18f};
// The attitude indicator's sky and ground.
inline constexpr engine::Color InstrumentSky{0.20f, 0.52f, 0.86f, 1.0f};
inline constexpr engine::Color InstrumentGround{0.47f, 0.31f, 0.16f, 1.0f};
inline constexpr engine::Color Shade{0.0f, 0.0f, 0.0f, 0.45f};
// Buttons: a white face with a teal caption; greyed, a grey face whose caption
// still reads (contrast above 4.5:1).
inline constexpr engine::Color ButtonFace = White;
inline constexpr engine::Color ButtonCaption = Teal;
inline constexpr engine::Color DisabledFace{0.80f, 0.82f, 0.85f, 1.0f};
inline constexpr engine::Color DisabledCaption{0.30f, 0.33f, 0.36f, 1.0f};
// The outline of cards, panels and buttons on a light sheet; the inside of a
// frame that holds no picture yet; the face of a chosen row or option.
inline constexpr engine::Color Rim{0.78f, 0.82f, 0.88f, 1.0f};
inline constexpr engine::Color Well{0.90f, 0.93f, 0.97f, 1.0f};
inline constexpr engine::Color Selected{0.86f, 0.94f, 0.96f, 1.0f};
// The sky behind a 3D model shown in a screen, top to bottom: light, so that
// every livery and the white of an unpainted model read on it.
inline constexpr engine::Color BackdropTop{0.58f, 0.75f, 0.92f, 1.0f};
inline constexpr engine::Color BackdropBottom{0.86f, 0.90f, 0.95f, 1.0f};
// Figures that are good, bad or to be watched.
inline constexpr engine::Color Good{0.05f, 0.45f, 0.15f, 1.0f};
inline constexpr engine::Color Bad{0.75f, 0.10f, 0.05f, 1.0f};
inline constexpr engine::Color Watch{0.60f, 0.40f, 0.0f, 1.0f};
// The button language, the same on every screen (UiKit):
// - primary: the one action a window is for (OK, Yes, Apply, Buy, Next), a
//   teal face with a white caption;
// - secondary: the ways back and the side errands (Close, Cancel, No, Back,
//   Help), a dark grey face with a white caption; a way back never wears the
//   primary face, and a dialog's one way out stands at the left end of its
//   bottom row (DialogFrame::WayOut);
// - destructive: what gives something up (Sell, Delete, Give up), red;
// - plain (UiKit::Button, white inside a rim with a teal caption): a button
//   that opens another view of the same thing (By type, a chart, ?);
// - choices (toggles, tabs, chips, switches): the well's face with the ink
//   while not chosen, the teal face with a white caption while chosen, so the
//   chosen one of a row always shows.
inline constexpr engine::Color PrimaryFace = Teal;
inline constexpr engine::Color SecondaryFace = DarkGray;
inline constexpr engine::Color DestructiveFace = Bad;
inline constexpr engine::Color ChoiceFace = Well;
inline constexpr engine::Color ChosenFace = Teal;
// The five colour tags a player can put on a route: yellow, red, blue, green, magenta.
inline constexpr engine::Color TagColours[5] = {{240 / 255.0f, 240 / 255.0f, 0, 1},
                                                 {240 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1},
                                                 {60 / 255.0f, 60 / 255.0f, 240 / 255.0f, 1},
                                                 {60 / 255.0f, 240 / 255.0f, 60 / 255.0f, 1},
                                                 {240 / 255.0f, 60 / 255.0f, 240 / 255.0f, 1}};
// The globe's arcs: the routes of a rival being viewed stand out in this; the
// world network stays muted and half seen through under every company's own.
inline constexpr engine::Color ArcViewedRival{1.0f, 0.45f, 0.80f, 1.0f};
inline constexpr engine::Color ArcNetwork{0.80f, 0.84f, 0.90f, 0.42f};
inline constexpr engine::Color ArcNetworkFreight{0.95f, 0.86f, 0.50f, 0.42f};
// The globe's coastlines and borders, drawn sharp over its textures up close.
inline constexpr engine::Color EarthCoast{0.08f, 0.16f, 0.12f, 0.85f};
inline constexpr engine::Color EarthBorder{0.95f, 0.90f, 0.72f, 0.80f};
// A good change on one line of a statement on a dark plate (its totals take
// Lime), and a loss or a fall there: the game's red reads too dark on a plate.
inline constexpr engine::Color LineGain{0.35f, 0.85f, 0.35f, 1.0f};
inline constexpr engine::Color LossOnDark{1.0f, 0.45f, 0.40f, 1.0f};

// ---- type sizes, in canvas units (the canvas is 1280 units wide) ----
inline constexpr int TitleSize = 104;
inline constexpr int HeadingSize = 40;
inline constexpr int ButtonSize = 30;
inline constexpr int BodySize = 24;
inline constexpr int SmallSize = 18;
// The floor of every text: a label short of room shrinks to this at most,
// then wraps between words or ends in an ellipsis.
inline constexpr int SmallestSize = 15;

// ---- corner radii ----
inline constexpr float RadiusLarge = 24;
inline constexpr float RadiusMedium = 16;
inline constexpr float RadiusSmall = 12;

// ---- spacing and sizes ----
inline constexpr float Gap = 12;
inline constexpr float Margin = 24;
inline constexpr float ButtonHeight = 56;
inline constexpr float RowHeight = 44;
// The rim of a white button, which would otherwise not show on a light sheet.
inline constexpr float RimWidth = 2;

// The contrast ratio of two opaque colours by their relative luminance
// (1 to 21; text wants at least 4.5).
float Contrast(engine::Color a, engine::Color b);

}  // namespace Theme
