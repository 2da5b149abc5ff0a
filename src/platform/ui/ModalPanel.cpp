/*
 * Turns a taken back press into a click on backButton, if set.
 */
#include "platform/ui/ModalPanel.h"

namespace mh {

void ModalPanel::takePresses() {
    if (!takeBack()) return;
    if (Button* b = backButton.get()) b->click();
}

} // namespace mh
