#pragma once

#include "platform/services/HttpRequest.h"

#include <cstddef>
#include <memory>
#include <string>

namespace mh {

/// Limits of every transfer. Exceeding one fails the transfer with an error text.
struct HttpSettings {
    long connectTimeoutSeconds = 5;
    long totalTimeoutSeconds = 15;
    std::size_t maxBodyBytes = 64 * 1024;
    /// A file of trusted certificates in place of the system's (for a private service).
    std::string caFile;
};

/// HTTP GET over http and https only, with certificate checks. The transfer library starts with
/// the first request, and transfers run on a thread of the client's own; poll(), which the frame
/// loop calls once per frame, hands out those that finished and never waits on the network.
/// Main thread.
class Http {
public:
    /// Time-outs below one second would mean "none" to the transfer layer; they fall back to
    /// the defaults with a warning.
    explicit Http(HttpSettings settings = {});
    /// Requests still running finish with an error.
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    /// Starts a GET. A request that cannot start (a non-web address, say) is done at once,
    /// with an error.
    std::shared_ptr<HttpRequest> get(std::string url);
    /// One non-blocking step of every transfer, then hands out the finished ones.
    void poll();

    /// The client of this run; a default client until the app sets one.
    static Http& current();
    /// nullptr goes back to the default client. A client that goes away stops being current.
    static void setCurrent(Http* http);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace mh
