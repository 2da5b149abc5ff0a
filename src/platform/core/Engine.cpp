/*
 * Runs the scene tree: it loads scenes, creates and destroys objects, and calls the hooks of their
 * behaviours frame by frame. frame() walks a cached list of shown behaviours, which is rebuilt
 * after the tree changes but not under a running walk. Flags on each behaviour (awoken, started,
 * onEnable delivered) decide which hooks it is due. Destroys and scene loads asked for during a
 * frame are queued, and applyPendingChanges carries them out at its end, so running hooks keep the
 * objects they use. Code that calls Engine::current() needs a living engine.
 */
#include "platform/core/Engine.h"

#include "platform/core/FrameProfiler.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace mh {
namespace {

// A local static is ready at its first use, whatever order other statics are set up in.
Engine*& currentEngine() {
    static Engine* engine = nullptr;
    return engine;
}

// -1 outside the GUI passes; frame() sets it to 0 and then 1 while onGUI runs.
int& currentGuiPass() {
    static int pass = -1;
    return pass;
}

/// The behaviours of the shown part of the tree: hidden objects get no hooks, so they cost the
/// walks nothing.
void collectBehaviours(GameObject& go, std::vector<Ref<Behaviour>>& out) {
    // Testing the object's own flag is enough: the walk comes down from the roots, so a hidden
    // parent has already cut off its subtree.
    if (!go.activeSelf()) return;
    for (auto& c : go.components())
        if (Behaviour* b = c->asBehaviour()) out.emplace_back(b);
    for (auto& child : go.children())
        collectBehaviours(*child, out);
}

// Visits a parent before its children. The children are read after the visit, so the visitor must
// leave the visited object alive.
void visitTree(GameObject& go, FunctionRef<void(GameObject&)> visit, bool includeHidden) {
    if (!includeHidden && !go.activeSelf()) return;
    visit(go);
    // Children are walked by index: a visitor may add objects.
    for (std::size_t i = 0; i < go.children().size(); ++i)
        visitTree(*go.children()[i], visit, includeHidden);
}

/// Counts how deep the engine is in hooks (or walks) for as long as it lives.
struct Depth {
    // Tied to scope, so an early return out of a wake or a walk still lowers the count.
    explicit Depth(int& depth) : depth_(depth) { ++depth_; }
    ~Depth() { --depth_; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
    int& depth_;
};

// Lists the whole tree, hidden objects included, with parents ahead of their children; onDestroy
// runs in this order.
void markTree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (auto& child : go.children())
        markTree(*child, out);
}

/// Versions are drawn from one sequence, so a list gathered in one engine never matches another.
std::uint64_t nextStructureVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace

Engine::Engine(const SceneRegistry& registry)
    : registry_(registry), activeScene_(std::make_unique<Scene>("")),
      persistentScene_(std::make_unique<Scene>("Persistent")),
      structureVersion_(nextStructureVersion()) {
    dueCalls_.reserve(16); // a handful fall due together; more grow the list once
    activeScene_->live_ = true;
    persistentScene_->live_ = true;
    // The newest engine becomes the current one; the destructor clears the pointer only if it
    // still points at itself.
    currentEngine() = this;
}

Engine::~Engine() {
    // The scenes go first, while the physics world still exists and this engine can still be
    // current, because their onDisable and onDestroy hooks run here.
    destroyScene(*activeScene_);
    destroyScene(*persistentScene_);
    physicsWorld_.reset();
    if (currentEngine() == this) currentEngine() = nullptr;
}

// Needs a living engine, as the pointer is dereferenced unchecked; tryCurrent() returns null
// instead.
Engine& Engine::current() {
    return *currentEngine();
}
Engine* Engine::tryCurrent() {
    return currentEngine();
}
int Engine::guiPass() {
    return currentGuiPass();
}

// --- The frame --------------------------------------------------------------------------

void Engine::markStructureChanged() {
    // Two caches depend on this: the flag makes walkList() rebuild, and the new version makes
    // findWithTag() search again.
    walkListDirty_ = true;
    structureVersion_ = nextStructureVersion();
}

const std::vector<Ref<Behaviour>>& Engine::walkList() {
    // Never rebuilt under a running walk: what hooks create joins at the next walk.
    if (walkListDirty_ && walkDepth_ == 0) {
        walkList_.clear();
        // Behaviours of the active scene come before those of the persistent one, and a parent's
        // before its children's.
        for (auto* scene : {activeScene_.get(), persistentScene_.get()})
            for (auto& root : scene->roots())
                collectBehaviours(*root, walkList_);
        walkListDirty_ = false;
    }
    return walkList_;
}

template <class F> void Engine::walk(F&& hook) {
    // Hooks may create and destroy objects: the list stays as it is until the walk is over, and
    // each handle says whether its behaviour still lives.
    const std::vector<Ref<Behaviour>>& list = walkList();
    Depth hooks(hookDepth_);
    // Raised only after walkList() has been called: with the depth above zero, a stale list would
    // not be rebuilt.
    Depth walking(walkDepth_);
    for (std::size_t i = 0; i < list.size(); ++i) {
        Behaviour* b = list[i].get();
        // Flags are read again for each entry, since an earlier hook in the same walk may have
        // disabled, hidden or destroyed this behaviour.
        if (!b || !b->onEnableDelivered_ || !b->started_ || b->gameObject().markedForDestroy())
            continue;
        hook(*b);
    }
}

void Engine::frame(float unscaledDelta) {
    inFrame_ = true;
    FrameProfiler::Scope logic(FrameProfiler::Section::Logic);
    Time::beginFrame(unscaledDelta);

    {
        // start() runs ahead of the other walks because walk() passes over behaviours that have
        // not started. One created by a start() here is not in the list yet and waits for the next
        // frame.
        const std::vector<Ref<Behaviour>>& list = walkList();
        Depth hooks(hookDepth_);
        Depth walking(walkDepth_);
        for (std::size_t i = 0; i < list.size(); ++i) {
            Behaviour* b = list[i].get();
            if (!b || !b->onEnableDelivered_ || b->started_ || b->gameObject().markedForDestroy())
                continue;
            b->started_ = true;
            b->start();
        }
    }

    // Turns uneven frames into equal steps. If a step were 0.02 s, a frame of 0.05 s would run two
    // steps and carry 0.01 s into the next frame.
    fixedAccumulator_ += Time::deltaTime();
    // The small tolerance keeps rounding error from putting off a step that is due.
    for (int steps = 0; fixedAccumulator_ + 1e-6 >= Time::kFixedDeltaTime; ++steps) {
        // Reached only when yet another step is due after the limit: the backlog is dropped, so
        // game physics falls behind instead of making the following frames slower still.
        if (steps == Time::kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;
            break;
        }
        fixedAccumulator_ -= Time::kFixedDeltaTime;
        FrameProfiler::Scope physics(FrameProfiler::Section::Physics);
        // The flag covers both the fixedUpdate walk and the engine's own fixed hooks, and is
        // lowered before the per-frame hooks run.
        Time::setInFixedStep(true);
        walk([](Behaviour& b) { b.fixedUpdate(); });
        fixedHooks_.invoke();
        Time::setInFixedStep(false);
    }
    // How far time has run into the next step: 0.01 s left of a 0.02 s step gives 0.5.
    Time::setFixedStepFraction(float(fixedAccumulator_ / Time::kFixedDeltaTime));

    // Delayed calls and timed steps run between update and lateUpdate, so lateUpdate sees what
    // they changed. A call with no delay made in update() therefore still runs in this frame.
    walk([](Behaviour& b) { b.update(); });
    runDelayedCalls();
    runCoroutines();
    walk([](Behaviour& b) { b.lateUpdate(); });

    for (int pass = 0; pass < 2; ++pass) {
        FrameProfiler::Scope ui(FrameProfiler::Section::Ui);
        currentGuiPass() = pass;
        walk([](Behaviour& b) { b.onGUI(); });
    }
    currentGuiPass() = -1;

    if (renderHook_) {
        FrameProfiler::Scope render(FrameProfiler::Section::Render);
        renderHook_();
    }

    // Must be cleared first: applyPendingChanges() returns at once while a frame is running.
    inFrame_ = false;
    applyPendingChanges();
}

void Engine::applyPendingChanges() {
    if (inFrame_) return;
    // Destroys go before the load, so objects already asked to go are taken out one by one before
    // the scene is torn down.
    flushDestroys();
    if (pendingLoad_) {
        // The request is taken out before loading, so a loadScene() made by a hook during the load
        // is kept as a new request.
        std::string name = std::move(*pendingLoad_);
        pendingLoad_.reset();
        loadSceneNow(name);
    }
}

// --- Scenes -----------------------------------------------------------------------------

void Engine::loadScene(const std::string& name) {
    // Only the latest name is kept; a second request before the load replaces the first.
    pendingLoad_ = name;
}

bool Engine::loadSceneNow(const std::string& name) {
    if (inHook()) {
        // Tearing the scene down under a running hook would free the objects it is using.
        Log::error(
            "Scene \"" + name +
            "\" was asked to load at once from inside a hook; it loads when the frame ends.");
        loadScene(name);
        return false;
    }
    // Looked up before anything is torn down, so an unknown name leaves the running scene as it
    // was.
    const auto* builder = registry_.find(name);
    if (!builder) {
        Log::error("Scene \"" + name + "\" cannot be loaded: the game has no scene of that name.");
        return false;
    }
    // Listeners are told while the old scene is still whole; sceneLoaded follows once the new
    // objects have been woken.
    sceneChanging.invoke(name);
    destroyScene(*activeScene_);
    activeScene_ = std::make_unique<Scene>(name);
    markStructureChanged();
    Depth hooks(hookDepth_);
    (*builder)(*activeScene_);
    // Set only after the builder is done: until then instantiate() wakes nothing in this scene, so
    // awake hooks do not run in a half-built one.
    activeScene_->live_ = true;
    // A snapshot: waking may move objects (a surviving object leaves the scene's roots).
    std::vector<Ref<GameObject>> roots;
    for (auto& root : activeScene_->roots())
        roots.emplace_back(root.get());
    // A handle is empty if an earlier root's hooks got the object freed.
    for (auto& root : roots)
        if (root) wake(*root);
    sceneLoaded.invoke(name);
    return true;
}

void Engine::destroyScene(Scene& scene) {
    // The teardown counts as a hook, so a destroyImmediate() from onDisable or onDestroy is put
    // off and does not free objects under these loops.
    Depth hooks(hookDepth_);
    // Every root is put to sleep before the first onDestroy, so onDisable hooks run while the
    // whole scene still exists.
    for (auto& root : scene.roots())
        sleep(*root);
    // The scratch stack is shared: a nested call, such as destroy() from an onDestroy hook, pushes
    // above this part and shrinks back to its own base. Access is by index because such a push may
    // move the storage.
    const std::size_t base = treeStack_.size();
    for (auto& root : scene.roots())
        markTree(*root, treeStack_);
    const std::size_t end = treeStack_.size();
    for (std::size_t i = base; i < end; ++i)
        for (auto& c : treeStack_[i]->components())
            if (Behaviour* b = c->asBehaviour(); b && b->awoken_) b->onDestroy();
    treeStack_.resize(base);
    // Frees the objects; up to here they were only told.
    scene.roots_.clear();
    markStructureChanged();
}

// --- Objects ----------------------------------------------------------------------------

GameObject& Engine::createObject(std::string name) {
    return activeScene_->createObject(std::move(name));
}

GameObject& Engine::instantiate(const GameObject& original, GameObject* parent) {
    auto copy = original.cloneTree();
    // Taken before the move below: the copy's owner becomes empty, but the object stays where it
    // is.
    GameObject& ref = *copy;
    if (parent) {
        copy->parent_ = parent;
        copy->setSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(copy));
    } else {
        activeScene_->adoptRoot(std::move(copy));
    }
    markStructureChanged();
    // A copy made in a scene still being built, or under a hidden parent, gets no hooks now;
    // wake() reaches it later.
    if (ref.scene() && ref.scene()->live() && ref.activeInHierarchy()) wake(ref);
    return ref;
}

