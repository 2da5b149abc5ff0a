#pragma once

#include <string>
#include <utility>

namespace mh {

/// One GET, shared between the client that runs it and whoever asked for it. Read it after
/// isDone(): a request that failed carries an error text and no usable body.
class HttpRequest {
public:
    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    bool hasError() const { return !error_.empty(); }
    /// Why the transfer failed ("HTTP 404", a time-out, an oversized body, ...); empty if it
    /// worked.
    const std::string& error() const { return error_; }
    /// The response body; for a non-2xx answer whatever the server sent with it.
    const std::string& text() const { return text_; }
    /// The HTTP status of the last response, or 0 if none arrived.
    long status() const { return status_; }

private:
    friend class Http;
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}
    void finish(long status, std::string text, std::string error) {
        status_ = status;
        text_ = std::move(text);
        error_ = std::move(error);
        done_ = true;
    }

    std::string url_;
    std::string text_;
    std::string error_;
    long status_ = 0;
    bool done_ = false;
};

} // namespace mh
