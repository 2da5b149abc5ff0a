/*
 * Keeps the state of keys, mouse buttons, axes and touches, and serves it to readers frame by
 * frame. Presses, releases and relative motion collect in pending fields, and beginFrame() turns
 * them into the current frame's edges and deltas, so every reader in a frame sees the same ones
 * until a press is taken. Mouse position, held axes and touches skip that queue and change at
 * once. The first read of a key press in a frame runs the press router before it looks, which
 * gives the router first claim. Key axes are computed from the player's bindings, which in turn
 * ask getKey().
 */
#include "platform/input/Input.h"

#include "platform/core/Time.h"
#include "platform/input/InputBindings.h"
#include "platform/input/LastInputDevice.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace mh {
namespace {

// The key axes, from the player's bindings.
constexpr std::array<const char*, 2> kKeyAxes{"Horizontal", "Vertical"};

// The transparent comparators let a string_view be looked up without building a std::string.
struct InputState {
    std::set<std::string, std::less<>> held;
    std::set<std::string, std::less<>> down;
    std::set<std::string, std::less<>> up;
    std::set<std::string, std::less<>> pendingDown;
    std::set<std::string, std::less<>> pendingUp;
    std::map<std::string, float, std::less<>> heldAxes;
    std::map<std::string, float, std::less<>> smoothed;
    std::map<std::string, float, std::less<>> deltas;
    std::map<std::string, float, std::less<>> pendingDeltas;
    glm::vec2 mouse{0.0f};
    int mouseHeld = 0, mouseDown = 0, mouseUp = 0, pendingMouseDown = 0, pendingMouseUp = 0;
    bool cursorLocked = false;
    std::vector<Input::Touch> touches;
    // Starts at -1 so that frame 0 still counts as not yet routed.
    long routedFrame = -1;
};

// Kept outside InputState because reset() replaces that whole struct.
void (*pressRouter)() = nullptr;

InputState& state() {
    static InputState s;
    return s;
}

// Opposite keys held together cancel to 0, and a name that is no key axis also gives 0.
float rawKeyAxis(std::string_view name) {
    const InputBindings& b = InputBindings::current();
    const Binding* negative = nullptr;
    const Binding* positive = nullptr;
    if (name == "Horizontal") {
        negative = &b.steerLeft;
        positive = &b.steerRight;
    } else if (name == "Vertical") {
        negative = &b.brake;
        positive = &b.throttle;
    } else {
        return 0.0f;
    }
    return (positive->held() ? 1.0f : 0.0f) - (negative->held() ? 1.0f : 0.0f);
}

} // namespace

bool Input::getKey(std::string_view name) {
    return state().held.contains(name);
}
bool Input::getKeyDown(std::string_view name) {
    routePresses();
    return state().down.contains(name);
}

// Routes first, so a caller can only get what the router left. The press is erased from this
// frame's downs alone: getKey() and getKeyUp() still report the key.
bool Input::takeKeyDown(std::string_view name) {
    routePresses();
    auto& down = state().down;
    auto it = down.find(name);
    if (it == down.end()) return false;
    down.erase(it);
    return true;
}

void Input::takeAllKeyDowns() {
    state().down.clear();
}

void Input::routePresses() {
    auto& s = state();
    const long frame = Time::frameCount();
    if (s.routedFrame == frame) return;
    s.routedFrame = frame; // first, so that the layers' own reads do not route again
    if (pressRouter) pressRouter();
}

void Input::setPressRouter(void (*route)()) {
    pressRouter = route;
}
bool Input::getKeyUp(std::string_view name) {
    return state().up.contains(name);
}

// A held axis wins over this frame's motion, and both win over the keys. getAxis() uses the same
// order but ends at the smoothed value.
float Input::getAxisRaw(std::string_view name) {
    auto& s = state();
    if (auto it = s.heldAxes.find(name); it != s.heldAxes.end()) return it->second;
    if (auto it = s.deltas.find(name); it != s.deltas.end()) return it->second;
    return rawKeyAxis(name);
}

float Input::getAxis(std::string_view name) {
    auto& s = state();
    if (auto it = s.heldAxes.find(name); it != s.heldAxes.end()) return it->second;
    if (auto it = s.deltas.find(name); it != s.deltas.end()) return it->second;
    if (auto it = s.smoothed.find(name); it != s.smoothed.end()) return it->second;
    return 0.0f;
}

