#include "engine/Tween.h"

#include <algorithm>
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

struct Core {
    float duration = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool hasLife = false;
    std::weak_ptr<const void> life;
    const void* target = nullptr;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> complete;
    float elapsed = 0;
    bool started = false, done = false, killed = false, nested = false;

    struct Item {
        float at = 0;
        std::shared_ptr<Core> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    bool isSequence = false;
    std::vector<Item> items;
    float lastStart = 0;

    bool alive() const { return !killed && (!hasLife || !life.expired()); }
    float total() const { return delay + duration; }
};

}  // namespace tween_detail

using tween_detail::Core;

namespace {

constexpr float kPi = 3.14159265358979323846f;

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

float Fraction(const Core& c, float local) {
    if (c.duration <= 0) return 1;
    return math::Clamp01((local - c.delay) / c.duration);
}

void Finish(Core& c) {
    if (c.done) return;
    c.done = true;
    if (c.complete) {
        auto cb = c.complete;  // the callback may start new tweens
        cb();
    }
}

void Advance(Core& c, float local);

void AdvanceSequence(Core& seq, float pos) {
    for (size_t i = 0; i < seq.items.size(); ++i) {
        auto& item = seq.items[i];
        if (item.callback) {
            if (!item.fired && pos >= item.at) {
                item.fired = true;
                auto cb = item.callback;
                cb();
            }
            continue;
        }
        Core& child = *item.tween;
        if (child.done || !child.alive()) continue;
        const float local = pos - item.at;
        if (local < child.delay) continue;
        Advance(child, local);
    }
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
    if (c.isSequence)
        AdvanceSequence(c, local - c.delay);
    else if (c.apply)
        c.apply(EvaluateEase(c.ease, Fraction(c, local)));
    if (local >= c.total() && c.alive()) Finish(c);
}

void Take(const Tweener& t) {
    if (!t.core()) return;
    t.core()->nested = true;
    auto& a = Active();
    a.erase(std::remove(a.begin(), a.end(), t.core()), a.end());
}

}  // namespace

// ---- eases ----

float EvaluateEase(Ease e, float t) {
    t = math::Clamp01(t);
    const float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1, c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5f;
    auto outBounce = [](float x) {
        const float n = 7.5625f, d = 2.75f;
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

Tweener& Tweener::OnComplete(std::function<void()> callback) {
    if (core_) core_->complete = std::move(callback);
    return *this;
}

void Tweener::Kill(bool complete) {
    if (!core_ || core_->done || core_->killed) return;
    if (complete && core_->alive())
        Advance(*core_, core_->total() + (core_->isSequence ? 1e-4f : 0));
    core_->killed = true;
}

bool Tweener::IsActive() const { return core_ && !core_->done && core_->alive(); }

float Tweener::Duration() const { return core_ ? core_->duration : 0; }

Sequence& Sequence::Insert(float at, const Tweener& t) {
    if (!core() || !t.core()) return *this;
    Take(t);
    core()->items.push_back({at, t.core(), {}, false});
    core()->duration = std::max(core()->duration, at + t.core()->total());
    core()->lastStart = at;
    return *this;
}

Sequence& Sequence::Append(const Tweener& t) {
    if (!core()) return *this;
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
    if (core()) core()->items.push_back({core()->duration, nullptr, std::move(callback), false});
    return *this;
}

// ---- the kit ----

Tweener Tween::Move(Transform& t, Vector3 target, float seconds) {
    auto c = NewCore(seconds, &t);
    auto start = std::make_shared<Vector3>();
    Transform* tr = &t;
    c->begin = [tr, start] { *start = tr->position(); };
    c->apply = [tr, start, target](float e) { tr->SetPosition(Vector3::Lerp(*start, target, e)); };
    return Tweener(c);
}

Tweener Tween::MoveLocal(Transform& t, Vector3 target, float seconds) {
    auto c = NewCore(seconds, &t);
    auto start = std::make_shared<Vector3>();
    Transform* tr = &t;
    c->begin = [tr, start] { *start = tr->localPosition(); };
    c->apply = [tr, start, target](float e) { tr->SetLocalPosition(Vector3::Lerp(*start, target, e)); };
    return Tweener(c);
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
    auto c = NewCore(seconds, &t);
    auto start = std::make_shared<Vector3>();
    Transform* tr = &t;
    c->begin = [tr, start] { *start = tr->localScale(); };
    c->apply = [tr, start, target](float e) { tr->SetLocalScale(Vector3::Lerp(*start, target, e)); };
    return Tweener(c);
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

Tweener Tween::Custom(float seconds, Component* life, std::function<void()> begin, std::function<void(float)> apply) {
    auto c = NewCore(seconds, life);
    c->begin = std::move(begin);
    c->apply = std::move(apply);
    return Tweener(c);
}

Sequence Tween::NewSequence() {
    auto c = NewCore(0, nullptr);
    c->isSequence = true;
    c->ease = Ease::Linear;
    return Sequence(c);
}

int Tween::KillTweensOf(const Component& target, bool complete) {
    int n = 0;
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
        if (c->nested || c->done || !c->alive()) continue;
        c->elapsed += c->unscaled ? unscaled : scaled;
        Advance(*c, c->elapsed);
    }
    auto& a = Active();
    a.erase(std::remove_if(a.begin(), a.end(), [](const auto& c) { return c->nested || c->done || !c->alive(); }),
            a.end());
}

void Tween::Reset() { Active().clear(); }

}  // namespace engine
