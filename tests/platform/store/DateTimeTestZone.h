#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

namespace mh::test {

// POSIX zone rules, so the cases need no zone database on the machine.
inline constexpr const char* kUtc = "UTC0";
inline constexpr const char* kPlusTwo = "<+02>-2";
inline constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
inline constexpr const char* kIndia = "IST-5:30";
inline constexpr const char* kUsEast = "EST5EDT,M3.2.0,M11.1.0";
inline constexpr const char* kNewfoundland = "NST3:30NDT,M3.2.0,M11.1.0";

/// Sets the process time zone for one case and puts the previous one back.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) saved_ = old, hadZone_ = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedZone() {
        if (hadZone_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    std::string saved_;
    bool hadZone_ = false;
};

} // namespace mh::test
