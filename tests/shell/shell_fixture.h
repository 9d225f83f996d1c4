// SPDX-License-Identifier: MIT
#pragma once

#include "app/shell.h"
#include "support/app_harness.h"
#include "support/recording_shell.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora::testing {

// The harness on a device set to this language.
HarnessOptions inLanguage(const char* lang);

// A plain scene for the screens under the tabs: it starts a download when the load state is 0,
// shows the banner and, once a download has finished, marks its tab and turns the top bar on.
class StandInScene : public platform::Scene, public app::Listening {
public:
    StandInScene(AppHarness& harness, std::string name)
        : harness_(harness), name_(std::move(name)) {}

    void create(platform::Group& view) override;
    void show(platform::Group& view, platform::ScenePhase phase) override;
    void removeListeners() override { listening = false; }
    void addListeners() override { listening = true; }

    bool listening = true;
    // Tells a scene made anew from the one it replaces, whose address it may well reuse.
    const int serial = ++made_;

private:
    inline static int made_ = 0;
    AppHarness& harness_;
    std::string name_;
};

// The app after its start-up, with stand-ins for the match list and the standings picker and a
// recording download chain (`recorded`); the first download has finished and the match list
// shows.
class ShellTest : public ::testing::Test {
protected:
    explicit ShellTest(HarnessOptions options = {});

    void SetUp() override;
    // Runs the start-up up to the match list after the first download.
    void startToMatchList();
    // The download ends as the real chain's does: the last document arrived (load state 1 and
    // the match list rebuilt), or the user answered "OK" to a failure alert.
    void finishDownload();
    void failWithOk();

    StandInScene* scene(const std::string& name);
    bool sceneListening(const std::string& name) { return scene(name)->listening; }
    shell::Navbar& navbar() { return harness.velmora().navbar(); }
    shell::Tabs& tabs() { return harness.velmora().tabs(); }
    platform::Driver& driver() { return harness.driver(); }
    std::string current() { return harness.platform().scenes().currentName(); }
    // Taps the centre of a drawn image, as the user would.
    void tapImage(const std::string& file);
    // The top-most drawn object whose `field` ("text" or "file") equals `value`, as the
    // driver's dump describes it; empty when none is drawn.
    QJsonObject drawn(const QString& field, const std::string& value);
    // Every such object, back to front.
    std::vector<QJsonObject> allDrawn(const QString& field, const std::string& value);
    // Opens the side menu and lets it slide in.
    void openMenu();

    RecordingShell recorded;
    AppHarness harness;
};

} // namespace velmora::testing
