/*
 * Keeps the running shakes in one list per preset name and folds their offsets into one result per
 * frame. awake picks the camera, start hands it to the presets and indexes them by name, and
 * AddShake then takes a pooled processor and files it under its preset's name.
 * UpdateAndGetShakeResult walks the lists and calls Actualize on the processors. A processor whose
 * time is up calls back into RemoveShake during that walk, so the loops there must allow for a
 * list that shrinks under them. Stop, Pause and Continue only change the processors' state and
 * leave the lists alone.
 */
#include "shake/ShakeManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "shake/IPool.h"

#include <algorithm>

namespace mh {
namespace {

// The main camera: the shown camera tagged "MainCamera", else the first shown camera.
Camera* mainCamera() {
    Engine& engine = Engine::current();
    // A tagged object without a Camera is passed over, so the search goes on to the next tagged
    // one before it falls back to any camera.
    for (GameObject* go : engine.findAllWithTag("MainCamera"))
        if (auto* cam = go->getComponent<Camera>()) return cam;
    return engine.findObjectOfType<Camera>();
}

} // namespace

Ref<ShakeManager> ShakeManager::I;

void ShakeManager::awake() {
    I = this;
    // Settled here and not in start, because start copies CameraTarget into the presets.
    if (!CameraTarget) CameraTarget = mainCamera();
    if (!ShakeClock) ShakeClock = gameObject().getComponent<Clock>();
    if (ShakeClock)
        ShakeClock->SetClockTarget(this);
    else
        Log::warning("ShakeManager on \"" + gameObject().name() +
                     "\" has no Clock; its shakes can only be paused directly.");
}

void ShakeManager::start() {
    ShakeInfos.clear();
    std::vector<ShakeInfo*> found;
    gameObject().getComponentsInChildren<ShakeInfo>(found, false);
    for (ShakeInfo* info : found) {
        // Position-based shakes measure their distance from this camera. A preset whose Cam is
        // empty counts as out of reach and only runs its time out.
        info->Cam = CameraTarget;
        if (!info->gameObject().name().empty()) ShakeInfos.emplace_back(info);
    }
    ShakeInfoDict.clear();
    for (auto& info : ShakeInfos) {
        const std::string& name = info->gameObject().name();
        // emplace keeps the entry already there, so the first preset of a name wins. The second
        // stays in ShakeInfos but cannot be started by name.
        if (!ShakeInfoDict.emplace(name, info).second)
            Log::warning("CameraShake, two shake infos are named \"" + name +
                         "\"; the second is ignored.");
    }
    // Each preset's list made now, with room for a few shakes at once, and taken up when its
    // first shake starts: the first bump of a drive then allocates nothing.
    constexpr std::size_t kShakesAtOnce = 8;
    unstartedLists_.clear();
    // Names that already have a list in ShakeProcessors are skipped, so a name is never in both
    // containers and its running shakes are kept.
    for (const auto& [name, info] : ShakeInfoDict)
        if (!listOf(name)) {
            unstartedLists_.emplace_back(name, ProcessorList{});
            unstartedLists_.back().second.reserve(kShakesAtOnce);
        }
    // One free slot for each list that may still move over, so that those moves do not make the
    // outer vector grow.
    ShakeProcessors.reserve(ShakeProcessors.size() + unstartedLists_.size());
}

// A linear search. The pointer it returns is good only until ShakeProcessors grows, so use it at
// once and do not store it.
ShakeManager::ProcessorList* ShakeManager::listOf(const std::string& shakeInfoName) {
    for (auto& [name, list] : ShakeProcessors)
        if (name == shakeInfoName) return &list;
    return nullptr;
}

ShakeProcessor* ShakeManager::AddShake(const std::string& shakeInfoName) {
    auto it = ShakeInfoDict.find(shakeInfoName);
    if (it == ShakeInfoDict.end() || !it->second) {
        Log::error("CameraShake, sake info with this name does not exists: " + shakeInfoName);
        return nullptr;
    }
    // The flag lives in the preset, which its shakes share. An earlier call with a position leaves
    // it true, so it must be cleared here.
    it->second->IsPositionBased = false;
    return startShake(*it->second, shakeInfoName);
}

ShakeProcessor* ShakeManager::AddShake(const glm::vec3& position,
                                       const std::string& shakeInfoName) {
    auto it = ShakeInfoDict.find(shakeInfoName);
    if (it == ShakeInfoDict.end() || !it->second) {
        Log::error("CameraShake, sake info with this name does not exists: " + shakeInfoName);
        return nullptr;
    }
    // Source and flag are written to the shared preset before the shake starts. Shakes of this
    // preset that are already running read them too, from their next Actualize on.
    it->second->SourcePosition = position;
    it->second->IsPositionBased = true;
    return startShake(*it->second, shakeInfoName);
}

ShakeProcessor* ShakeManager::startShake(ShakeInfo& info, const std::string& shakeInfoName) {
    IPool* pool = IPool::I.get();
    if (!pool) {
        Log::error("CameraShake, the scene has no object pool to take a shake from.");
        return nullptr;
    }
    GameObject* go = pool->GetInstance("Shake");
    if (!go) return nullptr;
    auto* processor = go->getComponent<ShakeProcessor>();
    if (!processor) {
        Log::error("CameraShake, the pooled \"Shake\" object has no ShakeProcessor.");
        pool->ReturnInstance(go);
        return nullptr;
    }
    // Info comes first because Init reads the duration from it. Init in turn wipes what the pooled
    // object kept from its last shake before the object becomes active.
    processor->Info = &info;
    processor->Init();
    go->setActive(true);
    if (ProcessorList* list = listOf(shakeInfoName)) {
        list->emplace_back(processor);
        return processor;
    }
    auto unstarted = std::find_if(unstartedLists_.begin(), unstartedLists_.end(),
                                  [&](const auto& named) { return named.first == shakeInfoName; });
    if (unstarted != unstartedLists_.end()) {
        // Moving the pair hands over its reserved buffer, so the processor added below needs no
        // allocation. The emptied entry is then erased, which makes listOf find the name from now
        // on.
        ShakeProcessors.push_back(std::move(*unstarted));
        unstartedLists_.erase(unstarted);
        ShakeProcessors.back().second.emplace_back(processor);
    } else {
        // Reached for a name that start made no list for.
        ShakeProcessors.emplace_back(shakeInfoName, ProcessorList{processor});
    }
    return processor;
}

// Call it once per frame, since each call uses up shake time. The reference points at the member,
// which the next call overwrites.
const ShakeResult& ShakeManager::UpdateAndGetShakeResult() {
    // Without this reset the offsets would add up from frame to frame. When no shake draws, the
    // caller gets a zero offset with DoProcessShake false.
    ShakeResult = {};
    // By index, each list back to front: a shake that ends removes itself from its list.
    for (std::size_t l = 0; l < ShakeProcessors.size(); ++l) {
        // With three shakes i runs 2, 1, 0. If the one at 2 ends and erases itself, those at 1 and
        // 0 keep their places and none is skipped. An empty list is not entered.
        for (std::size_t i = ShakeProcessors[l].second.size(); i-- > 0;) {
            ProcessorList& list = ShakeProcessors[l].second;
            // The list is fetched anew and i checked again in each round, because Actualize can
            // change the lists.
            if (i >= list.size()) continue;
            ShakeProcessor* processor = list[i].get();
            // Such a shake has to be erased here: RemoveShake finds the list through Info's name
            // and returns early without it.
            if (!processor || !processor->Info) {
                // Its object or its preset went away: drop the shake, return what is left.
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                if (processor)
                    if (IPool* pool = IPool::I.get())
                        pool->ReturnInstance(&processor->gameObject());
                continue;
            }
            if (processor->Actualize()) {
                // Positions add up: x offsets of 0.2 and -0.05 give 0.15. Rotation is replaced
                // instead, and as each list runs from newest to oldest, the oldest shake that drew
                // in the last such list sets it.
                ShakeResult.ShakeLocalPos += processor->ShakeLocalPos;
                ShakeResult.ShakeLocalRot = processor->ShakeLocalRot; // the last one wins
                ShakeResult.DoProcessShake = true;
            }
        }
    }
    return ShakeResult;
}

// Needs Info still set, as the preset's object name leads to the list. The list itself stays when
// it becomes empty, ready for the next shake of that name. A processor that is not listed changes
// nothing.
void ShakeManager::RemoveShake(ShakeProcessor* shakeProcessor) {
    if (!shakeProcessor || !shakeProcessor->Info) return;
    ProcessorList* list = listOf(shakeProcessor->Info->gameObject().name());
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [&](const Ref<ShakeProcessor>& ref) {
        return ref.get() == shakeProcessor;
    });
    if (it != list->end()) list->erase(it);
}

