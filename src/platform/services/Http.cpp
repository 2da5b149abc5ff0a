#include "platform/services/Http.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <curl/curl.h>
#include <mutex>
#include <thread>
#include <vector>

namespace mh {
namespace {

constexpr long kMaxRedirects = 5;
// Longest the transfer thread sleeps with nothing to do; a hand-over or a socket wakes it sooner.
constexpr int kWorkerIdleMs = 1000;
constexpr long kCaCacheSeconds = 24 * 60 * 60;

bool curlReady() {
    // Once per process, and never cleaned up: a client may live until static destruction.
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        ready = code == CURLE_OK;
        if (!ready)
            Log::error(std::string("HTTP is unavailable: the transfer library did not start (") +
                       curl_easy_strerror(code) + ")");
    });
    return ready;
}

bool isWebAddress(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return head.starts_with("http://") || head.starts_with("https://");
}

struct EasyCleanup {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

struct MultiCleanup {
    void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

std::string bodyLimitError(std::size_t limit) {
    return "Response body is larger than the limit of " + std::to_string(limit) + " bytes";
}

Http*& currentClient() {
    static Http* client = nullptr;
    return client;
}

} // namespace

// Transfers run on a thread of their own: name resolution, the TLS handshake and the loading
// of the certificate store take far longer than a frame, and no frame may wait on the network.
// The main thread hands transfers over in get() and takes finished ones back in poll(); the
// requests themselves are only ever touched on the main thread.
struct Http::Impl {
    struct Transfer {
        std::shared_ptr<HttpRequest> request;
        std::unique_ptr<CURL, EasyCleanup> easy;
        std::string body;
        std::size_t maxBody = 0;
        bool overLimit = false;
        CURLcode result = CURLE_OK;
        char errorText[CURL_ERROR_SIZE] = {};
    };
    using TransferList = std::vector<std::unique_ptr<Transfer>>;

    HttpSettings settings;
    std::unique_ptr<CURLM, MultiCleanup> multi; // made by the first request
    bool startTried = false;
    std::thread worker;
    std::mutex mutex;
    // Guarded by `mutex`.
    TransferList handedOver;
    TransferList finished;
    bool stopping = false;
    // The worker's own.
    TransferList running;
    // The main thread's: finished transfers being handed out by poll().
    TransferList taken;

    ~Impl() {
        if (worker.joinable()) {
            {
                std::lock_guard lock(mutex);
                stopping = true;
            }
            curl_multi_wakeup(multi.get());
            worker.join();
        }
        for (TransferList* list : {&handedOver, &running, &finished})
            for (auto& transfer : *list) {
                curl_multi_remove_handle(multi.get(), transfer->easy.get());
                transfer->request->finish(0, {}, "Cancelled: the HTTP client was shut down");
            }
    }

    void handOver(std::unique_ptr<Transfer> transfer) {
        {
            std::lock_guard lock(mutex);
            handedOver.push_back(std::move(transfer));
        }
        if (!worker.joinable()) worker = std::thread([this] { run(); });
        curl_multi_wakeup(multi.get());
    }

    /// The worker: adds what was handed over, advances every transfer, passes the finished back,
    /// and sleeps until a socket is ready, a transfer is handed over or a time-out is due.
    void run() {
        TransferList fresh;
        for (;;) {
            {
                std::lock_guard lock(mutex);
                if (stopping) return;
                fresh.swap(handedOver);
            }
            for (auto& transfer : fresh) {
                if (curl_multi_add_handle(multi.get(), transfer->easy.get()) != CURLM_OK) {
                    transfer->result = CURLE_FAILED_INIT;
                    std::snprintf(transfer->errorText, sizeof transfer->errorText,
                                  "Could not start the transfer");
                    std::lock_guard lock(mutex);
                    finished.push_back(std::move(transfer));
                    continue;
                }
                running.push_back(std::move(transfer));
            }
            fresh.clear();
            int active = 0;
            const CURLMcode code = curl_multi_perform(multi.get(), &active);
            if (code != CURLM_OK) {
                // Nothing can advance; report it once through every transfer it holds up.
                for (auto& transfer : running) {
                    transfer->result = CURLE_FAILED_INIT;
                    std::snprintf(transfer->errorText, sizeof transfer->errorText,
                                  "HTTP transfers could not advance: %s",
                                  curl_multi_strerror(code));
                    curl_multi_remove_handle(multi.get(), transfer->easy.get());
                }
                std::lock_guard lock(mutex);
                for (auto& transfer : running)
                    finished.push_back(std::move(transfer));
                running.clear();
            }
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                CURL* easy = message->easy_handle;
                auto found = std::find_if(running.begin(), running.end(),
                                          [easy](const auto& t) { return t->easy.get() == easy; });
                if (found == running.end()) continue;
                curl_multi_remove_handle(multi.get(), easy);
                (*found)->result = message->data.result;
                std::lock_guard lock(mutex);
                finished.push_back(std::move(*found));
                running.erase(found);
            }
            curl_multi_poll(multi.get(), nullptr, 0, kWorkerIdleMs, nullptr);
        }
    }