GameObject& Engine::instantiate(const GameObject& original, const glm::vec3& position,
                                const glm::quat& rotation, GameObject* parent) {
    auto copy = original.cloneTree();
    GameObject& ref = *copy;
    if (parent) {
        copy->parent_ = parent;
        copy->setSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(copy));
    } else {
        activeScene_->adoptRoot(std::move(copy));
    }
    // Placed before waking, so awake and onEnable already see the final position and rotation.
    ref.transform().setPositionAndRotation(position, rotation);
    markStructureChanged();
    if (ref.scene() && ref.scene()->live() && ref.activeInHierarchy()) wake(ref);
    return ref;
}

void Engine::destroy(GameObject& object, float delay) {
    if (delay > 0.0f) {
        // Kept by handle and not marked yet, so the object goes on as usual until the delay is
        // over.
        delayedDestroys_.push_back({Ref<GameObject>(object), Time::time() + delay});
        return;
    }
    // Already queued, by itself or as part of a parent's tree, so it needs no second entry.
    if (object.markedForDestroy_) return;
    const std::size_t base = treeStack_.size();
    markTree(object, treeStack_);
    // The whole subtree is marked at once, so the walks skip it for the rest of the frame although
    // the memory is freed later.
    for (std::size_t i = base; i < treeStack_.size(); ++i)
        treeStack_[i]->markedForDestroy_ = true;
    treeStack_.resize(base);
    destroyQueue_.emplace_back(object);
}

