/*
 * Shows one translated, centred text below the tab bar and logs each step of the scene's life. The
 * text hangs in the view handed to create; the later callbacks only write to the log.
 */
#include "shell/error_scene.h"

#include "platform/display/canvas.h"
#include "platform/log/console_log.h"

namespace velmora::shell {

using platform::logLine;

namespace {

// This text is itself the translator key, so rewording it changes what is looked up.
constexpr const char* kMessage = "Lo sentimos la información no pudo ser cargada. Oprime el "
                                 "botón actualizar para recargar la aplicación.";

const char* phaseWord(platform::ScenePhase phase) {
    return phase == platform::ScenePhase::Will ? "will" : "did";
}

} // namespace

void ErrorScene::create(platform::Group& view) {
    logLine("Error: create");
    auto message = display_.newText(
        &view, traductor_.traducir(kMessage), platform::Canvas::kWidth / 2, contentTop_ + kGap,
        {"RobotoCondensed-Regular", kFontSize, kWidth, platform::TextAlign::Center, {1, 1, 1, 1}});
    // Anchored by its top edge, a translation that wraps onto more lines grows downwards.
    message->setAnchor(0.5, 0);
}

void ErrorScene::show(platform::Group& /*view*/, platform::ScenePhase phase) {
    logLine(std::string("Error: show ") + phaseWord(phase));
}

void ErrorScene::hide(platform::Group& /*view*/, platform::ScenePhase phase) {
    logLine(std::string("Error: hide ") + phaseWord(phase));
}

void ErrorScene::destroy(platform::Group& /*view*/) {
    logLine("Error: destroy");
}

} // namespace velmora::shell
