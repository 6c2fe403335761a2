/*
 * Keeps the game's objects, their tree of transforms and the life cycle of their behaviours.
 * Creating an object adds it to one shared store, and attaching a behaviour wakes it at once or,
 * between BeginBuild and EndBuild, queues it until the outermost build ends. Changes of activity,
 * whether from SetActive or from a new parent, run down the tree and reach behaviours through
 * Activate and Deactivate. Destroying only marks and queues; FlushDestroyed later runs the
 * callbacks and removes the objects, so pointers stay usable until then.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/ObjectStore.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {

// The store's shared state. The objects list owns the objects, while the queues only refer to what
// waits for its Awake or its removal.
struct StoreState {
    std::vector<std::shared_ptr<GameObject>> objects;
    // Weak, so that a behaviour gone before the build ends is skipped instead of being kept alive
    // by the queue.
    std::vector<std::weak_ptr<Component>> awakeQueue;
    // Only the object each request named; its descendants are collected again when the queue is
    // flushed.
    std::vector<GameObject*> pendingDestroy;
    std::vector<std::weak_ptr<Component>> pendingComponentDestroy;
    int buildDepth = 0;
    int currentSceneId = 0;
};

StoreState& State() {
    static StoreState state;
    return state;
}

// Children come before their parent, so in FlushDestroyed a child's OnDestroy runs before that of
// the object above it.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    Transform& t = object.transform();
    for (int i = 0; i < t.childCount(); ++i) CollectSubtree(t.GetChild(i)->gameObject(), out);
    out.push_back(&object);
}

GameObject& RootOf(GameObject& object) {
    Transform* t = &object.transform();
    while (t->parent()) t = t->parent();
    return t->gameObject();
}

}  // namespace

// ---- GameObject ----

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) { return CreateWith(std::move(name), parent, false); }

GameObject* GameObject::CreateUI(std::string name, Transform* parent) { return CreateWith(std::move(name), parent, true); }

// The transform is the first component, and transform_ is set only when AddComponent returns, so
// until then it is null. The parent comes last because SetParent may pass a change of activity
// down through transform_.
GameObject* GameObject::CreateWith(std::string name, Transform* parent, bool ui) {
    auto object = std::make_shared<GameObject>(std::move(name));
    GameObject* raw = object.get();
    raw->sceneId_ = ObjectStore::currentSceneId();
    ObjectStore::Add(std::move(object));
    if (ui)
        raw->transform_ = raw->AddComponent<RectTransform>();
    else
        raw->transform_ = raw->AddComponent<Transform>();
    if (parent) raw->transform_->SetParent(parent);
    return raw;
}

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

// Takes the first match in the order the objects were added. Inactive objects and those already
// marked for destruction are passed over, so an object cannot be found once Destroy was called on
// it.
GameObject* GameObject::Find(std::string_view name) {
    for (auto& o : ObjectStore::objects())
        if (!o->destroyRequested_ && o->name_ == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (auto& o : ObjectStore::objects())
        if (!o->destroyRequested_ && o->tag_ == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (auto& o : ObjectStore::objects())
        if (!o->destroyRequested_ && o->tag_ == tag && o->activeInHierarchy()) found.push_back(o.get());
    return found;
}

void GameObject::Destroy(GameObject* object) {
    if (object) ObjectStore::RequestDestroy(*object);
}

void GameObject::Destroy(Component* component) {
    // The transform cannot be destroyed by itself: the hierarchy code dereferences transform_
    // freely, so it goes only with its object.
    if (component && component != &component->gameObject().transform()) ObjectStore::RequestDestroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    // The mark goes on the root because DestroySceneObjects looks at roots alone; a mark on a
    // child would have no effect there.
    if (object) RootOf(*object).persistent_ = true;
}

bool GameObject::activeInHierarchy() const {
    if (!activeSelf_) return false;
    // transform_ is still null while the object's own transform is being attached; the object then
    // counts as a root.
    Transform* p = transform_ ? transform_->parent() : nullptr;
    return p == nullptr || p->gameObject().activeInHierarchy();
}

// Callbacks run only when the effective state changes. Under an inactive parent, switching a child
// on just records activeSelf_, and its behaviours hear of it when the parent becomes active.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    if (was != now) OnHierarchyActiveChanged(now);
}

void GameObject::OnHierarchyActiveChanged(bool nowActive) {
    // Goes by index because Awake, OnEnable or OnDisable may add components, which can move the
    // vector's storage and would invalidate iterators.
    for (size_t i = 0; i < components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(components_[i].get()))
            nowActive ? ObjectStore::Activate(*b) : ObjectStore::Deactivate(*b);
    for (int i = 0; i < transform_->childCount(); ++i) {
        GameObject& child = transform_->GetChild(i)->gameObject();
        // A child switched off itself was inactive before and stays so, and with it everything
        // below, so the walk stops there.
        if (child.activeSelf_) child.OnHierarchyActiveChanged(nowActive);
    }
}

// The owner is set before any hook runs, so OnAttached and Awake can reach the object.
// ComponentAdded comes last, since it may run Awake and OnEnable right away and these must find
// the component listed and counted.
void GameObject::Attach(std::shared_ptr<Component> component) {
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (ref.asBehaviour()) ++behaviourCount_;
    ref.OnAttached();
    ObjectStore::ComponentAdded(*this, ref);
}

bool GameObject::SendMessage(std::string_view method, SendMessageOptions options) {
    return SendMessage(method, MessageArg{}, options);
}

// Every behaviour on this object that has a handler gets the message, not just the first, and
// enabled_ plays no part. An inactive or doomed object delivers nothing, so with RequireReceiver
// it logs the error too.
bool GameObject::SendMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    bool received = false;
    if (activeInHierarchy() && !destroyRequested_) {
        for (size_t i = 0; i < components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(components_[i].get());
            if (!b) continue;
            if (const auto* entry = b->Messages().Lookup(method)) {
                (*entry)(*b, arg);
                received = true;
            }
        }
    }
    if (!received && options == SendMessageOptions::RequireReceiver)
        Debug::LogError(fmt::format("SendMessage {} has no receiver on {}", method, name_));
    return received;
}

// ---- Transform ----

void Transform::SetParent(Transform* newParent) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    GameObject& self = gameObject();
    // The activity is taken before unlinking and again after linking. An active object moved from
    // an active parent to an inactive one goes from true to false, and its behaviours are
    // deactivated once both child lists are up to date.
    const bool was = self.activeInHierarchy();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    // The newcomer becomes the last sibling; with a null parent it is in no child list and is a
    // root.
    if (parent_) parent_->children_.push_back(this);
    const bool now = self.activeInHierarchy();
    if (was != now) self.OnHierarchyActiveChanged(now);
}

// Unlinks without reporting a change of activity. FlushDestroyed uses it on objects whose
// OnDisable has already run.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Each part of the path is looked up among direct children only: Panel/Title takes the first child
// named Panel, then its first child named Title. Inactive children are found as well.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // current is still this only when the path was empty, which counts as not found.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

// Depth first: a child's whole subtree is searched before its next sibling, so a deep match under
// the first child wins over a direct second child.
Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->gameObject().name() == name) return c;
        if (Transform* t = c->FindDeep(name)) return t;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.push_back(this);
}

void Transform::SetAsFirstSibling() {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.insert(s.begin(), this);
}

// A transform counts as a child of itself, and the walk goes up to the root; SetParent needs the
// whole chain to rule out a cycle.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// ---- ObjectStore ----

std::vector<std::shared_ptr<GameObject>>& ObjectStore::objects() { return State().objects; }

void ObjectStore::Add(std::shared_ptr<GameObject> object) { State().objects.push_back(std::move(object)); }

void ObjectStore::BeginBuild() { ++State().buildDepth; }

void ObjectStore::EndBuild() {
    StoreState& s = State();
    // Builds nest: at depth 2 the first call only lowers it to 1 and returns, and the second goes
    // on to the queue.
    if (s.buildDepth > 0 && --s.buildDepth > 0) return;
    // The queue is taken out first because an Awake may run a build of its own, which would add to
    // the list being walked.
    auto queue = std::move(s.awakeQueue);
    s.awakeQueue.clear();
    for (auto& weak : queue) {
        auto component = weak.lock();
        if (!component) continue;
        // The cast needs no check, as ComponentAdded queues nothing but behaviours.
        auto* b = static_cast<Behaviour*>(component.get());
        GameObject& o = b->gameObject();
        // A behaviour on an inactive object leaves the queue without Awake;
        // OnHierarchyActiveChanged wakes it when the object becomes active.
        if (!o.isDestroyed() && o.activeInHierarchy()) Activate(*b);
    }
}

void ObjectStore::ComponentAdded(GameObject& object, Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    if (State().buildDepth > 0)
        State().awakeQueue.push_back(b->weak_from_this());
    else if (object.activeInHierarchy())
        Activate(*b);
}

// Awake runs once in a behaviour's life, even if it is disabled, while OnEnable needs it enabled
// on an active object. Both flags are set before their calls, so that a nested Activate from
// inside a callback does not repeat them.
void ObjectStore::Activate(Behaviour& b) {
    if (!b.awoken_) {
        b.awoken_ = true;
        b.Awake();
    }
    // Checked after Awake, which may itself have disabled the behaviour, deactivated its object or
    // asked for its destruction.
    if (b.enabled_ && !b.enabledCalled_ && b.gameObject().activeInHierarchy() && !b.gameObject().isDestroyed()) {
        b.enabledCalled_ = true;
        b.OnEnable();
    }
}

void ObjectStore::Deactivate(Behaviour& b) {
    b.StopAllCoroutines();
    // OnDisable answers an earlier OnEnable, so a behaviour that was never enabled gets none; its
    // coroutines are stopped either way.
    if (b.enabledCalled_) {
        b.enabledCalled_ = false;
        b.OnDisable();
    }
}

void ObjectStore::RequestDestroy(GameObject& object) {
    if (object.destroyRequested_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is marked at once, so lookups and messages skip it before the flush. A
    // child destroyed after its parent finds the mark and is not queued again.
    for (GameObject* o : subtree) o->destroyRequested_ = true;
    State().pendingDestroy.push_back(&object);
}

void ObjectStore::RequestDestroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    State().pendingComponentDestroy.push_back(component.weak_from_this());
}

// Single components go first, then whole objects. Each loop moves its queue into a local batch and
// repeats until the queue stays empty, because the callbacks may request more destruction while
// the batch is being walked.
void ObjectStore::FlushDestroyed() {
    StoreState& s = State();
    while (!s.pendingComponentDestroy.empty()) {
        auto doomed = std::move(s.pendingComponentDestroy);
        s.pendingComponentDestroy.clear();
        for (auto& weak : doomed) {
            // This reference keeps the component alive through its callbacks and its removal from
            // the owner's list.
            auto component = weak.lock();
            if (!component) continue;
            GameObject& owner = component->gameObject();
            if (auto* b = dynamic_cast<Behaviour*>(component.get())) {
                b->StopAllCoroutines();
                if (b->enabledCalled_) {
                    b->enabledCalled_ = false;
                    b->OnDisable();
                }
                if (b->awoken_) b->OnDestroy();
            }
            auto& list = owner.components_;
            const auto kept = std::remove(list.begin(), list.end(), component);
            // Counted down only if the component was really in the list, which keeps
            // behaviourCount_ in step with Attach.
            if (kept != list.end() && component->asBehaviour()) --owner.behaviourCount_;
            list.erase(kept, list.end());
        }
    }
    while (!s.pendingDestroy.empty()) {
        auto roots = std::move(s.pendingDestroy);
        s.pendingDestroy.clear();
        std::vector<GameObject*> doomed;
        // The subtrees are collected now and not at the request, so children added in between go
        // too.
        for (GameObject* root : roots) CollectSubtree(*root, doomed);
        for (GameObject* o : doomed) {
            for (size_t i = 0; i < o->components_.size(); ++i) {
                auto* b = dynamic_cast<Behaviour*>(o->components_[i].get());
                if (!b) continue;
                b->StopAllCoroutines();
                if (b->enabledCalled_) {
                    b->enabledCalled_ = false;
                    b->OnDisable();
                }
                if (b->awoken_) b->OnDestroy();
            }
        }
        // This batch's callbacks have all run by now, so they could still reach each other's
        // objects. A root must leave its parent's child list before it is freed, or a surviving
        // parent would keep a dangling pointer.
        for (GameObject* root : roots) root->transform().DetachFromParent();
        // A set makes the removal a single pass over the store instead of a search through the
        // doomed list for each object.
        std::unordered_set<GameObject*> gone(doomed.begin(), doomed.end());
        auto& all = s.objects;
        all.erase(std::remove_if(all.begin(), all.end(), [&](const auto& o) { return gone.count(o.get()) != 0; }),
                  all.end());
    }
}

void ObjectStore::DestroyAllNow() {
    StoreState& s = State();
    // Requests are made for roots alone, since each one covers its subtree; persistent objects are
    // included here. Requesting does not change the list, so it can be walked meanwhile.
    for (auto& o : s.objects)
        if (!o->transform().parent()) RequestDestroy(*o);
    FlushDestroyed();
    // Drops whatever the callbacks created during the flush, then resets the queues and the build
    // depth; the scene id is kept.
    s.objects.clear();
    s.awakeQueue.clear();
    s.pendingComponentDestroy.clear();
    s.buildDepth = 0;
}

// Only asks for the destruction, which happens at the next FlushDestroyed. A persistent root keeps
// everything below it.
void ObjectStore::DestroySceneObjects() {
    for (auto& o : State().objects)
        if (!o->transform().parent() && !o->persistent_) RequestDestroy(*o);
}

int ObjectStore::currentSceneId() { return State().currentSceneId; }
void ObjectStore::SetCurrentSceneId(int id) { State().currentSceneId = id; }

}  // namespace engine