void Engine::destroyImmediate(GameObject& object) {
    if (inHook()) {
        // A hook further up may hold this object (the other side of a trigger, the walk's
        // own behaviour); it goes when the frame ends.
        Log::error("\"" + object.name() +
                   "\" was asked to be destroyed at once from inside a hook; it goes when the "
                   "frame ends.");
        destroy(object);
        return;
    }
    destroyNow(object);
}

void Engine::destroyNow(GameObject& object) {
    Depth hooks(hookDepth_);
    // onDisable comes first across the tree, then onDestroy, and last the owner lets go of the
    // object. Behaviours that were never awoken get no onDestroy.
    sleep(object);
    const std::size_t base = treeStack_.size();
    markTree(object, treeStack_);
    const std::size_t end = treeStack_.size();
    for (std::size_t i = base; i < end; ++i)
        for (auto& c : treeStack_[i]->components())
            if (Behaviour* b = c->asBehaviour(); b && b->awoken_) b->onDestroy();
    treeStack_.resize(base);
    if (GameObject* parent = object.parent()) {
        auto& siblings = parent->children_;
        std::erase_if(siblings, [&](auto& c) { return c.get() == &object; });
    } else if (Scene* scene = object.scene()) {
        scene->releaseRoot(object); // the returned owner ends here
    }
    markStructureChanged();
}

