// SPDX-License-Identifier: MIT
#include "platform/host/window_host.h"

#include "platform/display/damage_tracker.h"
#include "platform/display/renderer.h"
#include "platform/host/scaled_damage.h"
#include "platform/host/window_access.h"
#include "platform/notify/desktop_notifier.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>
#include <QTransform>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

namespace velmora::platform {
namespace {

class PhoneWindow : public QRasterWindow {
public:
    explicit PhoneWindow(Platform& platform) : platform_(platform) {
        setTitle(QStringLiteral("Velmora"));
        const QSize device = platform.display().canvas().screen();
        // Open at the device's shape, as large as the desktop comfortably allows.
        const QSize available = screen() ? screen()->availableSize() : QSize(1280, 800);
        const double fit = std::min({1.0, available.height() * 0.9 / device.height(),
                                     available.width() * 0.9 / device.width()});
        resize(device.toSizeF().scaled(device.toSizeF() * fit, Qt::KeepAspectRatio).toSize());
        frames_.setTimerType(Qt::PreciseTimer);
        frames_.setSingleShot(true);
        QObject::connect(&frames_, &QTimer::timeout, [this] { catchUp(); });
        clock_.start();
        // The clocks catch up with real time before any event reaches the app (a touch, a
        // network reply, a due timer), so what it starts then starts now; and before the loop
        // sleeps again the changed pixels are repainted and the next wake-up is set: at the next
        // frame while something moves, else when the next timer falls due, else never.
        QCoreApplication::instance()->installEventFilter(this);
        QObject::connect(QAbstractEventDispatcher::instance(),
                         &QAbstractEventDispatcher::aboutToBlock, &frames_,
                         [this] { beforeSleep(); });
    }

    QAccessibleInterface* accessibleRoot() const override { return access_.root(); }

    bool eventFilter(QObject*, QEvent*) override {
        catchUp();
        return false;
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter painter(this);
        const bool scaled = !deviceToWindow().isIdentity();
        const QRect device(QPoint(0, 0), platform_.display().canvas().screen());
        if (scaled && stage_.size() != device.size()) {
            stage_ = renderScreen(platform_.display());
        }
        if (!scaled) {
            paintStage(painter, platform_.display(), e->region());
            return;
        }
        for (const QRect& rect : e->region()) {
            // The device's screen keeps its shape in any window: bars fill the rest. The stage
            // is kept at the device's own size, repainted where it changed, and scaled into
            // place only where the window needs it.
            painter.setClipRect(rect);
            painter.fillRect(rect, Qt::black);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(deviceToWindow().mapRect(QRectF(device)), stage_);
        }
    }

    void resizeEvent(QResizeEvent*) override { update(); }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            touch(TouchPhase::Began, e->position());
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (e->buttons() & Qt::LeftButton) {
            touch(TouchPhase::Moved, e->position());
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) {
            touch(TouchPhase::Ended, e->position());
        }
    }
    void wheelEvent(QWheelEvent* e) override {
        const QPointF at = toCanvas(e->position());
        const double steps = e->angleDelta().y() / 120.0;
        if (e->modifiers() & Qt::ControlModifier) {
            platform_.input().zoom(at, steps);
        } else {
            platform_.input().wheel(at, steps);
        }
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (access_.keyPressed(*e)) {
            return;
        }
        if (isBack(e)) {
            platform_.input().key("back", KeyPhase::Down);
        }
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (!isBack(e) || e->isAutoRepeat() ||
            platform_.device().profile() != PlatformProfile::Android) {
            return;
        }
        if (!platform_.input().key("back", KeyPhase::Up)) {
            platform_.device().quit();
        }
    }

private:
    static bool isBack(const QKeyEvent* e) {
        return e->key() == Qt::Key_Escape || e->key() == Qt::Key_Backspace ||
               e->key() == Qt::Key_Back;
    }

    // The device's screen scaled evenly to fit the window, centred.
    QTransform deviceToWindow() const {
        const QSizeF device = platform_.display().canvas().screen().toSizeF();
        const double scale = std::min(width() / device.width(), height() / device.height());
        QTransform transform;
        transform.translate((width() - device.width() * scale) / 2,
                            (height() - device.height() * scale) / 2);
        transform.scale(scale, scale);
        return transform;
    }

