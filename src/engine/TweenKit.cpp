/*
 * Turns key/value argument tables into tweens that live as components on the object they change.
 * Move and rotate requests both go through Launch, which stops the running tween of the same kind,
 * adds a component and lets Begin read the table. Begin builds two closures that share the start
 * and target values and hands them to Tween::Custom, which calls one when the tween starts and the
 * other with the eased fraction. At the end Finished requests the component's destruction and then
 * sends the named message.
 */
#include "engine/TweenKit.h"

#include <cmath>
#include <memory>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

// A null pointer still stores a Handle<Transform>, but an empty one. Begin tests the handle before
// using it, so such a destination counts as not given.
TweenArg::TweenArg(Transform* t) : value(t ? t->handle<Transform>() : Handle<Transform>()) {}
TweenArg::TweenArg(GameObject* o) : value(o ? o->handle() : Handle<GameObject>()) {}

namespace {

const TweenArg* Get(const Hashtable& args, std::string_view key) {
    auto it = args.find(key);
    return it == args.end() ? nullptr : &it->second;
}

// Takes a float or an int, so {"x", 12} reads as 12.0f. A value of another type counts as absent,
// without a warning.
std::optional<float> Number(const Hashtable& args, std::string_view key) {
    const TweenArg* a = Get(args, key);
    if (!a) return std::nullopt;
    if (auto* f = std::get_if<float>(&a->value)) return *f;
    if (auto* i = std::get_if<int>(&a->value)) return static_cast<float>(*i);
    return std::nullopt;
}

// An int works as a flag when it is not 0. Other types, a float included, give the fallback.
bool Flag(const Hashtable& args, std::string_view key, bool fallback) {
    const TweenArg* a = Get(args, key);
    if (!a) return fallback;
    if (auto* b = std::get_if<bool>(&a->value)) return *b;
    if (auto* i = std::get_if<int>(&a->value)) return *i != 0;
    return fallback;
}

}  // namespace

HashTween* HashTween::MoveTo(GameObject* target, const Hashtable& args) { return Launch(target, args, Kind::Move); }

HashTween* HashTween::Launch(GameObject* target, const Hashtable& args, Kind kind) {
    if (!target || target->isDestroyed()) return nullptr;
    // TweensOf returns a separate vector, so destroying components inside the loop does not
    // disturb it. Kill without its argument skips the completion callback, so a replaced tween
    // sends no message.
    for (HashTween* running : TweenKit::TweensOf(target))
        if (running->kind_ == kind) {
            running->tween_.Kill();
            GameObject::Destroy(running);
        }
    auto* t = target->AddComponent<HashTween>();
    // The kind must be set before Begin, which uses it to choose the destination key and copies it
    // into the apply closure.
    t->kind_ = kind;
    t->Begin(args);
    return t;
}

