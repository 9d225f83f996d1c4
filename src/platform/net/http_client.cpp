// SPDX-License-Identifier: MIT
#include "platform/net/http_client.h"

#include "platform/log/console_log.h"
#include "platform/net/response_head.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryFile>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <vector>

namespace velmora::platform {
namespace {

// Network-layer, proxy and protocol failures mean no complete response arrived. Content and
// server errors are HTTP statuses, whose body is a reply like any other.
bool isTransportError(QNetworkReply::NetworkError error) {
    const int code = static_cast<int>(error);
    return (code >= 1 && code <= 199) || (code >= 301 && code <= 399);
}

int statusOf(const QNetworkReply& reply) {
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() ? status.toInt() : 0;
}

bool isRedirect(int status) {
    return status >= 300 && status < 400;
}

constexpr int kNotModified = 304;

// How far Qt may read from the socket ahead of the body: left unbounded, a fast server's large
// body piles up in Qt's own buffers beside the copy it is read into.
constexpr qint64 kReadAhead = qint64{1} << 20;

// A connection closed before the announced length arrived is a reply cut short, though Qt
// does not always report it. A compressed body's length is not comparable, so only a plain one
// is checked; a 304 may announce the length of the document it did not send.
std::optional<std::string> cutShort(const QNetworkReply& reply, qint64 received) {
    if (statusOf(reply) == kNotModified) {
        return std::nullopt;
    }
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply.rawHeader("Content-Encoding");
    if (!length.isValid() || !(encoding.isEmpty() || encoding == "identity") ||
        received >= length.toLongLong()) {
        return std::nullopt;
    }
    return "the body was cut short: " + std::to_string(received) + " of " +
           std::to_string(length.toLongLong()) + " bytes";
}

// Room for `needed` bytes and the padding, sized once from the announced length when there is
// one, else grown by doubling.
void reserveBody(std::string& body, std::size_t needed, const QNetworkReply& reply) {
    if (body.capacity() >= needed + kBodyPadding) {
        return;
    }
    const QVariant length = reply.header(QNetworkRequest::ContentLengthHeader);
    const auto announced = length.isValid() ? length.toLongLong() : 0;
    std::size_t size = std::max(needed, 2 * body.capacity());
    if (announced > 0 && static_cast<std::size_t>(announced) >= needed) {
        size = static_cast<std::size_t>(announced);
    }
    body.reserve(size + kBodyPadding);
}

ResponseHead headOf(const QNetworkReply& reply) {
    const QList<QNetworkReply::RawHeaderPair>& pairs = reply.rawHeaderPairs();
    std::vector<HeaderField> fields;
    fields.reserve(static_cast<std::size_t>(pairs.size()));
    for (const auto& [name, value] : pairs) {
        fields.push_back({std::string_view(name.data(), static_cast<std::size_t>(name.size())),
                          std::string_view(value.data(), static_cast<std::size_t>(value.size()))});
    }
    return readResponseHead(fields);
}

} // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    for (auto& [id, pending] : pending_) {
        if (pending.part) {
            pending.part->remove();
        }
    }
    pending_.clear();
    // Deletes the replies still open; their signals find nothing pending any more.
    manager_.reset();
}

RequestId HttpClient::request(const std::string& url, NetworkListener listener, int timeoutS) {
    return start(url, std::move(listener), timeoutS, nullptr);
}

RequestId HttpClient::request(const std::string& url, NetworkListener listener, int timeoutS,
                              const Validators& known, std::string reused) {
    return start(url, std::move(listener), timeoutS, nullptr, known, std::move(reused));
}

RequestId HttpClient::download(const std::string& url, const std::filesystem::path& target,
                               NetworkListener listener, int timeoutS) {
    std::error_code ignored;
    std::filesystem::create_directories(target.parent_path(), ignored);
    auto part = std::make_unique<QTemporaryFile>(QString::fromStdString(target.string()) +
                                                 QStringLiteral(".XXXXXX"));
    part->setAutoRemove(false);
    // A part file that cannot be opened ends the request as a transport error.
    part->open();
    return start(url, std::move(listener), timeoutS, std::move(part));
}

RequestId HttpClient::start(const std::string& url, NetworkListener listener, int timeoutS,
                            std::unique_ptr<QFile> part, const Validators& known,
                            std::string reused) {
    if (!manager_) {
        manager_ = std::make_unique<QNetworkAccessManager>();
        manager_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    const RequestId id = nextId_++;
    QNetworkRequest outgoing(QUrl(QString::fromStdString(url)));
    if (!known.etag.empty() && sendableValidator(known.etag)) {
        outgoing.setRawHeader("If-None-Match", QByteArray::fromStdString(known.etag));
    }
    if (!known.lastModified.empty() && sendableValidator(known.lastModified)) {
        outgoing.setRawHeader("If-Modified-Since", QByteArray::fromStdString(known.lastModified));
    }
    QNetworkReply* reply = manager_->get(outgoing);
    reply->setReadBufferSize(kReadAhead);
    Pending& pending = pending_[id];
    pending.reply = reply;
    pending.listener = std::move(listener);
    pending.part = std::move(part);
    pending.body = std::move(reused);
    pending.body.clear();
    pending.timeoutS = timeoutS;

    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [this, id] {
        if (auto it = pending_.find(id); it != pending_.end()) {
            it->second.timedOut = true;
            it->second.reply->abort();
        }
    });
    timer->start(std::max(timeoutS, 0) * 1000);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [this, id] {
        if (headersFit(id)) {
            began(id);
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [this, id] { received(id); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, id] { finished(id); });
    return id;
}

void HttpClient::cancel(RequestId id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) {
        return;
    }
    Pending gone = std::move(it->second);
    pending_.erase(it);
    if (gone.part) {
        gone.part->remove();
    }
    gone.reply->abort();
    gone.reply->deleteLater();
}

