// SPDX-License-Identifier: MIT
#include "tools/feed/real_matches.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <iostream>

namespace velmora::feedgen {
namespace {

// The files' club names that the team table writes otherwise; every other name is the same once
// the cup file's country code is gone.
constexpr std::array<std::pair<std::string_view, std::string_view>, 21> kRenamed{{
    {"AFC Bournemouth", "Bournemouth"},
    {"Arsenal FC", "Arsenal"},
    {"Brighton & Hove Albion", "Brighton and Hove"},
    {"Burnley FC", "Burnley"},
    {"Chelsea FC", "Chelsea"},
    {"Everton FC", "Everton"},
    {"Fulham FC", "Fulham"},
    {"Liverpool FC", "Liverpool"},
    {"Newcastle United", "Newcastle"},
    {"Southampton FC", "Southampton"},
    {"Watford FC", "Watford"},
    {"Wolverhampton Wanderers", "Wolverhampton"},
    {"Club Brugge KV", "Club Brugge"},
    {"SSC Napoli", "Napoli"},
    {"FC Schalke 04", "Schalke 04"},
    {"AFC Ajax", "Ajax"},
    {"SL Benfica", "Benfica"},
    {"AEK Athen", "AEK Athens"},
    {"1899 Hoffenheim", "Hoffenheim"},
    {"BSC Young Boys", "Young Boys"},
    {"Valencia CF", "Valencia"},
}};

struct Source {
    const char* resource;
    const char* zone;
    bool league;
};

// The league's times are UK time, the cup's Central European time; the tz database knows when
// each changed its clocks that season.
constexpr std::array<Source, 2> kSources{{
    {":/realdata/en.1.2018-19.json", "Europe/London", true},
    {":/realdata/uefa.cl.2018-19.json", "Europe/Paris", false},
}};

std::optional<Score> scoreOf(const QJsonValue& pair) {
    const QJsonArray goals = pair.toArray();
    if (goals.size() != 2) {
        return std::nullopt;
    }
    return Score{goals[0].toInt(), goals[1].toInt()};
}

bool readSource(const Source& source, std::vector<RealMatch>& matches) {
    QFile file(source.resource);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QTimeZone zone(source.zone);
    const QJsonArray list = QJsonDocument::fromJson(file.readAll()).object()["matches"].toArray();
    for (const QJsonValue& value : list) {
        const QJsonObject match = value.toObject();
        const QDate date = QDate::fromString(match["date"].toString(), Qt::ISODate);
        const QTime time = QTime::fromString(match["time"].toString(), "HH:mm");
        const QJsonObject score = match["score"].toObject();
        const std::optional<Score> fullTime = scoreOf(score["ft"]);
        if (!date.isValid() || !time.isValid() || !fullTime || !zone.isValid()) {
            return false;
        }
        matches.push_back({source.league, match["round"].toString().toStdString(),
                           teamNamed(match["team1"].toString().toStdString()),
                           teamNamed(match["team2"].toString().toStdString()),
                           QDateTime(date, time, zone).toSecsSinceEpoch(), source.zone,
                           scoreOf(score["ht"]), *fullTime, scoreOf(score["et"])});
    }
    return !list.isEmpty();
}

} // namespace

std::string teamNamed(std::string_view fileName) {
    // The cup file follows each club with its country: "Inter (ITA)".
    if (fileName.size() > 5 && fileName.ends_with(')') && fileName[fileName.size() - 5] == '(') {
        fileName.remove_suffix(5);
        while (fileName.ends_with(' ')) {
            fileName.remove_suffix(1);
        }
    }
    const auto* renamed =
        std::ranges::find(kRenamed, fileName, [](const auto& entry) { return entry.first; });
    return std::string(renamed == kRenamed.end() ? fileName : renamed->second);
}

const std::vector<RealMatch>& realMatches() {
    static const std::vector<RealMatch> matches = [] {
        std::vector<RealMatch> read;
        for (const Source& source : kSources) {
            if (!readSource(source, read)) {
                std::cerr << "velmora-feed: the bundled season " << source.resource
                          << " is missing or unreadable\n";
                return std::vector<RealMatch>{};
            }
        }
        return read;
    }();
    return matches;
}

} // namespace velmora::feedgen
