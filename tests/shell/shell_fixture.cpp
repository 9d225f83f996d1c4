// SPDX-License-Identifier: MIT
#include "shell/shell_fixture.h"

#include "platform/host/dump.h"
#include "shell/side_menu.h"

#include <QJsonArray>

namespace velmora::testing {

HarnessOptions inLanguage(const char* lang) {
    HarnessOptions options;
    options.lang = lang;
    return options;
}

void ShellTest::finishDownload() {
    // The state has to be 1 before the scene is built again, or create would see 0 and start
    // another download. The old scene is removed so that create runs anew.
    harness.app().store().updateTablaParametros(1, 1);
    platform::SceneManager& scenes = harness.platform().scenes();
    scenes.removeScene("Partidos");
    scenes.gotoScene("Partidos");
}

void ShellTest::failWithOk() {
    harness.velmora().shell().navbar.addListenerUpdate();
    harness.platform().scenes().gotoScene("Error");
}

void StandInScene::create(platform::Group& view) {
    harness_.platform().display().newText(&view, "stand-in " + name_, 384, 600, {});
    const app::Shell& shell = harness_.velmora().shell();
    if (name_ == "Partidos" && harness_.app().store().consultarTablaParametros(1) == 0) {
        shell.tabs.removeListeners();
        shell.chain.obtenerDatos();
    }
}

void StandInScene::show(platform::Group& /*view*/, platform::ScenePhase phase) {
    if (phase != platform::ScenePhase::Did) {
        return;
    }
    const app::Shell& shell = harness_.velmora().shell();
    shell.publicidad.crearBanner();
    // Before a download has finished the bars stay deaf.
    if (harness_.app().store().consultarTablaParametros(1) == 1) {
        shell.tabs.removerListenerTab(name_);
        shell.navbar.addListeners();
    }
}

namespace {

HarnessOptions withChain(HarnessOptions options, RecordingShell& recorded) {
    // Safe to call during the fixture's construction, since recorded is declared before harness.
    options.standIns = recorded.chainOnly();
    return options;
}

} // namespace

ShellTest::ShellTest(HarnessOptions options) : harness(withChain(std::move(options), recorded)) {}

void ShellTest::SetUp() {
    // The factories run later, so they copy the name pointer; the literals it points to last for
    // the whole program.
    for (const char* name : {"Partidos", "Tabla"}) {
        harness.platform().scenes().registerScene(
            name, [this, name] { return std::make_unique<StandInScene>(harness, name); });
    }
}

void ShellTest::startToMatchList() {
    harness.start();
    harness.advance(4200);
    ASSERT_EQ(recorded.downloads, 1);
    finishDownload();
    // Long enough for the ad client to come up and the banner to load.
    harness.advance(2000);
}

StandInScene* ShellTest::scene(const std::string& name) {
    return dynamic_cast<StandInScene*>(harness.platform().scenes().scene(name));
}

void ShellTest::tapImage(const std::string& file) {
    ASSERT_TRUE(driver().tapImage(file)) << file << " is not drawn";
}

QJsonObject ShellTest::drawn(const QString& field, const std::string& value) {
    const auto all = allDrawn(field, value);
    // The list runs back to front, so its last match is the top-most.
    return all.empty() ? QJsonObject() : all.back();
}

std::vector<QJsonObject> ShellTest::allDrawn(const QString& field, const std::string& value) {
    std::vector<QJsonObject> found;
    const QJsonArray objects = platform::dumpState(harness.platform())["objects"].toArray();
    for (const auto& object : objects) {
        if (object.toObject()[field].toString().toStdString() == value) {
            found.push_back(object.toObject());
        }
    }
    return found;
}

void ShellTest::openMenu() {
    tapImage("images/btn_menu.png");
    // 50 ms beyond the slide, so the menu is at rest when a test touches it.
    harness.advance(shell::SideMenu::kSlideInMs + 50);
    ASSERT_NE(navbar().menu(), nullptr);
}

} // namespace velmora::testing
