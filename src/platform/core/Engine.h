#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/FunctionRef.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mh {

/// Runs frames over the loaded scene and the surviving objects. One engine per process is
/// current at a time; the game's behaviours reach it through Engine::current().
class Engine {
public:
    explicit Engine(const SceneRegistry& registry);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* tryCurrent();

    // --- The frame -------------------------------------------------------------------------
    /// One frame: start, fixed steps, update, delayed calls and timed steps, late update, two
    /// GUI passes, render, then destruction and a requested scene load.
    void frame(float unscaledDelta);
    void setRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }
    /// Called after the fixed-step hooks of behaviours (the physics step registers here).
    [[nodiscard]] Connection addFixedStepHook(std::function<void()> hook) {
        return fixedHooks_.connect(std::move(hook));
    }
    /// -1 outside the GUI passes, 0 during the layout pass, 1 during the repaint pass.
    static int guiPass();

    // --- Scenes ----------------------------------------------------------------------------
    /// Replaces the loaded scene once the current handler has returned: at the end of the frame,
    /// or, for a handler called between frames, at applyPendingChanges().
    void loadScene(const std::string& name);
    /// Between frames: carries out what handlers asked for, as the end of a frame does
    /// (destruction, then a requested scene load).
    void applyPendingChanges();
    /// Replaces the loaded scene now; false (and an error logged) for an unknown name. Inside a
    /// frame or a hook it logs an error and loads when the frame ends instead.
    bool loadSceneNow(const std::string& name);
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    const std::string& activeSceneName() const { return activeScene_->name(); }
    const SceneRegistry& registry() const { return registry_; }
    bool loadPending() const { return pendingLoad_.has_value(); }
    /// Raised with the name of the scene about to be loaded, before the old one goes.
    Event<const std::string&> sceneChanging;
    /// Raised once the new scene has been built and woken.
    Event<const std::string&> sceneLoaded;

    // --- Objects ---------------------------------------------------------------------------
    /// A new root object of the loaded scene.
    GameObject& createObject(std::string name);
    /// A copy of `original` and its subtree, placed at the given world pose.
    GameObject& instantiate(const GameObject& original, const glm::vec3& position,
                            const glm::quat& rotation, GameObject* parent = nullptr);
    /// A copy keeping the original's local pose, under `parent` (or at the scene root).
    GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
    /// Destroys after `delay` seconds of game time; 0: at the end of this frame.
    void destroy(GameObject& object, float delay = 0.0f);
    /// Destroys at once. Inside a frame or a hook it logs an error and destroys at the end of
    /// the frame instead, as a hook further up may still be using the object.
    void destroyImmediate(GameObject& object);
    /// Moves the object's root to the surviving scene, so scene changes keep it.
    void markSurvivesSceneChange(GameObject& object);

    /// The first shown object of that name, or nullptr.
    GameObject* find(std::string_view name) const;
    /// The first object of that name, shown or not.
    GameObject* findIncludingHidden(std::string_view name) const;
    /// The first shown object with that tag, or nullptr.
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    /// Walks every object (loaded scene, then surviving ones) depth first.
    void forEachObject(FunctionRef<void(GameObject&)> visit, bool includeHidden = true) const;

    template <class T> std::vector<T*> findObjectsOfType(bool includeHidden = false) const {
        std::vector<T*> out;
        forEachObject(
            [list = &out](GameObject& go) {
                for (auto& c : go.components())
                    if (auto* t = dynamic_cast<T*>(c.get())) list->push_back(t);
            },
            includeHidden);
        return out;
    }
    template <class T> T* findObjectOfType(bool includeHidden = false) const {
        T* found = nullptr;
        forEachObject(
            [first = &found](GameObject& go) {
                if (!*first) *first = go.getComponent<T>();
            },
            includeHidden);
        return found;
    }

    // --- Delayed calls and timed steps ----------------------------------------------------
    void invoke(Behaviour& target, const std::string& name, float delay);
    void cancelInvoke(Behaviour& target, const std::string* name);
    bool isInvoking(const Behaviour& target, const std::string& name) const;
    void startCoroutine(Behaviour& owner, Task task);
    void stopCoroutines(Behaviour& owner);
    std::size_t runningCoroutines() const;

    // --- Platform events ------------------------------------------------------------------
    /// Calls onTriggerEnter(other) on the live behaviours of `self`.
    void dispatchTriggerEnter(GameObject& self, GameObject& other);
    /// The application went to (true) or came back from (false) the background.
    void setApplicationPaused(bool paused);
    /// Raised with the flag before the behaviours hear of it (the store commits here).
    Event<bool> applicationPaused;
    /// The player asked to leave the game: the run ends after this frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- Hook bookkeeping used by GameObject and Behaviour --------------------------------
    void markStructureChanged();
    /// Changes whenever an object or a component is added, removed, shown or hidden (never the
    /// same for two engines), so a list gathered from the shown tree stays good while it holds.
    std::uint64_t structureVersion() const { return structureVersion_; }
    void wake(GameObject& object);
    void sleep(GameObject& object);
    void behaviourEnabledChanged(Behaviour& behaviour);

    /// Something a lower folder keeps per engine (the physics world); the engine only owns it,
    /// so it goes with the engine that made it.
    class Attachment {
    public:
        virtual ~Attachment() = default;
    };
    std::unique_ptr<Attachment>& physicsWorldSlot() { return physicsWorld_; }