void Engine::flushDestroys() {
    // A delayed destroy that has come due joins the ordinary queue, which is emptied below in the
    // same call.
    for (auto& d : delayedDestroys_)
        if (d.object && d.due <= Time::time() + 1e-6) destroy(*d.object);
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) {
        return !d.object || d.object->markedForDestroy();
    });
    if (flushing_) return; // a hook of the flush below asked: its objects wait for the next one
    flushing_ = true;
    // Swapped out so that hooks can add to destroyQueue_ while this batch is worked through.
    destroying_.swap(destroyQueue_);
    for (std::size_t i = 0; i < destroying_.size(); ++i)
        if (GameObject* go = destroying_[i].get()) destroyNow(*go);
    destroying_.clear();
    flushing_ = false;
}

void Engine::markSurvivesSceneChange(GameObject& object) {
    // Only roots can change scene, so asking for a child takes its whole tree along.
    GameObject* root = &object;
    while (root->parent())
        root = root->parent();
    if (root->scene() == persistentScene_.get()) return;
    Scene* from = root->scene();
    // An object in no scene, such as a loose template, stays as it is.
    if (!from) return;
    auto owned = from->releaseRoot(*root);
    if (owned) persistentScene_->adoptRoot(std::move(owned));
}

GameObject* Engine::find(std::string_view name) const {
    // The first match wins, active scene before persistent; the walk goes on to the end, but later
    // matches are ignored.
    GameObject* found = nullptr;
    forEachObject(
        [&](GameObject& go) {
            if (!found && go.name() == name) found = &go;
        },
        false);
    return found;
}

GameObject* Engine::findIncludingHidden(std::string_view name) const {
    // Here the active scene also has precedence, even when its match is hidden.
    if (auto* go = activeScene_->findByName(name)) return go;
    return persistentScene_->findByName(name);
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    // Asked every frame by some (the arrow's target, the minimap's truck): answered from the
    // last walk for that tag while the tree stays as it was.
    for (TagLookup& lookup : tagLookups_)
        if (lookup.tag == tag) {
            // A failed search is kept as well: null is returned without a new walk until the
            // structure version changes.
            if (lookup.version != structureVersion_) {
                lookup.found = walkForTag(tag);
                lookup.version = structureVersion_;
            }
            return lookup.found;
        }
    GameObject* found = walkForTag(tag);
    tagLookups_.push_back({std::string(tag), found, structureVersion_});
    return found;
}

GameObject* Engine::walkForTag(std::string_view tag) const {
    GameObject* found = nullptr;
    forEachObject(
        [&](GameObject& go) {
            if (!found && go.tag() == tag) found = &go;
        },
        false);
    return found;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    forEachObject(
        [&](GameObject& go) {
            if (go.tag() == tag) out.push_back(&go);
        },
        false);
    return out;
}

