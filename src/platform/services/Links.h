#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mh {

/// Addresses of the two outbound store links; settings, overridable on the command line.
struct LinkSettings {
    std::string rateUrl = "https://mudhaul.example.org/store/mudhaul";
    std::string moreGamesUrl = "https://mudhaul.example.org/store/developer";
};

/// Opens web addresses in the user's browser, fire and forget.
class Links {
public:
    using Opener = std::function<void(const std::string& url)>;

    static LinkSettings& settings();
    /// Opens an http(s) address; anything else is refused with an error line.
    static void open(const std::string& url);
    /// Replaces how addresses are opened (tests and scripted runs record them instead).
    static void setOpener(Opener opener);
    /// The default opener: xdg-open started with an argument vector, never through a shell.
    static void openWithSystemBrowser(const std::string& url);
    static bool isWebAddress(const std::string& url);
};

} // namespace mh
