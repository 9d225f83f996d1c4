// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"

#include <QJsonObject>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace velmora::app {

// What a notification about a match carries, so that opening it opens that match: the match's
// key as the alerts know it (`feed::matchKey`), which outlives the download's positions.
class MatchPayload {
public:
    static constexpr const char* kEntry = "match";

    // `payload` with the match's key added.
    static QJsonObject with(QJsonObject payload, const std::string& matchKey);
    // The position in `matches` of the match `payload` names; none when it names none (a
    // notification from before matches were named) or the match is no longer listed.
    static std::optional<std::size_t> find(const QJsonObject& payload,
                                           std::span<const feed::Partido> matches);
};

} // namespace velmora::app
