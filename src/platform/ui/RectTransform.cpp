#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace mh {

UiRect RectTransform::canvasRect() const {
    GameObject& go = gameObject();
    UiRect parentRect{{0.0f, 0.0f}, Canvas::kReferenceResolution};
    if (GameObject* parent = go.parent())
        if (auto* prt = parent->getComponent<RectTransform>(); prt && !go.getComponent<Canvas>())
            parentRect = prt->canvasRect();
    glm::vec2 span = parentRect.size();
    glm::vec2 aMin = parentRect.min + span * anchorMin;
    glm::vec2 aMax = parentRect.min + span * anchorMax;
    glm::vec2 size = (aMax - aMin) + sizeDelta;
    glm::vec2 anchorRef = aMin + (aMax - aMin) * pivot;
    glm::vec2 offset(go.transform().localPosition().x, go.transform().localPosition().y);
    glm::vec2 pivotPoint = anchorRef + offset;
    glm::vec2 scale(go.transform().localScale().x, go.transform().localScale().y);
    glm::vec2 scaled = size * scale;
    UiRect r;
    r.min = pivotPoint - scaled * pivot;
    r.max = r.min + scaled;
    return r;
}

void RectTransform::stretch() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
}

} // namespace mh
