#pragma once

namespace mh {

class GameObject;

/// Hands each frame's key and pad presses out (see PressLayer): to the layers that are up,
/// topmost first as UiTree draws them, down to the first modal one; then to the gamepad's focus
/// (UiFocus) among the buttons of that modal layer, or of the whole screen when none is up. A
/// modal layer then takes every press left, so behaviours that read keys in their own update (the
/// pause key, the camera key) hear only what no layer on top of them took.
class PressRouter {
public:
    /// Once a frame: Input runs it at the first read of a press, the pointer's canvas at its
    /// turn, whichever comes first.
    static void route();
    /// Whether `object` lies within the topmost modal layer of this frame (everything does while
    /// none is up): the focus moves only there.
    static bool inScope(const GameObject& object);
};

} // namespace mh
