// SPDX-License-Identifier: MIT
#pragma once

#include "platform/net/network_event.h"

#include <QtGlobal>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;
class QFile;

namespace velmora::platform {

// Plain HTTP GET on Qt's network stack; redirects are followed. Only a conditional request
// sends headers of its own, and only validators short enough to send. Headers over
// kMaxResponseHeaderBytes, or past what Qt itself reads, end a request as a transport error as
// soon as they are in. Replies are
// delivered on the app's event loop. Every request has a timeout of real time, after which it ends
// as a transport error, so nothing waits for a stalled server forever.
class HttpClient {
public:
    static constexpr int kDefaultTimeoutS = 30;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The body as text; one event with phase "ended" (or a transport error).
    RequestId request(const std::string& url, NetworkListener listener,
                      int timeoutS = kDefaultTimeoutS);
    // The same, asking for the body only if it changed since `known`: an unchanged document
    // answers status 304 with no body. The body is read into `reused` (emptied first), whose
    // memory a caller that asks again and again hands back each time: a body that fits it
    // needs no new allocation, and the event's body is that same buffer.
    RequestId request(const std::string& url, NetworkListener listener, int timeoutS,
                      const Validators& known, std::string reused = {});
    // The body into a file: "began" when the response starts, then "ended" or a transport error.
    RequestId download(const std::string& url, const std::filesystem::path& target,
                       NetworkListener listener, int timeoutS = kDefaultTimeoutS);
    // The listener of a cancelled request is never called. Unknown or finished ids are ignored.
    void cancel(RequestId id);

    bool inFlight() const { return !pending_.empty(); }
    // Runs the event loop until no request is in flight. Each request's timeout bounds the wait.
    void waitWhileInFlight();

private:
    struct Pending {
        QNetworkReply* reply = nullptr;
        NetworkListener listener;
        std::unique_ptr<QFile> part; // downloads only
        std::string body;            // text requests only, with kBodyPadding spare
        qint64 received = 0;         // body bytes so far
        bool began = false;
        bool timedOut = false;
        int timeoutS = 0;
        std::optional<std::string> refusedHeaders; // why the response's headers were refused
    };

    RequestId start(const std::string& url, NetworkListener listener, int timeoutS,
                    std::unique_ptr<QFile> part, const Validators& known = {},
                    std::string reused = {});
    // False, with the request ending, when the response's headers are over the limit.
    bool headersFit(RequestId id);
    void began(RequestId id);
    void received(RequestId id);
    void finished(RequestId id);

    std::unique_ptr<QNetworkAccessManager> manager_;
    std::map<RequestId, Pending> pending_;
    RequestId nextId_ = 1;
};

} // namespace velmora::platform
