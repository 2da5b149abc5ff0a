// Script lines come from files people write by hand: the tokenizer must never misbehave.
#include "platform/app/ScriptTokenizer.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)mh::tokenizeScriptLine(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
