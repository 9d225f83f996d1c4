// SPDX-License-Identifier: MIT
#include "app/match_payload.h"

#include "feed/match_alerts.h"

#include <algorithm>

namespace velmora::app {

QJsonObject MatchPayload::with(QJsonObject payload, const std::string& matchKey) {
    payload.insert(QLatin1StringView(kEntry), QString::fromStdString(matchKey));
    return payload;
}

std::optional<std::size_t> MatchPayload::find(const QJsonObject& payload,
                                              std::span<const feed::Partido> matches) {
    const QJsonValue named = payload.value(QLatin1StringView(kEntry));
    if (!named.isString()) {
        return std::nullopt;
    }
    const std::string key = named.toString().toStdString();
    const auto found = std::find_if(matches.begin(), matches.end(), [&key](const auto& partido) {
        return feed::matchKey(partido) == key;
    });
    if (found == matches.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - matches.begin());
}

} // namespace velmora::app