    QPointF toCanvas(QPointF windowPoint) const {
        const QPointF onDevice = deviceToWindow().inverted().map(windowPoint);
        return platform_.display().canvas().toCanvas(onDevice);
    }

    void touch(TouchPhase phase, QPointF windowPoint) {
        platform_.input().touch(phase, toCanvas(windowPoint));
    }

    double elapsedMs() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }

    void catchUp() {
        // The app's code may spin the loop, which wakes it again inside this step.
        const double now = elapsedMs();
        // Events come in bursts; a step per event would be wasted work.
        if (stepping_ || now - last_ < 1) {
            return;
        }
        stepping_ = true;
        platform_.runtime().step(now - last_);
        last_ = now;
        stepping_ = false;
    }

    void beforeSleep() {
        access_.beforeSleep();
        if (displayRevision() != checked_) {
            checked_ = displayRevision();
            const QRegion changed = damage_.changedPixels(platform_.display());
            if (!changed.isEmpty()) {
                if (deviceToWindow().isIdentity()) {
                    update(changed);
                } else {
                    repaintStage(changed);
                    update(scaledDamage(changed, deviceToWindow()));
                }
            }
        }
        Runtime& runtime = platform_.runtime();
        double delayMs = std::numeric_limits<double>::infinity();
        if (runtime.tweensRunning() || platform_.input().touchActive()) {
            delayMs = Runtime::kFrameMs;
        } else {
            delayMs = runtime.nextTimerDueMs() - runtime.timeMs() - (elapsedMs() - last_);
        }
        if (!std::isfinite(delayMs)) {
            frames_.stop();
            return;
        }
        const int wait = static_cast<int>(std::ceil(std::max(delayMs, 0.0)));
        // Only ever brought forward: restarting it at each wake-up could put it off for ever.
        if (!frames_.isActive() || frames_.remainingTime() > wait + 1) {
            frames_.start(wait);
        }
    }

    void repaintStage(const QRegion& changed) {
        const QSize device = platform_.display().canvas().screen();
        if (stage_.size() != device) {
            stage_ = renderScreen(platform_.display());
            return;
        }
        QPainter painter(&stage_);
        paintStage(painter, platform_.display(), damage_.lastLook(), changed);
    }

    Platform& platform_;
    // The device's screen as last painted, for a window that shows it scaled.
    QImage stage_;
    QTimer frames_;
    QElapsedTimer clock_;
    DamageTracker damage_;
    double last_ = 0;
    bool stepping_ = false;
    std::uint64_t checked_ = 0;
    WindowAccess access_{*this, platform_, [this] {
                             return platform_.display().canvas().toScreen() * deviceToWindow();
                         }};
};

} // namespace

int runWindow(Platform& platform) {
    PhoneWindow window(platform);
    platform.device().setQuitHandler([] { QGuiApplication::quit(); });
    // Mail and web addresses go to the user's own mail client and browser.
    platform.device().setUrlOpener([](const std::string& url) {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    });
    // A clicked notification brings the window up before the app opens what it is about.
    DesktopNotifier notifier(
        "Velmora", [] { return QDBusConnection::sessionBus(); },
        [&window, &platform](const QJsonObject& payload) {
            if (window.visibility() == QWindow::Minimized ||
                window.visibility() == QWindow::Hidden) {
                window.showNormal();
            }
            window.raise();
            window.requestActivate();
            platform.notifications().open(payload);
        });
    platform.notifications().setPresenter(notifier.presenter());
    QObject::connect(&window, &QWindow::visibilityChanged,
                     [&device = platform.device()](QWindow::Visibility visibility) {
                         device.setInForeground(visibility != QWindow::Hidden &&
                                                visibility != QWindow::Minimized);
                     });
    window.show();
    const int status = QGuiApplication::exec();
    // The notifications outlive the window; what they show with goes with it.
    platform.notifications().setPresenter({});
    return status;
}

} // namespace velmora::platform
