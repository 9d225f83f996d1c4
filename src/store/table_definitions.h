// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

namespace velmora::store {

// The file format: each table's name and the statement that makes it. The columns a table must
// have are whatever this statement gives, so a table is checked against it, not against a copy.
struct TableDefinition {
    std::string_view name;
    std::string_view create;
};

inline constexpr TableDefinition kTablaParametros{
    "PARAMETROS", "CREATE TABLE IF NOT EXISTS PARAMETROS (idPARAM INTEGER PRIMARY KEY, "
                  "DESCRIPCION TEXT, ESTADO INTEGER NOT NULL)"};
inline constexpr TableDefinition kTablaNotificaciones{
    "NOTIFICACIONES",
    "CREATE TABLE IF NOT EXISTS NOTIFICACIONES (idNOT INTEGER PRIMARY KEY, ESTADO INTEGER NOT "
    "NULL)"};
inline constexpr TableDefinition kTablaIdioma{
    "IDIOMA",
    "CREATE TABLE IF NOT EXISTS IDIOMA (idIDIOMA INTEGER PRIMARY KEY, IDIOMA TEXT NOT NULL)"};
inline constexpr TableDefinition kTablaPartido{
    "PARTIDO", "CREATE TABLE IF NOT EXISTS PARTIDO (idPARTIDO INTEGER PRIMARY KEY, LOCAL TEXT, "
               "VISITANTE TEXT, RESUL_LOCAL INTEGER NULL, RESUL_VISITANTE INTEGER NULL, FECHA "
               "TEXT NULL, ESTADO TEXT)"};

// The teams the user follows, and what the alerts last saw of each of their matches.
inline constexpr TableDefinition kFollowedTeams{
    "FOLLOWED_TEAMS", "CREATE TABLE IF NOT EXISTS FOLLOWED_TEAMS (TEAM TEXT PRIMARY KEY)"};
inline constexpr TableDefinition kFollowedMatches{
    "FOLLOWED_MATCHES",
    "CREATE TABLE IF NOT EXISTS FOLLOWED_MATCHES (MATCH TEXT PRIMARY KEY, HOME INTEGER NOT NULL, "
    "AWAY INTEGER NOT NULL, STATE TEXT NOT NULL, RED_CARDS INTEGER NOT NULL)"};

// The Last-Modified of the fixtures document last accepted from each address, so that an older
// copy served after it (a stale cache) is known as one, also after a restart.
inline constexpr TableDefinition kFeedDocuments{
    "FEED_DOCUMENTS", "CREATE TABLE IF NOT EXISTS FEED_DOCUMENTS (ADDRESS TEXT PRIMARY KEY, "
                      "LAST_MODIFIED TEXT NOT NULL)"};

inline constexpr std::array kTables{kTablaParametros, kTablaNotificaciones, kTablaIdioma,
                                    kTablaPartido,    kFollowedTeams,       kFollowedMatches,
                                    kFeedDocuments};

} // namespace velmora::store
