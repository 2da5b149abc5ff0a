// Stored claim times and web answers are outside text: the parsers must reject garbage cleanly
// and whatever they accept must survive a round trip.
#include "platform/core/Log.h"
#include "platform/store/DateTimeFormat.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mh::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto t = mh::parseRoundTrip(text)) {
        auto again = mh::parseRoundTrip(mh::formatRoundTrip(*t));
        if (!again || !(*again == *t)) std::abort();
    }
    auto split = text.find('\n');
    if (split != std::string_view::npos)
        (void)mh::parseWithPattern(text.substr(split + 1), text.substr(0, split));
    (void)mh::parseWithPattern(text, mh::kDefaultTimeFormat);
    return 0;
}
