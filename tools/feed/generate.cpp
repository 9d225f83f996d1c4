// SPDX-License-Identifier: MIT
#include "tools/feed/generate.h"

#include "tools/feed/bracket_image.h"
#include "tools/feed/documents.h"
#include "tools/feed/real_matches.h"
#include "tools/feed/real_season.h"

#include <QSaveFile>
#include <iostream>

namespace velmora::feedgen {
namespace {

bool writeResource(const std::filesystem::path& root, std::string_view path,
                   const QByteArray& bytes) {
    const std::filesystem::path target = root / path;
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    QSaveFile file(QString::fromStdString(target.string()));
    // QSaveFile writes to a temporary file and replaces the target in commit(). If a step fails,
    // commit() is not reached or fails itself, and the previous file stays.
    if (error || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.commit()) {
        std::cerr << "velmora-feed: cannot write " << target.string() << "\n";
        return false;
    }
    return true;
}

} // namespace

bool writeFeed(const std::filesystem::path& root, const SeasonOptions& options) {
    if (options.kind == SeasonKind::Real && realMatches().empty()) {
        return false;
    }
    const Season season =
        options.kind == SeasonKind::Real ? realSeason(options) : generateSeason(options);
    return writeResource(root, kCupFixturesPath, cupFixturesDocument(season)) &&
           writeResource(root, kLeagueFixturesPath, leagueFixturesDocument(season)) &&
           writeResource(root, kCupScorersPath, scorersDocument(season.cupScorers)) &&
           writeResource(root, kBracketImagePath, bracketImage(season.bracket)) &&
           writeResource(root, kLeagueScorersPath, scorersDocument(season.leagueScorers));
}

} // namespace velmora::feedgen