private:
    bool quitRequested_ = false;
    struct DelayedCall {
        Ref<Behaviour> target;
        std::string name;
        double due;
        long sequence;
    };
    struct Coroutine {
        Ref<Behaviour> owner;
        std::unique_ptr<Task> task;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };

    const std::vector<Ref<Behaviour>>& walkList();
    GameObject* walkForTag(std::string_view tag) const;
    bool inHook() const { return inFrame_ || hookDepth_ > 0; }
    template <class F> void walk(F&& hook);
    void wakeBehaviour(Behaviour& b);
    void destroyNow(GameObject& object);
    void destroyScene(Scene& scene);
    void runDelayedCalls();
    void runCoroutines();
    void flushDestroys();

    const SceneRegistry& registry_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::optional<std::string> pendingLoad_;
    std::function<void()> renderHook_;
    Event<> fixedHooks_;
    bool inFrame_ = false;
    double fixedAccumulator_ = 0;

    std::vector<Ref<Behaviour>> walkList_;
    bool walkListDirty_ = true;
    std::uint64_t structureVersion_ = 0;
    /// Hooks and engine steps running now (awake, onDisable, trigger handlers, ...).
    int hookDepth_ = 0;
    /// Walks over walkList_ running now; the list is not rebuilt under them.
    int walkDepth_ = 0;

    std::vector<DelayedCall> delayedCalls_;
    /// The calls due this frame, taken out of delayedCalls_ before they run.
    std::vector<DelayedCall> dueCalls_;
    long invokeSequence_ = 0;
    std::vector<Coroutine> coroutines_;
    std::vector<Ref<GameObject>> destroyQueue_;
    /// The queue being carried out; it swaps with destroyQueue_, so both keep their room.
    std::vector<Ref<GameObject>> destroying_;
    bool flushing_ = false;
    std::vector<DelayedDestroy> delayedDestroys_;
    // Snapshots of subtrees that hooks may change while they run, stacked so that nested calls
    // share one buffer and a steady frame allocates nothing.
    std::vector<Ref<GameObject>> wakeStack_;
    std::vector<GameObject*> treeStack_;
    /// findWithTag's answers, each good while the structure version it was found at holds.
    struct TagLookup {
        std::string tag;
        GameObject* found;
        std::uint64_t version;
    };
    mutable std::vector<TagLookup> tagLookups_;
    /// After the hooks it connects to, so it leaves them before they go.
    std::unique_ptr<Attachment> physicsWorld_;
};

} // namespace mh
