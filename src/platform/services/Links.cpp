/*
 * Hands web addresses to an external browser. open() checks an address with isWebAddress and
 * passes it to the opener held by currentOpener(), which is openWithSystemBrowser until setOpener
 * replaces it. The check sits in open() alone, so callers should come in that way.
 */
#include "platform/services/Links.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <cstring>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace mh {
namespace {

Links::Opener& currentOpener() {
    static Links::Opener opener = &Links::openWithSystemBrowser;
    return opener;
}

// Spawned browsers are not waited for; let the system reap them.
void ignoreChildExits() {
    // Changes SIGCHLD for the whole process, once: exit statuses are discarded, so code elsewhere
    // that waits for a child gets ECHILD.
    static bool done = [] {
        struct sigaction sa {};
        sa.sa_handler = SIG_DFL;
        sa.sa_flags = SA_NOCLDWAIT;
        sigaction(SIGCHLD, &sa, nullptr);
        return true;
    }();
    (void)done;
}

} // namespace

LinkSettings& Links::settings() {
    static LinkSettings s;
    return s;
}

bool Links::isWebAddress(const std::string& url) {
    auto startsWith = [&](const char* prefix) { return url.rfind(prefix, 0) == 0; };
    if (!startsWith("https://") && !startsWith("http://")) return false;
    // Unsigned, so UTF-8 bytes from 0x80 up pass instead of comparing as negative and below a
    // space.
    for (unsigned char ch : url)
        if (ch <= ' ' || ch == 0x7f) return false;
    return true;
}

void Links::open(const std::string& url) {
    if (!isWebAddress(url)) {
        Log::error("Refusing to open \"" + url + "\": only http and https addresses are opened.");
        return;
    }
    currentOpener()(url);
}

void Links::setOpener(Opener opener) {
    // An empty function restores the default, so open() has a target to call.
    currentOpener() = opener ? std::move(opener) : Opener(&Links::openWithSystemBrowser);
}

void Links::openWithSystemBrowser(const std::string& url) {
    ignoreChildExits();
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // Returns its error number instead of setting errno, hence strerror(rc).
    int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0)
        Log::error("Could not open \"" + url + "\" in the browser: xdg-open failed to start (" +
                   std::strerror(rc) + ").");
}

} // namespace mh