    // The server may not say how long the body is, so the limit is enforced here, not only
    // through the declared length.
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* transfer = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        if (bytes > transfer->maxBody - transfer->body.size()) {
            transfer->overLimit = true;
            return 0; // a short count aborts the transfer
        }
        transfer->body.append(data, bytes);
        return bytes;
    }

    CURLcode configure(Transfer& transfer, const std::string& url) {
        CURL* easy = transfer.easy.get();
        CURLcode code = CURLE_OK;
        auto set = [&](CURLoption option, auto value) {
            if (code == CURLE_OK) code = curl_easy_setopt(easy, option, value);
        };
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_HTTPGET, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!settings.caFile.empty()) set(CURLOPT_CAINFO, settings.caFile.c_str());
        // One load of the certificate store serves every transfer of the run.
        set(CURLOPT_CA_CACHE_TIMEOUT, kCaCacheSeconds);
        set(CURLOPT_CONNECTTIMEOUT, settings.connectTimeoutSeconds);
        set(CURLOPT_TIMEOUT, settings.totalTimeoutSeconds);
        set(CURLOPT_MAXFILESIZE_LARGE,
            static_cast<curl_off_t>(std::min<std::size_t>(settings.maxBodyBytes, INT64_MAX)));
        set(CURLOPT_NOSIGNAL, 1L); // time-outs must not raise signals in a game process
        set(CURLOPT_USERAGENT, "Mudhaul/" MUDHAUL_VERSION);
        set(CURLOPT_WRITEFUNCTION, &Impl::onBody);
        set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
        set(CURLOPT_ERRORBUFFER, transfer.errorText);
        return code;
    }

    void complete(Transfer& transfer) {
        const CURLcode result = transfer.result;
        long status = 0;
        curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (transfer.overLimit || result == CURLE_FILESIZE_EXCEEDED) {
            transfer.request->finish(status, {}, bodyLimitError(transfer.maxBody));
        } else if (result != CURLE_OK) {
            std::string why =
                transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
            transfer.request->finish(status, {}, std::move(why));
        } else if (status < 200 || status > 299) {
            transfer.request->finish(status, std::move(transfer.body),
                                     "HTTP " + std::to_string(status));
        } else {
            transfer.request->finish(status, std::move(transfer.body), {});
        }
    }
};

Http::Http(HttpSettings settings) : impl_(std::make_unique<Impl>()) {
    const HttpSettings defaults;
    if (settings.connectTimeoutSeconds < 1) {
        Log::warning("HTTP connect time-out must be at least 1 s; using " +
                     std::to_string(defaults.connectTimeoutSeconds) + " s");
        settings.connectTimeoutSeconds = defaults.connectTimeoutSeconds;
    }
    if (settings.totalTimeoutSeconds < 1) {
        Log::warning("HTTP transfer time-out must be at least 1 s; using " +
                     std::to_string(defaults.totalTimeoutSeconds) + " s");
        settings.totalTimeoutSeconds = defaults.totalTimeoutSeconds;
    }
    impl_->settings = settings;
}

Http::~Http() {
    if (currentClient() == this) currentClient() = nullptr;
}

std::shared_ptr<HttpRequest> Http::get(std::string url) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(url));
    if (!isWebAddress(url)) {
        request->finish(0, {}, "Only http and https addresses can be fetched");
        return request;
    }
    // The transfer library and its TLS stack start with the first request, not with the game:
    // a run that never fetches keeps their megabytes out of memory.
    if (!impl_->multi && !impl_->startTried) {
        impl_->startTried = true;
        if (curlReady()) {
            impl_->multi.reset(curl_multi_init());
            if (!impl_->multi) Log::error("HTTP is unavailable: could not create a transfer set");
        }
    }
    if (!impl_->multi) {
        request->finish(0, {}, "HTTP is unavailable");
        return request;
    }
    auto transfer = std::make_unique<Impl::Transfer>();
    transfer->request = request;
    transfer->maxBody = impl_->settings.maxBodyBytes;
    transfer->easy.reset(curl_easy_init());
    if (!transfer->easy) {
        request->finish(0, {}, "Could not create a transfer");
        return request;
    }
    CURLcode code = impl_->configure(*transfer, url);
    if (code != CURLE_OK) {
        request->finish(0, {},
                        std::string("Could not set up the transfer: ") + curl_easy_strerror(code));
        return request;
    }
    impl_->handOver(std::move(transfer));
    return request;
}

void Http::poll() {
    if (!impl_->worker.joinable()) return;
    {
        // Only ever held for a swap of lists, by either side.
        std::lock_guard lock(impl_->mutex);
        if (impl_->finished.empty()) return;
        impl_->finished.swap(impl_->taken);
    }
    for (auto& transfer : impl_->taken)
        impl_->complete(*transfer);
    impl_->taken.clear();
}

Http& Http::current() {
    static Http fallback;
    Http* client = currentClient();
    return client ? *client : fallback;
}

void Http::setCurrent(Http* http) {
    currentClient() = http;
}

} // namespace mh
