// SPDX-License-Identifier: MIT
// The real app killed with SIGKILL at random moments of a refresh and a language change, against
// the sample feed server: whatever the moment, the database stays intact, the settings and the
// reminders file stay readable, and the next start leaves no temporary file behind.

#include "app/cargar_data.h"
#include "platform/notify/local_notifications.h"
#include "tools/feed/feed_process.h"
#include "tools/feed/generated_feed.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include <regex>
#include <sqlite3.h>

namespace velmora::feedtest {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 50;
constexpr unsigned kSeed = 19;
constexpr int kRunTimeoutMs = 60000;

std::string scalar(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string value = "<none>";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        value = text ? reinterpret_cast<const char*>(text) : "NULL";
    } else {
        value = std::string("<error: ") + sqlite3_errmsg(db) + ">";
    }
    sqlite3_finalize(statement);
    return value;
}

struct StoredState {
    std::string integrity;
    std::string language;
    std::string reminders;
    std::string loadStateRows;
};

// Opened for writing, as the next start opens it, so that a journal left by the kill is rolled
// back first.
StoredState readState(const fs::path& file) {
    sqlite3* db = nullptr;
    StoredState state;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        state.integrity = scalar(db, "PRAGMA integrity_check");
        state.language = scalar(db, "SELECT IDIOMA FROM IDIOMA WHERE idIDIOMA = 1");
        state.reminders = scalar(db, "SELECT ESTADO FROM NOTIFICACIONES WHERE idNOT = 1");
        state.loadStateRows = scalar(db, "SELECT count(*) FROM PARAMETROS");
    }
    sqlite3_close(db);
    return state;
}

bool remindersFileReadable(const fs::path& file) {
    if (!fs::exists(file)) {
        return true;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    return doc.isObject() && doc.object().value("scheduled").isArray();
}

int leftovers(const fs::path& documents) {
    static const std::regex pattern(R"((img_ulvenor\.png|notifications\.json)\.[A-Za-z0-9]{6})");
    int found = 0;
    for (const auto& entry : fs::directory_iterator(documents)) {
        found += std::regex_match(entry.path().filename().string(), pattern) ? 1 : 0;
    }
    return found;
}

// Refreshes, then switches the language away from `from`: the writes a kill may interrupt are
// the load state, the bracket picture, the reminders file and the language row. The language
// screen's radio switches sit at the right of its rows, Spanish first.
std::string script(const std::string& from) {
    const std::string languageButton =
        from == "es" ? "images/menu_btn_idioma.png" : "images/menu_btn_idioma_en.png";
    return "wait 4200\nsettle\ntap-image images/btn_actualizar.png\nsettle\nwait 500\n"
           "tap-image images/btn_menu.png\nwait 700\ntap-image " +
           languageButton + "\nwait 700\ntap 618 " + (from == "es" ? "270" : "170") +
           "\nwait 300\ntap-image images/btn_volver_white.png\nsettle\nwait 500\nexit\n";
}

class KilledApp : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch_.isValid());
        server_ = std::make_unique<ServedFeed>(generatedFeed().root, QStringList{});
        ASSERT_GT(server_->port(), 0);
    }

    fs::path documents() const { return fs::path(scratch_.path().toStdString()) / "Documents"; }

    // Starts the app on a fresh script; kills it after `killAfterMs` unless that is negative.
    // Answers the exit code of a run left to finish.
    int run(const std::string& from, int killAfterMs) {
        const fs::path file = fs::path(scratch_.path().toStdString()) / "kill.script";
        std::ofstream(file, std::ios::trunc) << script(from);
        QProcess app;
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.setStandardOutputFile(QProcess::nullDevice());
        app.start(VELMORA_APP_BIN,
                  {"--headless", "--documents", QString::fromStdString(documents().string()),
                   "--feed", QString("http://127.0.0.1:%1/").arg(server_->port()), "--now", kNow,
                   "--lang", "es", "--script", QString::fromStdString(file.string())});
        EXPECT_TRUE(app.waitForStarted());
        const bool ended = app.waitForFinished(killAfterMs >= 0 ? killAfterMs : kRunTimeoutMs);
        if (!ended && killAfterMs >= 0) {
            app.kill();
            app.waitForFinished();
            return -1;
        }
        EXPECT_TRUE(ended);
        return app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1;
    }

    QTemporaryDir scratch_;
    std::unique_ptr<ServedFeed> server_;
};

TEST_F(KilledApp, StoredStateHoldsAtEveryKill) {
    // A whole run first: it makes the state and tells how long a run takes here.
    QElapsedTimer clock;
    clock.start();
    ASSERT_EQ(run("es", -1), 0);
    const int runMs = static_cast<int>(clock.elapsed());
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((documents() / "db.sqlite").c_str(), &db), SQLITE_OK);
        // The reminders switch off: nothing in the runs changes it, so it must read 0 always.
        ASSERT_EQ(sqlite3_exec(db, "UPDATE NOTIFICACIONES SET ESTADO = 0 WHERE idNOT = 1", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }

    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> moment(0, runMs);
    int survived = 0;
    int leftBehind = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const StoredState before = readState(documents() / "db.sqlite");
        const int at = moment(random);
        run(before.language, at);
        const StoredState after = readState(documents() / "db.sqlite");
        leftBehind += leftovers(documents());
        const bool held =
            after.integrity == "ok" && (after.language == "es" || after.language == "en") &&
            after.reminders == "0" && after.loadStateRows == "1" &&
            remindersFileReadable(documents() / platform::LocalNotifications::kFileName);
        EXPECT_TRUE(held) << "kill " << kill << " at " << at << " ms: integrity " << after.integrity
                          << ", language " << after.language << ", reminders " << after.reminders
                          << ", PARAMETROS rows " << after.loadStateRows;
        survived += held ? 1 : 0;
    }
    std::cout << "kills survived: " << survived << " of " << kKills << " (a whole run took "
              << runMs << " ms; " << leftBehind << " temporary files found right after a kill)"
              << std::endl;

    const StoredState last = readState(documents() / "db.sqlite");
    EXPECT_EQ(run(last.language, -1), 0);
    EXPECT_EQ(leftovers(documents()), 0);
    const StoredState end = readState(documents() / "db.sqlite");
    EXPECT_EQ(end.integrity, "ok");
    EXPECT_EQ(end.reminders, "0");
    EXPECT_NE(end.language, last.language) << "the whole run switches the language";
}

} // namespace
} // namespace velmora::feedtest
