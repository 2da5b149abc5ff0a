/*
 * Collects the labels of a frame in one shared list. BeginFrame must run before each frame's
 * passes, or labels would pile up.
 */
#include "platform/ui/Gui.h"

#include "platform/core/Engine.h"

namespace mh {
namespace {
std::vector<Gui::Label>& drawn() {
    static std::vector<Gui::Label> labels;
    return labels;
}
} // namespace

Color Gui::color = colors::white;
int Gui::labelFontSize = 0;

void Gui::label(const UiRect& rect, const std::string& text) {
    if (Engine::guiPass() != 1) return;
    // Colour and font size are stored as they are now, so later changes affect only later labels.
    drawn().push_back({rect, text, color, labelFontSize});
}

const std::vector<Gui::Label>& Gui::labels() {
    return drawn();
}

void Gui::beginFrame() {
    drawn().clear();
}

void Gui::reset() {
    color = colors::white;
    labelFontSize = 0;
    drawn().clear();
}

} // namespace mh
