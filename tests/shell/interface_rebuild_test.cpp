// SPDX-License-Identifier: MIT
#include "support/app_harness.h"
#include "support/recording_shell.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

// The app past its first download with the shell's modules recorded, showing the standings
// picker with the match list hidden behind it.
class InterfaceRebuildTest : public ::testing::Test {
protected:
    InterfaceRebuildTest()
        : harness([this] {
              HarnessOptions options;
              options.lang = "en";
              options.standIns = shell.all();
              return options;
          }()) {
        harness.start();
        harness.advance(4200);
        // A stored 1 lets the 0 read after the language change prove a reset.
        harness.app().store().updateTablaParametros(1, 1);
        scenes().removeScene("Partidos");
        scenes().gotoScene("Partidos");
        scenes().gotoScene("Tabla");
        harness.advance(100);
        // Start-up and the scene changes above may record calls too. Clearing them leaves only
        // what the language change causes.
        shell.calls.clear();
    }

    platform::SceneManager& scenes() { return harness.platform().scenes(); }

    // Declared before the harness, whose initializer already calls shell.all().
    RecordingShell shell;
    AppHarness harness;
};

TEST_F(InterfaceRebuildTest, AChangeOfLanguageRebuildsTheBarsAndDownloadsAgainFromTheMatchList) {
    harness.app().traductor().cambiarIdioma("es");
    EXPECT_EQ(shell.calls, (std::vector<std::string>{
                               "navbar.destruirNavbar", "tabs.destroyTabs", "navbar.crear Partidos",
                               "navbar.removeListeners", "chain.resetArrays", "tabs.crearTabs",
                               "tabs.removeListeners", "obtenerDatos", "crearBanner"}));
    EXPECT_EQ(scenes().currentName(), "Partidos");
    EXPECT_FALSE(scenes().exists("Tabla"));
    EXPECT_EQ(harness.app().store().consultarTablaParametros(1), 0);
    EXPECT_EQ(harness.app().store().consultarTablaIdioma(), "es");
}

} // namespace
} // namespace velmora::testing
