#pragma once

namespace engine {

// The drawable size of the window in pixels. Headless runs have a fixed
// 1280 x 720 screen unless a test sets another.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Called by the window backend on resize, and by tests.
    static void SetSize(int width, int height);
    static void ResetForTests() { SetSize(1280, 720); }

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
};

}  // namespace engine
