#pragma once

namespace engine {

// Frame time as the game sees it. Scaled time stops while timeScale is 0.
class Time {
public:
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static int frameCount() { return frameCount_; }
    // Scaled seconds since the last scene was loaded alone (not beside others).
    static float timeSinceLevelLoad() { return static_cast<float>(time_ - levelLoadTime_); }
    static double timeSinceLevelLoadAsDouble() { return time_ - levelLoadTime_; }
    // Engine internal: a scene was loaded alone.
    static void MarkLevelLoad() { levelLoadTime_ = time_; }
    static float realtimeSinceStartup();

private:
    friend class Runtime;
    static void Advance(double seconds);
    static void Reset();

    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float timeScale_ = 1;
    static inline int frameCount_ = 0;
    static inline double levelLoadTime_ = 0;
};

// The game's frames run at a fixed logic rate (30 a second) whatever the
// display's refresh, so everything that counts frames (a count-up over 20
// frames, a fade of 0.1 a frame) takes the same time on every screen. Fed the
// real time that passed, it says how many logic frames are due. After a
// stall (a month turn, a dragged window) it runs at most `maxCatchUp` frames
// and forgets the rest: the game pauses for the stall instead of racing.
class FixedStep {
public:
    explicit FixedStep(int rate = 30, int maxCatchUp = 3);
    // Frames due after `realSeconds` more of real time.
    int Advance(double realSeconds);
    // The length of one logic frame, in seconds.
    double step() const { return 1.0 / rate_; }
    int rate() const { return rate_; }
    // A new rate (at least 1); the time already gathered is kept.
    void SetRate(int rate);
    // Real seconds until the next frame is due.
    double untilNext() const;

private:
    int rate_;
    int maxCatchUp_;
    double pending_ = 0;
};

}  // namespace engine