glm::vec2 Input::mousePosition() {
    return state().mouse;
}
bool Input::getMouseButtonDown(int button) {
    return state().mouseDown & (1 << button);
}
bool Input::getMouseButton(int button) {
    return state().mouseHeld & (1 << button);
}
bool Input::getMouseButtonUp(int button) {
    return state().mouseUp & (1 << button);
}
bool Input::cursorLocked() {
    return state().cursorLocked;
}
void Input::setCursorLocked(bool locked) {
    state().cursorLocked = locked;
}

// Must run once per frame, before anything reads input. Released keys leave `held` before the axes
// are worked out, so a let-go steering key starts swinging back in this same frame.
void Input::beginFrame(float unscaledDelta) {
    auto& s = state();
    s.down = std::move(s.pendingDown);
    s.up = std::move(s.pendingUp);
    // A moved-from container has unspecified contents, so it is emptied explicitly.
    s.pendingDown.clear();
    s.pendingUp.clear();
    for (auto& name : s.up)
        s.held.erase(name);
    s.deltas = std::move(s.pendingDeltas);
    s.pendingDeltas.clear();
    s.mouseDown = s.pendingMouseDown;
    s.mouseUp = s.pendingMouseUp;
    // Releases are applied last: a click pressed and released between two frames shows as both
    // down and up, but not as held.
    s.mouseHeld = (s.mouseHeld | s.mouseDown) & ~s.mouseUp;
    s.pendingMouseDown = s.pendingMouseUp = 0;
    for (const char* name : kKeyAxes) {
        float target = rawKeyAxis(name);
        float& v = s.smoothed[name];
        // At sensitivity 3 and a 0.1 s frame the step is 0.3, so a held key goes 0, 0.3, 0.6, 0.9,
        // 1; min and max stop it at the target.
        float step = InputBindings::current().steeringSensitivity * unscaledDelta;
        // Reversing direction snaps through zero, as players expect from a key axis.
        if (target != 0.0f && v * target < 0.0f) v = 0.0f;
        v = v < target ? std::min(target, v + step) : std::max(target, v - step);
    }
}

// A repeat for a key already held adds no new press. The key counts as held at once, while its
// down edge waits for beginFrame().
void Input::pressKey(const std::string& name) {
    auto& s = state();
    if (!s.held.contains(name)) s.pendingDown.insert(name);
    s.held.insert(name);
}

// The key stays in `held` until beginFrame(), so a tap shorter than a frame still yields its down
// and up edges. Releasing a key that is not held does nothing.
void Input::releaseKey(const std::string& name) {
    auto& s = state();
    if (s.held.contains(name)) s.pendingUp.insert(name);
}

// Zero removes the entry instead of storing it, because a stored 0 would go on hiding the motion
// and keys behind it.
void Input::holdAxis(const std::string& name, float value) {
    auto& s = state();
    if (value == 0.0f)
        s.heldAxes.erase(name);
    else
        s.heldAxes[name] = value;
}

// Several motions between two frames add up: 2 and then 3 read as 5 in the next one.
void Input::addAxisDelta(const std::string& name, float delta) {
    state().pendingDeltas[name] += delta;
}
void Input::setMousePosition(glm::vec2 position) {
    state().mouse = position;
}
void Input::pressMouseButton(int button) {
    state().pendingMouseDown |= 1 << button;
}
void Input::releaseMouseButton(int button) {
    state().pendingMouseUp |= 1 << button;
}
const std::vector<Input::Touch>& Input::touches() {
    return state().touches;
}

// A known finger is moved in place and keeps its position in the list; a new one goes to the end.
void Input::setTouch(long long id, glm::vec2 position) {
    auto& list = state().touches;
    for (auto& t : list)
        if (t.id == id) return void(t.position = position);
    list.push_back({id, position});
}

void Input::endTouch(long long id) {
    std::erase_if(state().touches, [id](const Touch& t) { return t.id == id; });
}

void Input::endAllTouches() {
    state().touches.clear();
}

// Pending input is dropped too, while the bindings stay as they are.
void Input::reset() {
    state() = InputState{};
    LastInputDevice::use(InputDevice::Keyboard);
}

} // namespace mh
