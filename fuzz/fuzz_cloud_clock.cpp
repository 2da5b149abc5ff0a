// A web time service's answer comes from outside: reading it and its date-time must fail
// cleanly on anything.
#include "platform/core/Log.h"
#include "platform/store/DateTimeFormat.h"
#include "rewards/CloudClockResult.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    mh::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto answer = mh::CloudClockResult::fromJson(
        std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!answer) return 0;
    bool outOfRange = false;
    (void)mh::parseWithPattern(answer->dateTimeText(), mh::kDefaultTimeFormat, &outOfRange);
    return 0;
}
