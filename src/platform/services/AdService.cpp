/*
 * Keeps a non-owning pointer to the ad service in use and falls back to one shared null service
 * while none is set.
 */
#include "platform/services/AdService.h"

#include "platform/services/NullAdService.h"

namespace mh {
namespace {
AdService*& currentService() {
    static AdService* service = nullptr;
    return service;
}
} // namespace

AdService& AdService::current() {
    static NullAdService none;
    AdService* s = currentService();
    return s ? *s : none;
}

void AdService::setCurrent(AdService* service) {
    currentService() = service;
}

} // namespace mh
