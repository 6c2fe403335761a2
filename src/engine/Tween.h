#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class CanvasGroup;
class Component;
class Graphic;
class RectTransform;
class Transform;

// Easing curves: the fraction of the way done at a fraction of the time.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
float EvaluateEase(Ease ease, float t);
// "linear", "easeOutQuad", "easeInOutBack" ... (also without the "ease" prefix; any letter case).
std::optional<Ease> EaseFromName(std::string_view name);

namespace tween_detail {
struct Core;
}

// How a tween that plays more than once goes round: each pass from its start
// to its end, or forth and back (its odd passes play backwards).
enum class LoopType { Restart, Yoyo };

// A running tween or sequence. Configure it right after creating it; it
// starts on the next frame's tween update, reading its start value then. Its
// completion callback runs once, when it has reached its end value. A tween
// whose target is destroyed stops silently.
class Tweener {
public:
    Tweener() = default;
    explicit Tweener(std::shared_ptr<tween_detail::Core> core) : core_(std::move(core)) {}
    Tweener& SetEase(Ease ease);
    Tweener& SetDelay(float seconds);
    Tweener& SetUpdate(bool unscaledTime);  // true: runs on real time, also while the time scale is 0
    // Plays `loops` passes (-1: without end, so it never completes); the delay comes once, before the first.
    Tweener& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value it reads when it starts.
    Tweener& SetRelative(bool relative = true);
    Tweener& OnComplete(std::function<void()> callback);
    void Kill(bool complete = false);  // complete: jump to the end and run the callback
    bool IsActive() const;             // not yet completed or killed
    // One pass; a sequence's is its timeline's length.
    float Duration() const;
    // Every pass, delay included; negative without end.
    float FullDuration() const;
    const std::shared_ptr<tween_detail::Core>& core() const { return core_; }

private:
    std::shared_ptr<tween_detail::Core> core_;
};

// Tweens placed on one timeline: Append after what is there, Join at the start
// of the last appended one, Insert at a time.
class Sequence : public Tweener {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<tween_detail::Core> core) : Tweener(std::move(core)) {}
    Sequence& Append(const Tweener& t);
    Sequence& Join(const Tweener& t);
    Sequence& Insert(float atSeconds, const Tweener& t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
};

// The tween kit: tweens of position, scale, rotation, colour and alpha.
class Tween {
public:
    static Tweener Move(Transform& t, Vector3 worldTarget, float seconds);
    static Tweener MoveLocal(Transform& t, Vector3 localTarget, float seconds);
    // One coordinate (0 x, 1 y, 2 z) of the world position; the others are left as they are.
    static Tweener MoveAxis(Transform& t, int axis, float worldTarget, float seconds);
    static Tweener AnchorPos(RectTransform& t, Vector2 target, float seconds);
    static Tweener Scale(Transform& t, Vector3 target, float seconds);
    // One axis (0 x, 1 y, 2 z) of the local scale.
    static Tweener ScaleAxis(Transform& t, int axis, float target, float seconds);
    // Local Euler angles, each the short way round.
    static Tweener Rotate(Transform& t, Vector3 eulerTarget, float seconds);
    // The world rotation of these Euler angles, along the shortest arc.
    static Tweener RotateWorld(Transform& t, Vector3 eulerTarget, float seconds);
    static Tweener Color(Graphic& g, engine::Color target, float seconds);
    static Tweener Fade(Graphic& g, float alpha, float seconds);
    static Tweener Fade(CanvasGroup& g, float alpha, float seconds);
    // Any float through a setter; `life` (when given) stops it when that component goes.
    static Tweener Value(float from, float to, float seconds, std::function<void(float)> setter,
                         Component* life = nullptr);
    // Any vector through a getter, read when the tween starts, and a setter.
    static Tweener To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 target,
                      float seconds, Component* life = nullptr);
    // A tween of anything: `begin` reads the start state, `apply` sets the state at an eased fraction.
    static Tweener Custom(float seconds, Component* life, std::function<void()> begin, std::function<void(float)> apply);
    static Sequence NewSequence();
    // Stops every tween of that target (the component the tween was made on).
    static int KillTweensOf(const Component& target, bool complete = false);
    static int activeCount();

    // Engine internals.
    static void Update(float scaledDelta, float unscaledDelta);
    static void Reset();
};

}  // namespace engine