void Engine::forEachObject(FunctionRef<void(GameObject&)> visit, bool includeHidden) const {
    for (auto* scene : {activeScene_.get(), persistentScene_.get()})
        for (std::size_t i = 0; i < scene->roots().size(); ++i)
            visitTree(*scene->roots()[i], visit, includeHidden);
}

// --- Hooks ------------------------------------------------------------------------------

void Engine::wakeBehaviour(Behaviour& b) {
    if (!b.awoken_) {
        // Set before the call, so awake runs once even if it re-enters. If awake() calls
        // setEnabled(false) and then setEnabled(true), the second call delivers onEnable from
        // inside, and the test below then finds it delivered. A disabled behaviour is awoken too.
        b.awoken_ = true;
        b.awake();
    }
    // Awake may have hidden the object or disabled the behaviour.
    if (b.enabled_ && !b.onEnableDelivered_ && b.gameObject().activeInHierarchy()) {
        // Set before the hook, so isActiveAndEnabled() is already true inside onEnable.
        b.onEnableDelivered_ = true;
        b.onEnable();
    }
}

void Engine::wake(GameObject& object) {
    if (!object.activeInHierarchy() || object.markedForDestroy()) return;
    markStructureChanged(); // the walks leave hidden objects out
    Depth hooks(hookDepth_);
    // By index: awake may add components or children.
    for (std::size_t i = 0; i < object.components().size(); ++i)
        if (Behaviour* b = object.components()[i]->asBehaviour()) {
            wakeBehaviour(*b);
            // One of its own hooks hid the object, so its remaining behaviours and its children
            // stay asleep.
            if (!object.activeInHierarchy()) return;
        }
    // The children are copied as handles once the object's own hooks are done, so those added by
    // awake are included. Children that a sibling's hook frees or moves to another parent are
    // skipped. One already woken gets no second awake or onEnable, as wakeBehaviour() checks both
    // flags.
    const std::size_t base = wakeStack_.size();
    for (auto& child : object.children())
        wakeStack_.emplace_back(child.get());
    const std::size_t end = wakeStack_.size();
    for (std::size_t i = base; i < end; ++i)
        if (GameObject* child = wakeStack_[i].get(); child && child->parent() == &object)
            wake(*child);
    wakeStack_.resize(base);
}

void Engine::sleep(GameObject& object) {
    markStructureChanged();
    Depth hooks(hookDepth_);
    // Goes through hidden children as well; the delivered flag picks out those that are owed an
    // onDisable.
    for (std::size_t i = 0; i < object.components().size(); ++i)
        if (Behaviour* b = object.components()[i]->asBehaviour(); b && b->onEnableDelivered_) {
            b->onEnableDelivered_ = false;
            // Timed steps end with hiding, while delayed calls stay queued and still run.
            stopCoroutines(*b);
            b->onDisable();
        }
    for (std::size_t i = 0; i < object.children().size(); ++i)
        sleep(*object.children()[i]);
}

void Engine::behaviourEnabledChanged(Behaviour& b) {
    GameObject& go = b.gameObject();
    // Nothing to deliver while hidden or in a scene that is not live: wake() reads the enabled
    // setting when the object is shown.
    if (!go.scene() || !go.scene()->live() || !go.activeInHierarchy()) return;
    Depth hooks(hookDepth_);
    if (b.enabled_) {
        wakeBehaviour(b);
    } else if (b.onEnableDelivered_) {
        // Unlike sleep(), this leaves the behaviour's timed steps running.
        b.onEnableDelivered_ = false;
        b.onDisable();
    }
}

void Engine::dispatchTriggerEnter(GameObject& self, GameObject& other) {
    // Each handler may add or remove components, hide either object or ask for it to go: both
    // are looked up again by handle before every call.
    const Ref<GameObject> selfRef(self);
    const Ref<GameObject> otherRef(other);
    Depth hooks(hookDepth_);
    for (std::size_t i = 0; selfRef && otherRef && i < selfRef->components().size(); ++i) {
        Behaviour* b = selfRef->components()[i]->asBehaviour();
        // started_ is not asked for, so a trigger may arrive before start().
        if (b && b->onEnableDelivered_ && !selfRef->markedForDestroy())
            b->onTriggerEnter(*otherRef);
    }
}