void HashTween::Begin(const Hashtable& args) {
    Transform* tr = &transform();
    const bool local = Flag(args, "islocal", false);
    const float seconds = Number(args, "time").value_or(1.0f);
    Ease ease = Ease::OutQuad;
    if (const TweenArg* e = Get(args, "easetype")) {
        const auto* name = std::get_if<std::string>(&e->value);
        // A misspelt name or a value that is not a string is logged, and the tween still runs with
        // OutQuad.
        if (auto parsed = name ? EaseFromName(*name) : std::nullopt)
            ease = *parsed;
        else
            Debug::LogWarning("tween: unknown ease type " + (name ? *name : std::string("(not a name)")));
    }
    if (const TweenArg* c = Get(args, "oncomplete"))
        if (auto* name = std::get_if<std::string>(&c->value)) onComplete_ = *name;
    if (const TweenArg* c = Get(args, "oncompletetarget"))
        if (auto* h = std::get_if<Handle<GameObject>>(&c->value)) onCompleteTarget_ = *h;
    if (const TweenArg* c = Get(args, "oncompleteparams")) onCompleteParams_ = *c;

    struct Targets {
        std::optional<Vector3> position, euler, scale;
        std::optional<float> x, y, z;
    };
    // Shared ownership keeps the targets alive after Begin returns. The start values below need it
    // too, since begin writes the same object that apply reads.
    auto targets = std::make_shared<Targets>();
    const TweenArg* dest = Get(args, kind_ == Kind::Move ? "position" : "rotation");
    if (dest) {
        if (auto* v = std::get_if<Vector3>(&dest->value)) {
            (kind_ == Kind::Move ? targets->position : targets->euler) = *v;
        } else if (auto* h = std::get_if<Handle<Transform>>(&dest->value); h && *h) {
            // The destination transform is read once, at launch, so the tween does not follow it
            // if it moves later. With "islocal" its local values are taken as they stand, relative
            // to its own parent.
            Transform* d = h->get();
            if (kind_ == Kind::Move) {
                targets->position = local ? d->localPosition() : d->position();
                targets->scale = d->localScale();
            }
            targets->euler = local ? d->localEulerAngles() : d->eulerAngles();
        }
    }
    if (kind_ == Kind::Move) {
        // Single coordinates override the destination vector: "position" (1, 2, 3) with "x" 12
        // gives the goal (12, 2, 3). Without "position", coordinates that are not given keep their
        // start value.
        targets->x = Number(args, "x");
        targets->y = Number(args, "y");
        targets->z = Number(args, "z");
    }

    struct Start {
        Vector3 position, euler, scale;
    };
    auto start = std::make_shared<Start>();
    const Kind kind = kind_;
    // Start values are read when the tween begins, after its delay.
    auto begin = [tr, local, start] {
        start->position = local ? tr->localPosition() : tr->position();
        start->euler = local ? tr->localEulerAngles() : tr->eulerAngles();
        start->scale = tr->localScale();
    };
    auto apply = [tr, local, start, targets, kind](float e) {
        if (kind == Kind::Move) {
            Vector3 goal = targets->position.value_or(start->position);
            if (targets->x) goal.x = *targets->x;
            if (targets->y) goal.y = *targets->y;
            if (targets->z) goal.z = *targets->z;
            const Vector3 p = Vector3::Lerp(start->position, goal, e);
            local ? tr->SetLocalPosition(p) : tr->SetPosition(p);
            if (targets->scale) tr->SetLocalScale(Vector3::Lerp(start->scale, *targets->scale, e));
        }
        if (targets->euler) {
            const Vector3 s = start->euler, g = *targets->euler;
            // Each angle goes the short way. From 350 to 10 degrees the difference is 20, so
            // halfway gives 360; at the end the goal itself is set, giving 10 and not 370.
            const Vector3 r = e >= 1 ? g
                                     : Vector3{s.x + math::ShortAngle(s.x, g.x) * e, s.y + math::ShortAngle(s.y, g.y) * e,
                                               s.z + math::ShortAngle(s.z, g.z) * e};
            local ? tr->SetLocalEulerAngles(r) : tr->SetEulerAngles(r);
        }
    };
    // Passing this as the life component ties the tween to it, which the closures need because
    // they hold a plain pointer to the transform.
    tween_ = Tween::Custom(seconds, this, begin, apply);
    tween_.SetEase(ease).SetDelay(Number(args, "delay").value_or(0)).SetUpdate(Flag(args, "ignoretimescale", false));
    tween_.OnComplete([this] { Finished(); });
}

// Requesting destruction first makes TweensOf skip this component, so a completion method can
// start a tween of the same kind without finding this one still listed. Members are read after the
// request, so this relies on Destroy not freeing the component at once.
void HashTween::Finished() {
    // The tween is over: the component goes first, then the completion method is sent.
    GameObject::Destroy(this);
    if (onComplete_.empty()) return;
    GameObject* receiver = onCompleteTarget_ ? onCompleteTarget_.get() : &gameObject();
    if (!receiver || receiver->isDestroyed()) return;
    MessageArg arg;
    // Only an int, float or string is passed on. For other types the message goes out with a
    // default argument.
    if (auto* i = std::get_if<int>(&onCompleteParams_.value)) arg = MessageArg(*i);
    if (auto* f = std::get_if<float>(&onCompleteParams_.value)) arg = MessageArg(*f);
    if (auto* s = std::get_if<std::string>(&onCompleteParams_.value)) arg = MessageArg(*s);
    receiver->SendMessage(onComplete_, arg);
}

// Walks the list with key as its state: null means the next item is a key, otherwise the item is
// that key's value. A bad key still uses up its value, so later pairs stay aligned. When a key is
// repeated, the last value wins.
Hashtable TweenKit::ArgsToHashtable(std::initializer_list<TweenArg> kv) {
    Hashtable table;
    const TweenArg* key = nullptr;
    for (const TweenArg& a : kv) {
        if (!key) {
            key = &a;
            continue;
        }
        if (auto* name = std::get_if<std::string>(&key->value))
            table[*name] = a;
        else
            Debug::LogWarning("tween: argument table key is not a name; pair skipped");
        key = nullptr;
    }
    if (key) Debug::LogWarning("tween: argument table has a key without a value");
    return table;
}

// Without a usable "rotation" the tween still runs for its full time, changing nothing, and sends
// its completion message.
HashTween* TweenKit::LaunchFromState(GameObject* target, const Hashtable& args) {
    return HashTween::Launch(target, args, HashTween::Kind::Rotate);
}

HashTween* TweenKit::VectorTweenFromState(GameObject* target, Vector3 euler, float seconds) {
    return LaunchFromState(target, ArgsToHashtable({"rotation", euler, "time", seconds}));
}

// Leaves out components already marked for destruction, and gives an empty list for a null target.
std::vector<HashTween*> TweenKit::TweensOf(GameObject* target) {
    std::vector<HashTween*> found;
    if (!target) return found;
    for (HashTween* t : target->GetComponents<HashTween>())
        if (!t->isDestroyRequested()) found.push_back(t);
    return found;
}

}  // namespace engine
