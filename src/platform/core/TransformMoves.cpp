#include "platform/core/TransformMoves.h"

#include "platform/core/GameObject.h"

namespace mh {

namespace {

// Far more than a frame's worth of moving things; a paused world that stops reading is not
// allowed to grow the list without end.
constexpr std::size_t kLimit = 4096;

struct Log {
    int listeners = 0;
    bool complete = true;
    std::vector<HandleId> moved;
};

Log& log() {
    static Log l;
    return l;
}

} // namespace

void TransformMoves::startListening() {
    Log& l = log();
    ++l.listeners;
    l.moved.clear();
    l.complete = true;
}

void TransformMoves::stopListening() {
    Log& l = log();
    if (l.listeners > 0) --l.listeners;
    if (l.listeners == 0) l.moved.clear();
}

void TransformMoves::note(const GameObject& object) {
    Log& l = log();
    if (l.listeners == 0 || !l.complete) return;
    if (l.moved.size() >= kLimit) {
        l.complete = false;
        l.moved.clear();
        return;
    }
    l.moved.push_back(object.handle());
}

bool TransformMoves::take(std::vector<HandleId>& out) {
    Log& l = log();
    out.clear();
    out.swap(l.moved);
    const bool complete = l.complete && l.listeners == 1;
    l.complete = true;
    return complete;
}

} // namespace mh
