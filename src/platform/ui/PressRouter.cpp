#include "platform/ui/PressRouter.h"

#include "platform/core/Engine.h"
#include "platform/core/ShownComponents.h"
#include "platform/input/Input.h"
#include "platform/input/PressLayer.h"
#include "platform/ui/UiFocus.h"
#include "platform/ui/UiTree.h"

#include <vector>

namespace mh {
namespace {

struct UpLayer {
    Ref<PressLayer> layer; // an answer above may destroy it
    GameObject* face;
    bool modal;
    std::size_t drawnAt;
};

/// The topmost modal layer of this frame, if one is up.
struct Scope {
    bool modal = false;
    Ref<GameObject> face;
};

Scope& scope() {
    static Scope s;
    return s;
}

void handOut();

// With the program: a press read before the canvas's turn in a frame is handed out all the same.
[[maybe_unused]] const bool kInstalled = (Input::setPressRouter(&handOut), true);

GameObject* upFace(PressLayer& layer) {
    if (!layer.isActiveAndEnabled()) return nullptr;
    GameObject* face = layer.pressFace();
    return face && face->activeInHierarchy() ? face : nullptr;
}

/// The layers that are up, topmost first, into `out` (kept, so a frame allocates nothing).
void gatherUp(Engine& engine, std::vector<UpLayer>& out) {
    out.clear();
    static ShownComponents<PressLayer> shown;
    const std::vector<PressLayer*>& layers = shown.of(engine);
    if (layers.empty()) return;
    const std::vector<UiElement>& drawn = UiTree::elements();
    for (PressLayer* layer : layers) {
        GameObject* face = upFace(*layer);
        if (!face) continue;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i].object == face) {
                out.push_back({Ref<PressLayer>(layer), face, layer->modal(), i});
                break;
            }
    }
    // Insertion sort, latest drawn first: a handful of layers, and no buffer.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j].drawnAt > out[j - 1].drawnAt; --j)
            std::swap(out[j], out[j - 1]);
}

void handOut() {
    scope() = {};
    Engine* engine = Engine::tryCurrent();
    if (!engine) return;
    static std::vector<UpLayer> up;
    gatherUp(*engine, up);
    for (const UpLayer& u : up) {
        // An answer above may have put this one away (a prompt closing its screen's panel).
        PressLayer* layer = u.layer.get();
        if (!layer || upFace(*layer) != u.face) continue;
        layer->takePresses();
        if (u.modal) {
            // As it was up when the press came, even if its answer just closed it.
            scope() = {true, Ref<GameObject>(u.face)};
            break;
        }
    }
    UiFocus::process();
    if (scope().modal) Input::takeAllKeyDowns();
}

} // namespace

void PressRouter::route() {
    Input::routePresses();
}

bool PressRouter::inScope(const GameObject& object) {
    if (!scope().modal) return true;
    const GameObject* face = scope().face.get();
    for (const GameObject* go = &object; go; go = go->parent())
        if (go == face) return true;
    return false;
}

} // namespace mh
