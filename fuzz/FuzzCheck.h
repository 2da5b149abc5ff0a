#pragma once

#include <cstdio>
#include <cstdlib>

namespace mh::fuzz {

[[noreturn]] inline void checkFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, condition);
    std::abort();
}

} // namespace mh::fuzz

/// A promise of the code under test, kept in every build type (unlike assert). libFuzzer takes
/// the abort for a crash and keeps the input; the corpus replay fails its test.
#define MH_FUZZ_CHECK(condition)                                                                   \
    ((condition) ? void(0) : ::mh::fuzz::checkFailed(#condition, __FILE__, __LINE__))