void HttpClient::waitWhileInFlight() {
    while (inFlight() && QCoreApplication::instance()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

bool HttpClient::headersFit(RequestId id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) {
        return false;
    }
    // Qt hands over the headers only once they are all in; the body need not come at all.
    QNetworkReply& reply = *it->second.reply;
    const std::size_t bytes = headOf(reply).bytes;
    if (bytes > kMaxResponseHeaderBytes) {
        it->second.refusedHeaders = "response headers of " + std::to_string(bytes) +
                                    " bytes, over the limit of " +
                                    std::to_string(kMaxResponseHeaderBytes);
    } else if (reply.rawHeaderPairs().isEmpty() && statusOf(reply) != 0) {
        // Past its own limits Qt drops every field without a word; left to run, the reply would
        // then read its body until the server closes the connection.
        it->second.refusedHeaders =
            "response headers dropped by Qt, as it does past its own limits (or none were sent)";
    } else {
        return true;
    }
    logLine("Refused " + *it->second.refusedHeaders + ": " + reply.url().toString().toStdString());
    // Ends the reply at once; its end is delivered like any other.
    reply.abort();
    return false;
}

void HttpClient::began(RequestId id) {
    auto it = pending_.find(id);
    if (it == pending_.end() || !it->second.part || it->second.began) {
        return;
    }
    const int status = statusOf(*it->second.reply);
    if (status == 0 || isRedirect(status)) {
        return;
    }
    it->second.began = true;
    NetworkListener listener = it->second.listener;
    NetworkEvent event{.phase = "began", .status = status};
    listener(event);
}

void HttpClient::received(RequestId id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) {
        return;
    }
    Pending& p = it->second;
    if (p.part) {
        const QByteArray bytes = p.reply->readAll();
        p.received += bytes.size();
        // A write the disk refuses closes the part, which ends the download as a file error.
        if (p.part->isOpen() && p.part->write(bytes) != bytes.size()) {
            p.part->close();
        }
        return;
    }
    // Straight from the reply into the body, which is handed over as it is.
    const qint64 available = p.reply->bytesAvailable();
    if (available <= 0) {
        return;
    }
    const std::size_t at = p.body.size();
    reserveBody(p.body, at + static_cast<std::size_t>(available), *p.reply);
    p.body.resize(at + static_cast<std::size_t>(available));
    const qint64 read = p.reply->read(p.body.data() + at, available);
    p.body.resize(at + static_cast<std::size_t>(std::max<qint64>(read, 0)));
    p.received += std::max<qint64>(read, 0);
}

void HttpClient::finished(RequestId id) {
    auto it = pending_.find(id);
    if (it == pending_.end()) {
        return;
    }
    QNetworkReply* reply = it->second.reply;
    NetworkEvent event{.phase = "ended", .status = statusOf(*reply)};
    const bool refused = it->second.refusedHeaders.has_value();
    if (!it->second.timedOut && !refused && !isTransportError(reply->error())) {
        received(id);
        ResponseHead head = headOf(*reply);
        if (head.refusedValidator) {
            logLine(*head.refusedValidator + ": " + reply->url().toString().toStdString());
        }
        event.validators = std::move(head.validators);
    }
    const Pending& p = it->second;
    if (p.timedOut) {
        event.isError = true;
        event.errorText = "no reply within " + std::to_string(p.timeoutS) + " s";
    } else if (refused) {
        event.isError = true;
        event.errorText = *p.refusedHeaders;
    } else if (isTransportError(reply->error()) || event.status == 0) {
        event.isError = true;
        event.errorText = reply->errorString().toStdString();
    } else if (const auto cut = cutShort(*reply, p.received)) {
        event.isError = true;
        event.errorText = *cut;
    } else if (p.part && (!p.part->isOpen() || !p.part->flush() || p.part->size() != p.received)) {
        // The part is buffered: only a flush shows that the disk took every byte.
        event.isError = true;
        event.fileError = true;
        const std::string part = p.part->fileName().toStdString();
        event.errorText = "cannot write the downloaded file" + (part.empty() ? "" : " " + part);
    }
    if (!event.isError && p.part && !p.began) {
        began(id);
        it = pending_.find(id);
        if (it == pending_.end()) {
            return; // cancelled by its own listener
        }
    }

    Pending done = std::move(it->second);
    pending_.erase(it);
    reply->deleteLater();
    if (done.part) {
        done.part->close();
        if (!event.isError) {
            event.file = done.part->fileName().toStdString();
        }
    } else if (!event.isError) {
        reserveBody(done.body, done.body.size(), *reply);
        event.response = std::move(done.body);
    }
    done.listener(event);
    if (done.part) {
        done.part->remove();
    }
}

} // namespace velmora::platform
