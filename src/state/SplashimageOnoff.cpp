/*
 * Two methods swap the images, and each schedules the other 1.5 s later, so the first call from
 * start keeps the cycle going without an update method.
 */
#include "state/SplashimageOnoff.h"

#include "platform/core/Log.h"

namespace mh {
namespace {

// A missing image is logged at every swap, but the other one still switches and the cycle goes on.
void show(const Ref<GameObject>& image, bool shown, const char* field) {
    if (image)
        image->setActive(shown);
    else
        Log::error(std::string("SplashimageOnoff: the scene sets no ") + field + ".");
}

} // namespace

void SplashimageOnoff::start() {
    CalltoImageOn();
}

void SplashimageOnoff::CalltoImageOn() {
    show(Spalsh1, true, "Spalsh1");
    show(spalash2, false, "spalash2");
    invoke("CalltoImageOff", 1.5f);
}

void SplashimageOnoff::CalltoImageOff() {
    show(Spalsh1, false, "Spalsh1");
    show(spalash2, true, "spalash2");
    invoke("CalltoImageOn", 1.5f);
}

const HandlerTable& SplashimageOnoff::handlers() const {
    static const HandlerTable table{{"CalltoImageOn", &SplashimageOnoff::CalltoImageOn},
                                    {"CalltoImageOff", &SplashimageOnoff::CalltoImageOff}};
    return table;
}

} // namespace mh
