#pragma once

#include "platform/store/DateTimeFormat.h"

#include <string>

namespace mh {

/// One web time source: a world-time service answering a plain GET with a JSON object.
struct CloudClock {
    std::string name;
    std::string url;
    /// How the service writes its date-time.
    std::string timeFormat{kDefaultTimeFormat};
};

} // namespace mh
