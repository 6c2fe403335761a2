/*
 * Runs timed changes of values, alone or arranged on the timeline of a sequence. A factory such as
 * Tween::Move makes a Core, puts it on one shared list and fills in begin, which reads the start
 * value, and apply, which writes the value for an eased fraction. Update adds the frame's time to
 * the listed tweens, finds pass and fraction with Locate, and places them. Tweens inserted in a
 * sequence leave the list and are placed by it instead. Callbacks may kill or make tweens, so
 * liveness is tested again after calls out.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

namespace engine {

namespace tween_detail {

// One tween or sequence, shared by its handles, the active list and the sequence that holds it.
struct Core {
    float duration = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    // A weak pointer that was never set also counts as expired, so this tells a tween without an
    // owner from one whose owner is gone.
    bool hasLife = false;
    std::weak_ptr<const void> life;
    const void* target = nullptr;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> complete;
    // Delay included. Only Update adds to it; a part of a sequence is placed from the sequence's
    // time instead.
    float elapsed = 0;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool started = false, done = false, killed = false, nested = false;

    struct Item {
        float at = 0;
        std::shared_ptr<Core> tween;
        std::function<void()> callback;
        bool fired = false;
        // Where the part was last put, so that a part standing still is not set again.
        bool placed = false;
        float placedFraction = 0;
        int placedPass = 0;
    };
    bool isSequence = false;
    std::vector<Item> items;
    float lastStart = 0;
    int pass = 0;  // of a sequence: the pass its parts were last put for

    bool alive() const { return !killed && (!hasLife || !life.expired()); }
    // The time it takes on a timeline: the delay and every pass (one, when it has no end).
    float span() const { return delay + duration * static_cast<float>(loops < 0 ? 1 : loops); }
};

}  // namespace tween_detail

using tween_detail::Core;

namespace {

constexpr float kPi = 3.14159265358979323846f;

// The list owns its tweens, so one runs on when the caller keeps no handle. Being a local static,
// it exists from its first use.
std::vector<std::shared_ptr<Core>>& Active() {
    static std::vector<std::shared_ptr<Core>> active;
    return active;
}

std::shared_ptr<Core> NewCore(float seconds, const Component* target) {
    auto c = std::make_shared<Core>();
    c->duration = std::max(0.0f, seconds);
    if (target) {
        c->hasLife = true;
        c->life = target->weak_from_this();
        c->target = target;
    }
    Active().push_back(c);
    return c;
}

// Where a tween stands `t` seconds after its delay: the fraction of its way
// (before the ease; running back on the odd passes of a yoyo), the pass, and
// whether every pass has been played.
struct Position {
    float fraction = 0;
    int pass = 0;
    bool finished = false;
};

// Duration 2, three yoyo passes: t = 2.5 falls in pass 1, a quarter in, and running back gives
// 0.75. A t below 0, as for a started part when the sequence has gone back before its place, gives
// fraction 0 of pass 0.
Position Locate(const Core& c, float t) {
    const bool yoyo = c.loopType == LoopType::Yoyo;
    // Without a length there is nothing to divide by: it stands at its end at once, whatever the
    // loop count.
    if (c.duration <= 0) return {1, 0, true};
    const int pass = static_cast<int>(std::floor(std::max(0.0f, t) / c.duration));
    if (c.loops >= 0 && pass >= c.loops) {
        // Two yoyo passes end on pass 1, back at the start (0); three end on pass 2, at the far
        // end (1).
        const int last = c.loops - 1;
        return {yoyo && last % 2 == 1 ? 0.0f : 1.0f, last, true};
    }
    const float within = math::Clamp01((t - static_cast<float>(pass) * c.duration) / c.duration);
    return {yoyo && pass % 2 == 1 ? 1 - within : within, pass, false};
}

void Finish(Core& c) {
    if (c.done) return;
    // Set before the callback, so a Kill or a second Finish from inside it does nothing.
    c.done = true;
    if (c.complete) {
        auto cb = c.complete;  // the callback may start new tweens
        cb();
    }
}

void Place(Core& c, const Position& p);

// A part of a sequence at `local` seconds after its place on the timeline. A
// part that has started is put where that time says, before its start too,
// so that a sequence going round again (or back) takes its parts with it.
void PlacePart(Core::Item& item, float local) {
    Core& part = *item.tween;
    if (!part.alive()) return;
    if (!part.started) {
        // Begin waits for the delay to pass, so the start value is read when the part's turn
        // comes, after the earlier parts have moved the object.
        if (local < part.delay) return;
        part.started = true;
        if (part.begin) part.begin();
        if (!part.alive()) return;
    }
    const Position p = Locate(part, local - part.delay);
    // Once a part has ended, the same fraction comes up every frame; skipping it leaves the target
    // free for later parts or other code. A nested sequence is entered regardless, and its own
    // parts make this test.
    if (!item.placed || p.fraction != item.placedFraction || p.pass != item.placedPass || part.isSequence) {
        Place(part, p);
        item.placed = true;
        item.placedFraction = p.fraction;
        item.placedPass = p.pass;
    }
    // Reached again on later passes, but Finish acts once, so a part's own completion callback
    // does not repeat when the sequence loops.
    if (p.finished && part.alive()) Finish(part);
}

void PlaceSequence(Core& seq, const Position& p) {
    // The plain fraction is used, without the sequence's ease. In a 4 s sequence, fraction 0.25
    // puts the parts at second 1, on the way out or back.
    const float at = p.fraction * seq.duration;
    const bool backwards = seq.loopType == LoopType::Yoyo && p.pass % 2 == 1;
    if (p.pass != seq.pass) {
        seq.pass = p.pass;
        // Callbacks are armed again for the new pass; a pass running back fires none.
        for (auto& item : seq.items) item.fired = false;
    }
    for (size_t i = 0; i < seq.items.size(); ++i) {
        auto& item = seq.items[i];
        if (item.callback) {
            if (!backwards && !item.fired && at >= item.at) {
                item.fired = true;
                // Marked and copied first: the callback may add to this sequence, which can move
                // the items in memory.
                auto cb = item.callback;
                cb();
            }
            continue;
        }
        PlacePart(item, at - item.at);
    }
}

void Place(Core& c, const Position& p) {
    if (c.isSequence)
        PlaceSequence(c, p);
    else if (c.apply)
        c.apply(EvaluateEase(c.ease, p.fraction));
}

// Brings a tween to `local` seconds after its start (delay included).
void Advance(Core& c, float local) {
    if (!c.alive() || c.done) return;
    if (local < c.delay) return;
    if (!c.started) {
        c.started = true;
        if (c.begin) c.begin();
        if (!c.alive()) return;
    }
    // Time past the delay counts: with a delay of 0.5 and local 0.6, the tween begins 0.1 s in.
    const Position p = Locate(c, local - c.delay);
    Place(c, p);
    // The calls above may have killed the tween or destroyed its owner, and then no completion is
    // reported.
    if (p.finished && c.alive()) Finish(c);
}

void Take(const Tweener& t) {
    if (!t.core()) return;
    // Update walks a copy of the list, so erasing alone would not stop a tween taken during a
    // callback; this flag does.
    t.core()->nested = true;
    auto& a = Active();
    a.erase(std::remove(a.begin(), a.end(), t.core()), a.end());
}

}  // namespace

// ---- eases ----

float EvaluateEase(Ease e, float t) {
    // Keeps the square roots of the circular eases real. Results may still pass 0 or 1 in the Back
    // and Elastic cases, so a setter has to accept an overshoot.
    t = math::Clamp01(t);
    const float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1, c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5f;
    auto outBounce = [](float x) {
        const float n = 7.5625f, d = 2.75f;
        // d * d equals n, so the arcs meet at 1: n / (d * d) = 1 at x = 1 / d, and 0.5 * 0.5 +
        // 0.75 = 1 at x = 2 / d.
        if (x < 1 / d) return n * x * x;
        if (x < 2 / d) return x -= 1.5f / d, n * x * x + 0.75f;
        if (x < 2.5f / d) return x -= 2.25f / d, n * x * x + 0.9375f;
        return x -= 2.625f / d, n * x * x + 0.984375f;
    };
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        // The in curve at half size, then its mirror: 0.25 gives 0.125 and 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint: return t < 0.5f ? 16 * t * t * t * t * t : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        // At t = 0 the power is 2^-10, about 0.001 and not 0, so the end value is returned
        // outright.
        case Ease::InExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        case Ease::InElastic:
            if (t == 0 || t == 1) return t;
            return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
        case Ease::OutElastic:
            if (t == 0 || t == 1) return t;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
        case Ease::InOutElastic:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                            : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
        case Ease::InBounce: return 1 - outBounce(1 - t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    }
    return t;
}

// Case and a leading "ease" do not matter: EaseOutQuad and outquad both give Ease::OutQuad. An
// unknown name gives nullopt, so the caller picks the fallback.
std::optional<Ease> EaseFromName(std::string_view name) {
    std::string n;
    for (char c : name) n.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (n.rfind("ease", 0) == 0) n = n.substr(4);
    static const std::pair<const char*, Ease> table[] = {
        {"linear", Ease::Linear},         {"insine", Ease::InSine},         {"outsine", Ease::OutSine},
        {"inoutsine", Ease::InOutSine},   {"inquad", Ease::InQuad},         {"outquad", Ease::OutQuad},
        {"inoutquad", Ease::InOutQuad},   {"incubic", Ease::InCubic},       {"outcubic", Ease::OutCubic},
        {"inoutcubic", Ease::InOutCubic}, {"inquart", Ease::InQuart},       {"outquart", Ease::OutQuart},
        {"inoutquart", Ease::InOutQuart}, {"inquint", Ease::InQuint},       {"outquint", Ease::OutQuint},
        {"inoutquint", Ease::InOutQuint}, {"inexpo", Ease::InExpo},         {"outexpo", Ease::OutExpo},
        {"inoutexpo", Ease::InOutExpo},   {"incirc", Ease::InCirc},         {"outcirc", Ease::OutCirc},
        {"inoutcirc", Ease::InOutCirc},   {"inback", Ease::InBack},         {"outback", Ease::OutBack},
        {"inoutback", Ease::InOutBack},   {"inelastic", Ease::InElastic},   {"outelastic", Ease::OutElastic},
        {"inoutelastic", Ease::InOutElastic}, {"inbounce", Ease::InBounce}, {"outbounce", Ease::OutBounce},
        {"inoutbounce", Ease::InOutBounce},
    };
    for (const auto& [key, ease] : table)
        if (n == key) return ease;
    return std::nullopt;
}

// ---- handles ----

Tweener& Tweener::SetEase(Ease ease) {
    if (core_) core_->ease = ease;
    return *this;
}

Tweener& Tweener::SetDelay(float seconds) {
    if (core_) core_->delay = std::max(0.0f, seconds);
    return *this;
}

Tweener& Tweener::SetUpdate(bool unscaledTime) {
    if (core_) core_->unscaled = unscaledTime;
    return *this;
}

Tweener& Tweener::SetLoops(int loops, LoopType type) {
    if (core_) {
        // Any negative count means without end, and 0 is raised to 1.
        core_->loops = loops < 0 ? -1 : std::max(loops, 1);
        core_->loopType = type;
    }
    return *this;
}

Tweener& Tweener::SetRelative(bool relative) {
    if (core_) core_->relative = relative;
    return *this;
}

Tweener& Tweener::OnComplete(std::function<void()> callback) {
    if (core_) core_->complete = std::move(callback);
    return *this;
}

void Tweener::Kill(bool complete) {
    if (!core_ || core_->done || core_->killed) return;
    if (complete && core_->alive()) {
        if (core_->loops >= 0) {
            // Asks for the time at the end of the last pass, so a tween still waiting begins first
            // and reads its start value.
            Advance(*core_, core_->span());
        } else {
            // One without end completes where a pass ends.
            if (!core_->started) {
                core_->started = true;
                if (core_->begin) core_->begin();
            }
            if (core_->alive()) {
                // Fraction 1 is the far end, also for a yoyo that was on its way back.
                Place(*core_, {1, 0, true});
                Finish(*core_);
            }
        }
    }
    // Without complete, the target stays where it is and no callback runs. The next Update drops
    // the tween from the list.
    core_->killed = true;
}

bool Tweener::IsActive() const { return core_ && !core_->done && core_->alive(); }

float Tweener::Duration() const { return core_ ? core_->duration : 0; }

float Tweener::FullDuration() const {
    if (!core_) return 0;
    return core_->loops < 0 ? -1 : core_->span();
}

Sequence& Sequence::Insert(float at, const Tweener& t) {
    if (!core() || !t.core()) return *this;
    Take(t);
    core()->items.push_back({at, t.core(), {}, false});
    // The span is read now, so delay and loops have to be set before: delay 0.5, duration 1 and 3
    // loops take 3.5 s, while an endless tween counts as one pass.
    core()->duration = std::max(core()->duration, at + t.core()->span());
    core()->lastStart = at;
    return *this;
}

Sequence& Sequence::Append(const Tweener& t) {
    if (!core()) return *this;
    // Appending 1 s, joining 1.5 s and appending again puts the third tween at 1.5, after the
    // longer of the two.
    const float at = core()->duration;
    Insert(at, t);
    return *this;
}

Sequence& Sequence::Join(const Tweener& t) {
    if (!core()) return *this;
    return Insert(core()->lastStart, t);
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core()) core()->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // Takes no time itself. A sequence of callbacks alone has duration 0 and fires them on the
    // update that starts it, where the timeline stands at 0.
    if (core()) core()->items.push_back({core()->duration, nullptr, std::move(callback), false});
    return *this;
}

// ---- the kit ----

namespace {

// A tween between the value `get` reads when it starts and the target (an
// offset from that value when the tween is relative).
template <class T>
Tweener Between(std::shared_ptr<Core> c, std::function<T()> get, std::function<void(T)> set, T target) {
    auto ends = std::make_shared<std::array<T, 2>>();
    // A shared pointer here would make the core own itself and never be freed.
    Core* core = c.get();  // the core owns these, so it outlives them
    // The relative flag is looked up when the tween begins, so SetRelative still works after the
    // factory has returned.
    c->begin = [get = std::move(get), ends, target, core] {
        (*ends)[0] = get();
        (*ends)[1] = core->relative ? (*ends)[0] + target : target;
    };
    c->apply = [set = std::move(set), ends](float e) { set((*ends)[0] + ((*ends)[1] - (*ends)[0]) * e); };
    return Tweener(std::move(c));
}

float& AxisOf(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

// The captured raw pointer is good only while the owner lives, which is why begin and apply are
// reached only after alive() has been tested.
Tweener Tween::Move(Transform& t, Vector3 target, float seconds) {
    Transform* tr = &t;
    return Between<Vector3>(NewCore(seconds, &t), [tr] { return tr->position(); },
                            [tr](Vector3 v) { tr->SetPosition(v); }, target);
}

Tweener Tween::MoveLocal(Transform& t, Vector3 target, float seconds) {
    Transform* tr = &t;
    return Between<Vector3>(NewCore(seconds, &t), [tr] { return tr->localPosition(); },
                            [tr](Vector3 v) { tr->SetLocalPosition(v); }, target);
}

Tweener Tween::MoveAxis(Transform& t, int axis, float target, float seconds) {
    Transform* tr = &t;
    axis = std::clamp(axis, 0, 2);
    return Between<float>(
        NewCore(seconds, &t), [tr, axis] { Vector3 p = tr->position(); return AxisOf(p, axis); },
        [tr, axis](float v) {
            // Read afresh each time and changed on one axis, so tweens of the other axes can run
            // side by side on the same object.
            Vector3 p = tr->position();
            AxisOf(p, axis) = v;
            tr->SetPosition(p);
        },
        target);
}

Tweener Tween::AnchorPos(RectTransform& t, Vector2 target, float seconds) {
    auto c = NewCore(seconds, &t);
    auto start = std::make_shared<Vector2>();
    RectTransform* tr = &t;
    c->begin = [tr, start] { *start = tr->anchoredPosition(); };
    c->apply = [tr, start, target](float e) { tr->SetAnchoredPosition(Vector2::Lerp(*start, target, e)); };
    return Tweener(c);
}

Tweener Tween::Scale(Transform& t, Vector3 target, float seconds) {
    Transform* tr = &t;
    return Between<Vector3>(NewCore(seconds, &t), [tr] { return tr->localScale(); },
                            [tr](Vector3 v) { tr->SetLocalScale(v); }, target);
}

Tweener Tween::ScaleAxis(Transform& t, int axis, float target, float seconds) {
    Transform* tr = &t;
    axis = std::clamp(axis, 0, 2);
    return Between<float>(
        NewCore(seconds, &t), [tr, axis] { Vector3 s = tr->localScale(); return AxisOf(s, axis); },
        [tr, axis](float v) {
            Vector3 s = tr->localScale();
            AxisOf(s, axis) = v;
            tr->SetLocalScale(s);
        },
        target);
}

Tweener Tween::Rotate(Transform& t, Vector3 target, float seconds) {
    auto c = NewCore(seconds, &t);
    auto start = std::make_shared<Vector3>();
    Transform* tr = &t;
    c->begin = [tr, start] { *start = tr->localEulerAngles(); };
    c->apply = [tr, start, target](float e) {
        if (e >= 1) {
            tr->SetLocalEulerAngles(target);
            return;
        }
        const Vector3 s = *start;
        tr->SetLocalEulerAngles({s.x + math::ShortAngle(s.x, target.x) * e, s.y + math::ShortAngle(s.y, target.y) * e,
                                 s.z + math::ShortAngle(s.z, target.z) * e});
    };
    return Tweener(c);
}

Tweener Tween::RotateWorld(Transform& t, Vector3 target, float seconds) {
    auto c = NewCore(seconds, &t);
    auto start = std::make_shared<Quaternion>();
    Transform* tr = &t;
    const Quaternion end = Quaternion::Euler(target);
    c->begin = [tr, start] { *start = tr->rotation(); };
    c->apply = [tr, start, end](float e) { tr->SetRotation(e >= 1 ? end : Quaternion::Slerp(*start, end, e)); };
    return Tweener(c);
}

Tweener Tween::Color(Graphic& g, engine::Color target, float seconds) {
    auto c = NewCore(seconds, &g);
    auto start = std::make_shared<engine::Color>();
    Graphic* gr = &g;
    c->begin = [gr, start] { *start = gr->color(); };
    c->apply = [gr, start, target](float e) { gr->SetColor(engine::Color::Lerp(*start, target, e)); };
    return Tweener(c);
}

Tweener Tween::Fade(Graphic& g, float alpha, float seconds) {
    auto c = NewCore(seconds, &g);
    auto start = std::make_shared<float>();
    Graphic* gr = &g;
    c->begin = [gr, start] { *start = gr->color().a; };
    c->apply = [gr, start, alpha](float e) { gr->SetAlpha(math::Lerp(*start, alpha, e)); };
    return Tweener(c);
}

Tweener Tween::Fade(CanvasGroup& g, float alpha, float seconds) {
    auto c = NewCore(seconds, &g);
    auto start = std::make_shared<float>();
    CanvasGroup* gr = &g;
    c->begin = [gr, start] { *start = gr->alpha(); };
    c->apply = [gr, start, alpha](float e) { gr->SetAlpha(math::Lerp(*start, alpha, e)); };
    return Tweener(c);
}

Tweener Tween::Value(float from, float to, float seconds, std::function<void(float)> setter, Component* life) {
    auto c = NewCore(seconds, life);
    c->apply = [from, to, setter = std::move(setter)](float e) {
        if (setter) setter(math::Lerp(from, to, e));
    };
    return Tweener(c);
}

Tweener Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 target, float seconds,
                   Component* life) {
    // Still a tween that takes its time and completes, so code waiting for it goes on; it just
    // writes nothing.
    if (!getter || !setter) return Tweener(NewCore(seconds, life));
    return Between<Vector3>(NewCore(seconds, life), std::move(getter), std::move(setter), target);
}

Tweener Tween::Custom(float seconds, Component* life, std::function<void()> begin, std::function<void(float)> apply) {
    auto c = NewCore(seconds, life);
    c->begin = std::move(begin);
    c->apply = std::move(apply);
    return Tweener(c);
}

Sequence Tween::NewSequence() {
    // No owner and no length: inserts make it longer, and each part watches its own owner, so one
    // lost target stops that part alone.
    auto c = NewCore(0, nullptr);
    c->isSequence = true;
    c->ease = Ease::Linear;
    return Sequence(c);
}

int Tween::KillTweensOf(const Component& target, bool complete) {
    int n = 0;
    // Walks a copy, because a completion callback may add to the list. Parts of a sequence are not
    // on it and so are not found here.
    for (auto& c : std::vector<std::shared_ptr<Core>>(Active()))
        if (c->target == &target && !c->done && !c->killed) {
            Tweener(c).Kill(complete);
            ++n;
        }
    return n;
}

int Tween::activeCount() {
    int n = 0;
    for (auto& c : Active()) n += !c->done && c->alive();
    return n;
}

void Tween::Update(float scaled, float unscaled) {
    const auto running = Active();  // tweens made by callbacks start next frame
    for (const auto& c : running) {
        // Tested for each, as a callback of an earlier tween in this walk may have killed this one
        // or put it in a sequence.
        if (c->nested || c->done || !c->alive()) continue;
        // Each tween picks its clock, so an unscaled one goes on while scaled time stands still.
        c->elapsed += c->unscaled ? unscaled : scaled;
        Advance(*c, c->elapsed);
    }
    auto& a = Active();
    a.erase(std::remove_if(a.begin(), a.end(), [](const auto& c) { return c->nested || c->done || !c->alive(); }),
            a.end());
}

// Drops the tweens where they stand, without running completion callbacks.
void Tween::Reset() { Active().clear(); }

}  // namespace engine
