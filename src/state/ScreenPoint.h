#pragma once

// Where a screen left something on its canvas: the local position of a list's
// content, kept so that the list opens again scrolled as it was.
struct ScreenPoint2 {
    float x = 0, y = 0;
};
struct ScreenPoint3 {
    float x = 0, y = 0, z = 0;
};
