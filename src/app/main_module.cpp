// SPDX-License-Identifier: MIT
#include "app/main_module.h"

#include "app/app_name.h"
#include "app/cargar_data.h"
#include "app/leftover_temp_files.h"
#include "app/scene_id.h"
#include "platform/display/whole_area.h"
#include "platform/log/console_log.h"

namespace velmora::app {

using platform::Canvas;
using platform::logLine;

namespace {

constexpr const char* kExitQuestion = "¿Estás seguro que deseas salir de la aplicación?";

} // namespace

MainModule::MainModule(platform::Platform& platform, const AppSettings& settings,
                       store::FileSqlite& store, FollowedTeams& following,
                       const i18n::Traductor& traductor, const Shell& shell)
    : platform_(platform), settings_(settings), store_(store), following_(following),
      traductor_(traductor), shell_(shell), launchTexts_(traductor, "") {}

MainModule::~MainModule() {
    // The listener is added only on Android, so elsewhere there is nothing to remove.
    if (backKeyListener_) {
        platform_.input().removeKeyListener(backKeyListener_);
    }
    // Tweens are not tied to `alive_` the way the timers are, so the logo's are cancelled by hand.
    platform_.runtime().cancelTweensOf(logo_.get());
}

void MainModule::load() {
    platform::Device& device = platform_.device();
    // Loading the translator keeps the screen awake and the status bar translucent.
    device.setStatusBar("translucent");
    device.setIdleTimer(false);
    device.setStatusBar("hidden");
    // Only Android passes a sender number to the push service; other platforms pass an empty one.
    const bool android = device.profile() == platform::PlatformProfile::Android;
    platform_.push().init(
        settings_.pushAppId, android ? settings_.pushSenderNumber : "",
        [this](const platform::PushNotification& n) { DidReceiveRemoteNotification(n); });
    startup();
}

void MainModule::startup() {
    platform::Device& device = platform_.device();
    // Before anything of this launch writes there, so only an interrupted launch's files go.
    constexpr std::string_view kWrittenFiles[] = {CargarData::kBracketFile,
                                                  platform::LocalNotifications::kFileName};
    LeftoverTempFiles::remove(device.documentsDirectory(), kWrittenFiles);
    store_.crearBD(device.documentsDirectory());
    store_.crearTablaNotificaciones();
    store_.insertDatosNotificaciones(1, 1);
    const std::string deviceLanguage = device.preferredLanguage();
    store_.crearTablaIdioma();
    store_.insertDatosIdioma(1, deviceLanguage == "es" ? "es" : "en");
    following_.load();
    launchTexts_ = i18n::Frases(traductor_);
    device.setBadge(0);

    if (device.profile() == platform::PlatformProfile::Android) {
        backKeyListener_ = platform_.input().addKeyListener([this](const platform::KeyEvent& key) {
            if (key.name == "back" && key.phase == platform::KeyPhase::Up) {
                alertButton();
                return true;
            }
            return false;
        });
    }

    shell_.publicidad.iniciarAds();

    platform::Display& display = platform_.display();
    mainGroup_ = display.newGroup(&display.root());
    mainGroup_->setName("splash");
    backgroundSplash_ = display.newRect(mainGroup_.get(), Canvas::kWidth / 2, Canvas::kHeight / 2,
                                        Canvas::kWidth, Canvas::kHeight);
    platform::coverWholeArea(*backgroundSplash_, display.canvas());
    backgroundSplash_->setFill({0, 0, 0, 1});
    logo_ = display.newImage(mainGroup_.get(), "images/splash_logo.png");
    if (logo_) {
        logo_->setPosition(Canvas::kWidth / 2, Canvas::kHeight / 2);
        logo_->setAlpha(0);
        platform_.runtime().tween(
            logo_,
            {.to = {.alpha = 1.0}, .timeMs = kSplashFadeInMs, .easing = QEasingCurve::InExpo});
    } else {
        logLine("Splash logo missing: images/splash_logo.png");
    }
    platform_.runtime().addTimer(
        kSplashHoldMs, [this] { loadSplash(); }, 1, lifetime_.owner());
}

void MainModule::loadSplash() {
    if (!logo_) {
        // Without a logo to fade, keep the splash's length all the same.
        platform_.runtime().addTimer(
            kSplashFadeOutMs, [this] { closeSplash(); }, 1, lifetime_.owner());
        return;
    }
    platform_.runtime().tween(logo_, {.to = {.alpha = 0.0},
                                      .timeMs = kSplashFadeOutMs,
                                      .easing = QEasingCurve::Linear,
                                      .onComplete = lifetime_.guard([this] { closeSplash(); })});
}

void MainModule::closeSplash() {
    // Once the group is gone the splash has already closed, so a second call cannot build the
    // interface twice.
    if (!mainGroup_) {
        return;
    }
    // The group leaves the display before the handles to it and its children are dropped.
    mainGroup_->removeFromParent();
    mainGroup_.reset();
    backgroundSplash_.reset();
    logo_.reset();
    interface();
}

void MainModule::interface() {
    platform_.device().setStatusBar("translucent");
    platform::Display& display = platform_.display();
    background_ = display.newImage(&display.root(), "images/background.jpg");
    if (background_) {
        platform::coverWholeArea(*background_, display.canvas());
    } else {
        logLine("Background missing: images/background.jpg");
    }
    platform_.scenes().attach(display.root());

    // One transaction for the whole per-launch reset: a kill inside it cannot leave PARAMETROS
    // empty, and the store syncs the disk once for it instead of once per table. Emptying
    // PARTIDO writes even when it holds no rows.
    store_.transaction([this] {
        store_.crearTablaPartidos();
        store_.deleteTablaPartido();
        store_.crearTablaParametros();
        store_.deleteTablaParametros();
        store_.insertDatosParametros(1, "insertPartidos", 0);
    });

    shell_.navbar.crear(sceneName(SceneId::Matches));
    shell_.navbar.removeListeners();

    logLine("Estado: " + std::to_string(store_.consultarTablaParametros(1)));
    shell_.tabs.crearTabs();
    shell_.chain.obtenerDatos();
}

void MainModule::alertButton() {
    // A back key while the question shows answers "No", as a dialog does on Android, so the
    // question never stacks on itself.
    if (exitAlert_) {
        platform_.alerts().cancel(*exitAlert_);
        exitAlert_.reset();
        return;
    }
    const i18n::Frases& t = launchTexts_;
    exitAlert_ = platform_.alerts().show({t(kAppName), t(kExitQuestion), {t("Si"), t("No")}},
                                         [this](const platform::AlertEvent& event) {
                                             exitAlert_.reset();
                                             if (event.action == "clicked" && event.index == 1) {
                                                 platform_.device().quit();
                                             }
                                         });
}

void MainModule::DidReceiveRemoteNotification(const platform::PushNotification& notification) {
    // A notification without data is only logged, and the return keeps the lookups below from
    // reading an empty value.
    if (!notification.data) {
        logLine("**************");
        logLine("Notificacion recibida");
        return;
    }
    // "discount" is tested first, so a payload with both keys is logged as the first kind. One
    // with neither key logs nothing.
    if (notification.data->contains(QStringLiteral("discount"))) {
        logLine("**************");
        logLine("Notificacion 1");
    } else if (notification.data->contains(QStringLiteral("actionSelected"))) {
        logLine("**************");
        logLine("Notificacion 2");
    }
}

} // namespace velmora::app