// Skips entries whose processor is gone; the per-frame update removes those. f must not add or
// remove shakes, since the loops hold iterators into the lists.
template <class F> void ShakeManager::forEachRunning(F&& f) {
    for (auto& [name, list] : ShakeProcessors)
        for (auto& ref : list)
            if (ShakeProcessor* p = ref.get()) f(*p);
}

// The shakes are not removed here. Their remaining time is cut short, and they leave through the
// per-frame update, so a paused one stays until it is continued.
void ShakeManager::Stop() {
    forEachRunning([](ShakeProcessor& p) { p.Stop(); });
}

void ShakeManager::Stop(const std::string& shakeInfoName) {
    if (ProcessorList* list = listOf(shakeInfoName))
        for (auto& ref : *list)
            if (ref) ref->Stop();
}

void ShakeManager::Pause() {
    forEachRunning([](ShakeProcessor& p) { p.Pause(); });
}

void ShakeManager::Continue() {
    forEachRunning([](ShakeProcessor& p) { p.Continue(); });
}

void ShakeManager::Pause(const std::string& shakeInfoName) {
    if (ProcessorList* list = listOf(shakeInfoName))
        for (auto& ref : *list)
            if (ref) ref->Pause();
}

void ShakeManager::Continue(const std::string& shakeInfoName) {
    if (ProcessorList* list = listOf(shakeInfoName))
        for (auto& ref : *list)
            if (ref) ref->Continue();
}

void ShakeManager::SetPaused(bool flag) {
    if (flag)
        Pause();
    else
        Continue();
}

void ShakeManager::SetPaused(const std::string& shakeInfoName, bool flag) {
    if (flag)
        Pause(shakeInfoName);
    else
        Continue(shakeInfoName);
}

// The casts choose the overloads without arguments, since Stop, Pause and Continue also exist with
// a preset name.
const HandlerTable& ShakeManager::handlers() const {
    // Buttons and scene events start presets by name and stop or pause them all.
    static const HandlerTable table{
        {"AddShake", &ShakeManager::addShakeByName},
        {"Stop", static_cast<void (ShakeManager::*)()>(&ShakeManager::Stop)},
        {"Pause", static_cast<void (ShakeManager::*)()>(&ShakeManager::Pause)},
        {"Continue", static_cast<void (ShakeManager::*)()>(&ShakeManager::Continue)},
    };
    return table;
}

} // namespace mh
