// SPDX-License-Identifier: MIT
#include "app/document_freshness.h"

#include "platform/log/console_log.h"

#include <QDateTime>
#include <QString>

namespace velmora::app {

std::optional<std::int64_t> DocumentFreshness::instantOf(std::string_view httpDate) {
    QString text =
        QString::fromUtf8(httpDate.data(), static_cast<qsizetype>(httpDate.size())).trimmed();
    // HTTP writes its dates in GMT by name, which Qt's RFC 2822 reader takes only as an offset.
    if (text.endsWith(QLatin1String(" GMT"))) {
        text = text.chopped(3) + QLatin1String("+0000");
    }
    const QDateTime when = QDateTime::fromString(text, Qt::RFC2822Date);
    if (!when.isValid()) {
        return std::nullopt;
    }
    return when.toSecsSinceEpoch();
}

void DocumentFreshness::load() {
    // On first use, not at construction: the database opens later, at start-up.
    if (loaded_) {
        return;
    }
    loaded_ = true;
    ages_.create();
    lastAccepted_ = ages_.all();
}

bool DocumentFreshness::isOlder(std::string_view address, const platform::Validators& copy) {
    load();
    const auto found = lastAccepted_.find(address);
    if (found == lastAccepted_.end()) {
        return false;
    }
    const auto copyAt = instantOf(copy.lastModified);
    const auto acceptedAt = instantOf(found->second);
    if (!copyAt || !acceptedAt || *copyAt >= *acceptedAt) {
        return false;
    }
    platform::logLine("Older copy ignored: " + std::string(address) + " (Last-Modified " +
                      copy.lastModified + ", last accepted " + found->second + ")");
    return true;
}

void DocumentFreshness::accepted(std::string_view address, const platform::Validators& copy) {
    load();
    if (!instantOf(copy.lastModified)) {
        return;
    }
    const auto found = lastAccepted_.find(address);
    if (found != lastAccepted_.end() && found->second == copy.lastModified) {
        return;
    }
    ages_.remember(address, copy.lastModified);
    lastAccepted_.insert_or_assign(std::string(address), copy.lastModified);
}

} // namespace velmora::app
