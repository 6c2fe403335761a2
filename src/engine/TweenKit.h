#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {

class GameObject;
class Transform;

// One value of a tween argument table.
struct TweenArg {
    std::variant<std::monostate, bool, int, float, std::string, Vector3, Handle<Transform>, Handle<GameObject>> value;
    TweenArg() = default;
    TweenArg(bool v) : value(v) {}
    TweenArg(int v) : value(v) {}
    TweenArg(float v) : value(v) {}
    TweenArg(double v) : value(static_cast<float>(v)) {}
    TweenArg(const char* v) : value(std::string(v)) {}
    TweenArg(std::string v) : value(std::move(v)) {}
    TweenArg(Vector3 v) : value(v) {}
    TweenArg(Vector2 v) : value(Vector3(v)) {}
    TweenArg(Transform* t);
    TweenArg(GameObject* o);
};

// A tween argument table: key to value.
using Hashtable = std::map<std::string, TweenArg, std::less<>>;

// A tween driven by an argument table, living as a component on the object
// it moves or turns; it removes itself when done and then sends its completion
// method by name. The keys:
//   "position" (vector or transform), "x", "y", "z": the destination; a
//       transform also gives the rotation and scale to reach;
//   "rotation" (Euler angles or transform): the rotation to reach;
//   "time" (seconds, default 1), "delay" (seconds), "easetype" (an ease name,
//   see EaseFromName; default "easeOutQuad"), "islocal" (default false: world space),
//   "ignoretimescale" (default false),
//   "oncomplete" (a method name), "oncompletetarget" (the object it is sent
//   to; default the tween's own), "oncompleteparams" (its argument).
// A new tween of the same kind on an object replaces the running one.
class HashTween : public Behaviour {
public:
    enum class Kind { Move, Rotate };

    static HashTween* MoveTo(GameObject* target, const Hashtable& args);
    Kind kind() const { return kind_; }
    bool isRunning() const { return tween_.IsActive(); }
    void OnDestroy() override { tween_.Kill(); }

private:
    friend class TweenKit;
    static HashTween* Launch(GameObject* target, const Hashtable& args, Kind kind);
    void Begin(const Hashtable& args);
    void Finished();

    Kind kind_ = Kind::Move;
    Tweener tween_;
    std::string onComplete_;
    Handle<GameObject> onCompleteTarget_;
    TweenArg onCompleteParams_;
};

class TweenKit {
public:
    // Alternating keys and values: {"x", 12.0f, "time", 0.2f, "islocal", false}.
    // A pair whose key is not a text is skipped and logged.
    static Hashtable ArgsToHashtable(std::initializer_list<TweenArg> keysAndValues);
    // Rotates to the table's "rotation" (Euler angles or a transform's rotation).
    static HashTween* LaunchFromState(GameObject* target, const Hashtable& args);
    // Rotates to these Euler angles in world space over `seconds`.
    static HashTween* VectorTweenFromState(GameObject* target, Vector3 euler, float seconds);
    // The table tweens running on the object.
    static std::vector<HashTween*> TweensOf(GameObject* target);
};

}  // namespace engine