void Engine::setApplicationPaused(bool paused) {
    // Listeners hear of it before the behaviours do. Behaviours that have not started are told
    // too, as only onEnable has to have been delivered.
    applicationPaused.invoke(paused);
    const std::vector<Ref<Behaviour>>& list = walkList();
    Depth hooks(hookDepth_);
    Depth walking(walkDepth_);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Behaviour* b = list[i].get(); b && b->onEnableDelivered_) b->onApplicationPause(paused);
}

// --- Delayed calls and timed steps ------------------------------------------------------

void Engine::invoke(Behaviour& target, const std::string& name, float delay) {
    // Checked when the call is made, so a wrong name is reported here and not after the delay.
    if (!target.handlers().has(name)) {
        Log::error(std::string(target.className()) + " has no handler named \"" + name +
                   "\"; the delayed call is skipped.");
        return;
    }
    delayedCalls_.push_back(
        {Ref<Behaviour>(target), name, Time::time() + std::max(0.0f, delay), invokeSequence_++});
}

void Engine::cancelInvoke(Behaviour& target, const std::string* name) {
    // A null name matches every call of the target. The entry is only emptied; runDelayedCalls()
    // removes it later.
    for (auto& call : delayedCalls_)
        if (call.target.get() == &target && (!name || call.name == *name)) call.target.reset();
}

bool Engine::isInvoking(const Behaviour& target, const std::string& name) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& c) {
        return c.target.get() == &target && c.name == name;
    });
}

void Engine::runDelayedCalls() {
    dueCalls_.clear();
    double now = Time::time() + 1e-6;
    // Due calls are moved out first, because a handler may queue new ones and so change
    // delayedCalls_. A call queued by a handler waits for the next frame, even with no delay.
    for (auto& call : delayedCalls_)
        if (call.target && call.due <= now) dueCalls_.push_back(std::move(call));
    std::erase_if(delayedCalls_, [now](const DelayedCall& c) { return !c.target || c.due <= now; });
    // The sequence breaks ties, so the order is total and std::sort needs no buffer.
    std::sort(dueCalls_.begin(), dueCalls_.end(), [](const DelayedCall& a, const DelayedCall& b) {
        // With calls due at 2.0 (sequence 5), 2.0 (sequence 3) and 1.9 (sequence 9), the order is
        // 9, 3, 5.
        return a.due < b.due || (a.due == b.due && a.sequence < b.sequence);
    });
    // Neither the enabled setting nor visibility is tested, only that the target lives and is not
    // marked to go.
    for (std::size_t i = 0; i < dueCalls_.size(); ++i)
        if (Behaviour* b = dueCalls_[i].target.get(); b && !b->gameObject().markedForDestroy())
            b->handlers().call(*b, dueCalls_[i].name);
}

void Engine::startCoroutine(Behaviour& owner, Task task) {
    if (!owner.gameObject().activeInHierarchy()) {
        Log::warning("A timed step of " + std::string(owner.className()) + " on \"" +
                     owner.gameObject().name() + "\" was not started: the object is hidden.");
        return;
    }
    // Held on the heap so the task keeps its address when coroutines_ grows while one of its steps
    // is running.
    auto stored = std::make_unique<Task>(std::move(task));
    // Runs the first part right away; a task whose begin() returns false is not stored.
    if (!stored->begin()) return;
    coroutines_.push_back({Ref<Behaviour>(owner), std::move(stored)});
}

void Engine::stopCoroutines(Behaviour& owner) {
    // Only the owner handle is emptied, so a step may stop its own behaviour's coroutines while
    // runCoroutines() is in its loop.
    for (auto& co : coroutines_)
        if (co.owner.get() == &owner) co.owner.reset();
}

std::size_t Engine::runningCoroutines() const {
    // Stopped entries that still wait to be removed are not counted.
    return static_cast<std::size_t>(std::count_if(
        coroutines_.begin(), coroutines_.end(), [](const Coroutine& c) { return bool(c.owner); }));
}

void Engine::runCoroutines() {
    // By index and only those present now: a step may start others, which wait a frame.
    std::size_t count = coroutines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task* task = coroutines_[i].task.get();
        Behaviour* owner = coroutines_[i].owner.get();
        if (!owner || !task) continue;
        if (owner->gameObject().markedForDestroy()) continue;
        // Indexed afresh after the step, since a coroutine started inside it may have moved the
        // entries. An emptied owner marks the entry for removal below.
        if (!task->advance()) coroutines_[i].owner.reset();
    }
    std::erase_if(coroutines_, [](const Coroutine& c) { return !c.owner; });
}

} // namespace mh
