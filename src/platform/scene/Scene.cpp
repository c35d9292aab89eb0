/*
 * Keeps the objects and components of one scene and runs their lifecycle, from creation through
 * the per-frame calls to removal. A new component enters the working lists at once and is
 * activated on the spot, or when the outermost batch ends if one is open. A pass walks the list
 * for its hook and starts a component just before its first call if runStarts has not done so.
 * Destroying only marks and queues, so hooks can do it in the middle of a pass; flushDestroys
 * later runs the closing hooks and frees the memory. Copying a template runs inside a batch, so
 * that its hooks see finished fields.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"

namespace pf {

Scene::Scene(std::string name) : name_(std::move(name)) {}

// Teardown goes in whole rounds over the components: each one enabled so far hears onDisable
// before the first onDestroy runs, so an onDestroy hook can still reach other components. The
// objects, which own the components, are freed before the systems.
Scene::~Scene() {
    // Set first, so that a hook that switches a component on or off during teardown does not
    // activate or deactivate it through onEnabledChanged.
    unloading_ = true;
    for (Component* c : components_)
        if (c) deactivate(*c);
    for (Component* c : components_)
        if (c && c->createdCalled_) callHook(*c, [&] { c->onDestroy(); });
    for (Component* c : components_)
        if (c)
            for (SceneSystem* s : systemOrder_) s->componentRemoved(*c);
    for (Component* c : components_)
        if (c) routines_.forget(c);
    components_.clear();
    for (auto& list : hooked_) list.clear();
    objects_.clear();
    systemOrder_.clear();
    systems_.clear();
}

Object* Scene::createObject(const std::string& name, Object* parent) {
    objects_.push_back(std::make_unique<Object>(*this, name));
    Object* o = objects_.back().get();
    // Counts up for the life of the scene and is not reused after a destroy, so a later object has
    // a higher index.
    o->creationIndex_ = nextObjectIndex_++;
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
        // The child takes over the parent's current state directly, without a notification; it has
        // no components yet that would need one.
        o->active_ = parent->active_;
    }
    return o;
}

// With a slash, the part before the first one must name an active root and the rest is looked up
// below it: "a/b/c" seeks "b/c" under each active root "a" until one has an active match. Without
// a slash, objects at any depth are compared in creation order.
Object* Scene::find(const std::string& nameOrPath) const {
    if (nameOrPath.find('/') != std::string::npos) {
        const auto slash = nameOrPath.find('/');
        const std::string head = nameOrPath.substr(0, slash);
        for (auto& o : objects_)
            if (!o->parent_ && o->name == head && o->active())
                if (Object* f = o->findChild(nameOrPath.substr(slash + 1)))
                    if (f->active()) return f;
        return nullptr;
    }
    for (auto& o : objects_)
        if (o->name == nameOrPath && o->active() && !o->destroyPending_) return o.get();
    return nullptr;
}

// Also returns inactive objects and those waiting to be freed, which find by plain name skips.
Object* Scene::findAny(const std::string& name) const {
    for (auto& o : objects_)
        if (o->name == name) return o.get();
    return nullptr;
}

Object* Scene::findWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o->tag == tag && o->active() && !o->destroyPending_) return o.get();
    return nullptr;
}

std::vector<Object*> Scene::findAllWithTag(const std::string& tag) const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (o->tag == tag && o->active() && !o->destroyPending_) out.push_back(o.get());
    return out;
}

Object* Scene::findById(const std::string& id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

// The old id leaves the index first, so a renamed object is not found under both. An empty id
// takes the object out of the index, and an id given to two objects finds the one that got it
// last.
void Scene::setId(Object& o, const std::string& id) {
    if (!o.id_.empty()) byId_.erase(o.id_);
    o.id_ = id;
    if (!id.empty()) byId_[id] = &o;
}

std::vector<Object*> Scene::roots() const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (!o->parent_) out.push_back(o.get());
    return out;
}

// --- Activation ---------------------------------------------------------------------------------

bool Scene::live(const Component& c) const {
    return c.enabled_ && c.object_->active_;
}

// Does nothing while the object is inactive, so created() waits for the first time it is active. A
// disabled component on an active object gets created() but not onEnable.
void Scene::activate(Component& c) {
    if (!c.object_->active_) return;
    if (!c.createdCalled_) {
        // Set before the hook runs: a hook that toggles the object or component comes back into
        // activate and must not get a second created().
        c.createdCalled_ = true;
        callHook(c, [&] { c.created(); });
    }
    // The state is read again because created() may have disabled the component or deactivated its
    // object.
    if (c.enabled_ && c.object_->active_ && !c.enabledNotified_) {
        c.enabledNotified_ = true;
        callHook(c, [&] { c.onEnable(); });
    }
}

void Scene::deactivate(Component& c) {
    // onDisable answers an earlier onEnable; a component that was not told it is enabled is not
    // told the opposite either.
    if (!c.enabledNotified_) return;
    c.enabledNotified_ = false;
    callHook(c, [&] { c.onDisable(); });
}

// The lists are filled even during a batch, and only the activation is put off. The hook bits
// decide which pass lists the component joins, so one without frame hooks costs the passes
// nothing.
void Scene::onComponentAdded(Component& c) {
    components_.push_back(&c);
    unstarted_.push_back(&c);
    if (c.hooks_ & kHookScreenResized) laidOut_.push_back(&c);
    for (size_t i = 0; i < hooked_.size(); ++i)
        if (c.hooks_ & kPassHooks[i]) hooked_[i].push_back(&c);
    if (batchDepth_ > 0) {
        batchPending_.push_back(&c);
        return;
    }
    activate(c);
}

// Systems hear of the change at once, even inside a batch; the components' hooks wait.
void Scene::onActiveChanged(Object& o) {
    for (SceneSystem* s : systemOrder_) s->objectActiveChanged(o);
    if (batchDepth_ > 0) return;  // endBatch activates what is active by then
    // Index, not iterator: a hook may add components to this object.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (o.active_)
            activate(c);
        else
            deactivate(c);
    }
}

void Scene::onEnabledChanged(Component& c) {
    for (SceneSystem* s : systemOrder_) s->componentEnabledChanged(c);
    if (batchDepth_ > 0 || unloading_) return;
    if (c.enabled_)
        activate(c);
    else
        deactivate(c);
}

void Scene::onParentChanged(Object& o) {
    for (SceneSystem* s : systemOrder_) s->parentChanged(o);
}

void Scene::onTransformChanged(Object& o) {
    moved_.push_back(Ref<Object>(&o));
}

void Scene::takeMovedObjects(std::vector<Object*>& out) {
    out.clear();
    for (const Ref<Object>& r : moved_)
        if (Object* o = r.get()) {
            // Lets the object be noted again at its next move; objects freed since their move give
            // a null handle and are left out.
            o->movedNoted_ = false;
            out.push_back(o);
        }
    moved_.clear();
}

void Scene::beginBatch() {
    ++batchDepth_;
}

// Batches nest, and only the outermost one activates: with a depth of 2 the first call just lowers
// it to 1.
void Scene::endBatch() {
    if (--batchDepth_ > 0) return;
    std::vector<Component*> pending;
    // Swapped out because the hooks below may open a batch of their own, which would add to the
    // member list while it is being walked.
    pending.swap(batchPending_);
    for (Component* c : pending) activate(*c);
}

void Scene::abortBatch(size_t firstObject) {
    --batchDepth_;
    batchPending_.clear();
    for (size_t i = firstObject; i < objects_.size(); ++i) {
        Object& o = *objects_[i];
        // Undoes onComponentAdded by hand. No onDisable or onDestroy is called, since the batch
        // kept these components from getting created() or onEnable.
        for (auto& c : o.components_) {
            for (SceneSystem* s : systemOrder_) s->componentRemoved(*c);
            routines_.forget(c.get());
            std::erase(components_, c.get());
            std::erase(unstarted_, c.get());
            std::erase(laidOut_, c.get());
            for (auto& list : hooked_) std::erase(list, c.get());
        }
        if (!o.id_.empty()) byId_.erase(o.id_);
        if (o.parent_ && o.parent_->host_ == this) {
            auto& sib = o.parent_->children_;
            // The parent may be older than the batch and stay, so it must not keep a pointer to
            // the freed child.
            sib.erase(std::remove(sib.begin(), sib.end(), &o), sib.end());
        }
    }
    // The minimum makes sure the list can only shrink; growing it would add null objects.
    objects_.resize(std::min(firstObject, objects_.size()));
}

// --- Passes -------------------------------------------------------------------------------------

void Scene::startNow(Component& c) {
    // Set before start() runs, so that a pass or forEachLive reached from within it does not start
    // the component again.
    c.startCalled_ = true;
    // Its start lays it out for the screen of this moment.
    c.laidOutWidth_ = screenWidth_;
    c.laidOutHeight_ = screenHeight_;
    callHook(c, [&] { c.start(); });
}

// Compares with the size of the component's own last layout, not with the last resize. Laid out at
// 800x600 and inactive while the screen goes to 1024x768, it gets one call when next visited; if
// the screen is back at 800x600 by then, it gets none.
void Scene::layOutAgainIfResized(Component& c) {
    if (!(c.hooks_ & kHookScreenResized) || !c.startCalled_) return;
    if (c.laidOutWidth_ == screenWidth_ && c.laidOutHeight_ == screenHeight_) return;
    c.laidOutWidth_ = screenWidth_;
    c.laidOutHeight_ = screenHeight_;
    callHook(c, [&] { c.screenResized(); });
}

// The result is read after the hook, because start() or screenResized() may have switched the
// component off, and the caller must then skip it.
bool Scene::ensureStarted(Component& c) {
    if (!c.startCalled_)
        startNow(c);
    else
        layOutAgainIfResized(c);  // one that was inactive through a resize
    return live(c);
}

// Only records the size; components hear of it in runScreenResized or when a pass next visits
// them.
void Scene::setScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

void Scene::runScreenResized() {
    // Components added by a call wait for the next pass (or lay themselves out at start).
    const size_t n = laidOut_.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = laidOut_[i]; c && live(*c)) layOutAgainIfResized(*c);
}

void Scene::runStarts() {
    // Grows while it runs: a component added by a start call starts in the same pass.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        if (c && !c->startCalled_ && live(*c)) startNow(*c);
    }
    // Components that are not live stay in the list and are tried again in later passes.
    std::erase_if(unstarted_, [](Component* c) { return !c || c->startCalled_; });
}

template <uint32_t Bit>
std::vector<Component*>& Scene::hookedBy() {
    static_assert(Bit == kHookUpdate || Bit == kHookPhysicsStep || Bit == kHookAfterUpdate ||
                  Bit == kHookGui);
    for (size_t i = 0; i < hooked_.size(); ++i)
        if (kPassHooks[i] == Bit) return hooked_[i];
    // Not reached: the assertion admits just the four bits that kPassHooks holds, so the loop
    // finds a slot.
    return hooked_[0];
}

template <uint32_t Bit, class F>
void Scene::runPass(F&& call) {
    // Components added during the pass wait for the next pass.
    std::vector<Component*>& list = hookedBy<Bit>();
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Checked before ensureStarted, so that an inactive or disabled component is not started
        // by a pass.
        if (!c || !live(*c)) continue;
        if (!ensureStarted(*c)) continue;
        callHook(*c, [&] { call(*c); });
    }
}

void Scene::runPhysicsStep() {
    runPass<kHookPhysicsStep>([](Component& c) { c.physicsStep(); });
}
void Scene::runUpdate() {
    runPass<kHookUpdate>([](Component& c) { c.update(); });
}
void Scene::runAfterUpdate() {
    runPass<kHookAfterUpdate>([](Component& c) { c.afterUpdate(); });
}
namespace {
// One pointer for all scenes, which is why drawingGui can be static.
const Component* g_drawingGui = nullptr;
}

void Scene::runDrawGui() {
    runPass<kHookGui>([](Component& c) {
        g_drawingGui = &c;
        c.drawGui();
    });
    g_drawingGui = nullptr;
}

const Component* Scene::drawingGui() {
    return g_drawingGui;
}

Scene& Object::scene() const {
    // The cast is unchecked; it relies on the host being a Scene, as it is for objects made by
    // createObject.
    return static_cast<Scene&>(*host_);
}

Scene& Component::scene() const {
    return object_->scene();
}

void Scene::forEachLive(Object& o, const std::function<void(Component&)>& fn) {
    // The size is read on each turn, so components that fn adds to this object are visited too.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (live(c) && ensureStarted(c)) callHook(c, [&] { fn(c); });
    }
}

// --- Destruction --------------------------------------------------------------------------------

void Scene::destroy(Object* o) {
    if (!o || o->destroyPending_) return;
    markDestroyed(*o);
    destroyedObjects_.push_back(o);
}

void Scene::markDestroyed(Object& o) {
    o.destroyPending_ = true;
    for (auto& c : o.components_) c->destroyPending_ = true;
    for (Object* child : o.children_) markDestroyed(*child);
}

void Scene::destroy(Component* c) {
    // A component whose object is already being destroyed carries the mark too, so it is not
    // queued twice.
    if (!c || c->destroyPending_) return;
    c->destroyPending_ = true;
    destroyedComponents_.push_back(c);
}

void Scene::removeComponent(Component& c) {
    deactivate(c);
    if (c.createdCalled_) callHook(c, [&] { c.onDestroy(); });
    for (SceneSystem* s : systemOrder_) s->componentRemoved(c);
    routines_.forget(&c);
    // Nulled rather than erased: the other entries keep their places, so a loop walking a list by
    // index neither skips nor repeats one. The nulls are dropped later, those of unstarted_ by
    // runStarts.
    std::replace(components_.begin(), components_.end(), &c, static_cast<Component*>(nullptr));
    std::replace(unstarted_.begin(), unstarted_.end(), &c, static_cast<Component*>(nullptr));
    std::replace(laidOut_.begin(), laidOut_.end(), &c, static_cast<Component*>(nullptr));
    for (size_t i = 0; i < hooked_.size(); ++i)
        if (c.hooks_ & kPassHooks[i])
            std::replace(hooked_[i].begin(), hooked_[i].end(), &c,
                         static_cast<Component*>(nullptr));
}

// Closes down the tree, children before their parent's own components, but frees no memory itself.
void Scene::freeObject(Object& o) {
    for (Object* child : o.children_) freeObject(*child);
    for (auto& c : o.components_) removeComponent(*c);
    if (!o.id_.empty()) byId_.erase(o.id_);
}

void Scene::flushDestroys() {
    // onDestroy hooks may destroy more; keep going until nothing is left.
    while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
        std::vector<Component*> comps;
        // Swapped out so that a destroy call made by a hook goes into the member list and not into
        // the one being walked.
        comps.swap(destroyedComponents_);
        for (Component* c : comps) {
            if (c->object_->destroyPending_) continue;  // goes with its object below
            removeComponent(*c);
            auto& list = c->object_->components_;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        std::vector<Object*> objs;
        objs.swap(destroyedObjects_);
        for (Object* o : objs) {
            freeObject(*o);
            // Unlinking keeps the parent from pointing to a freed child, and keeps a parent later
            // in the same list from closing this child down a second time.
            if (o->parent_) {
                auto& sib = o->parent_->children_;
                sib.erase(std::remove(sib.begin(), sib.end(), o), sib.end());
                o->parent_ = nullptr;
            }
        }
        std::erase_if(objects_,
                      [](const std::unique_ptr<Object>& p) { return p->destroyPending_; });
    }
    // Moved objects that went: the list is taken only where a physics world follows them.
    std::erase_if(moved_, [](const Ref<Object>& r) { return !r; });
    std::erase(components_, nullptr);
    std::erase(laidOut_, nullptr);
    for (auto& list : hooked_) std::erase(list, nullptr);
}

// --- Copies -------------------------------------------------------------------------------------

namespace {
// Writes references as pointers and reads them back through the original-to-copy map, so that
// references inside the copied tree point into the copy and the others stay as they were.
class CloneResolver : public RefResolver {
  public:
    std::unordered_map<const Object*, Object*> map;
    Object* findObject(const std::string& id) override {
        // Drops one character and reads the rest as hex, so for a reference written as "#@1f0" the
        // id has to arrive here as "@1f0".
        const Object* o = reinterpret_cast<const Object*>(std::stoull(id.substr(1), nullptr, 16));
        auto it = map.find(o);
        // An address that is not in the map belongs to an object outside the copied tree, and the
        // copy refers to that same object.
        return it != map.end() ? it->second : const_cast<Object*>(o);
    }
    std::string refTo(const Object* o) const override {
        // A 64-bit address takes at most 16 hex digits, so with the two-character prefix and the
        // ending zero 19 bytes are used.
        char buf[32];
        std::snprintf(buf, sizeof buf, "#@%llx",
                      static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(o)));
        return buf;
    }
};
}  // namespace

Object* Scene::instantiate(const Object& original, const Vec3& position, const Quat& rotation,
                           Object* parent) {
    // Keeps created() and onEnable back until the fields are filled in at the end; inside an outer
    // batch they wait for that one.
    beginBatch();
    CloneResolver resolver;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::function<Object*(const Object&, Object*)> copy = [&](const Object& src, Object* under) {
        Object* o = createObject(src.name, under);
        o->tag = src.tag;
        o->layer = src.layer;
        o->setLocalPosition(src.localPosition);
        o->setLocalRotation(src.localRotation);
        o->setLocalScale(src.localScale);
        o->activeOwn_ = src.activeOwn_;
        // Worked out from the copy's new parent, not taken from the original: an active template
        // copied under an inactive parent starts out inactive.
        o->active_ = src.activeOwn_ && (!under || under->active_);
        resolver.map[&src] = o;
        for (auto& c : src.components_) {
            if (!c->type_) {
                Log::info("instantiate: " + src.path() +
                          ": a component of an unregistered class is not copied");
                continue;
            }
            Component* copyC = o->addComponent(*c->type_);
            // Written directly, which sends no change notification; endBatch reads the flag when
            // it activates the copy.
            copyC->enabled_ = c->enabled_;
            pairs.push_back({c.get(), copyC});
        }
        for (Object* child : src.children_) copy(*child, o);
        return o;
    };
    Object* root = copy(original, parent);
    root->setPosition(position);
    root->setRotation(rotation);
    // Fields are copied only after the whole tree exists, since a reference may point to an object
    // that is copied later than the component holding it.
    for (auto& [from, to] : pairs)
        for (auto& f : from->type_->fields) f.read(*to, f.write(*from, resolver), resolver);
    endBatch();
    return root;
}

}  // namespace pf
