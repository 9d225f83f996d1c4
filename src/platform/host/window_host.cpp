// SPDX-License-Identifier: MIT
#include "platform/host/window_host.h"

#include "platform/host/frame_pacer.h"
#include "platform/host/window_access.h"
#include "platform/host/window_painter.h"
#include "platform/notify/desktop_notifier.h"

#include <QAbstractEventDispatcher>
#include <QBackingStore>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QTransform>
#include <QUrl>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace velmora::platform {
namespace {

class PhoneWindow : public QWindow {
public:
    explicit PhoneWindow(Platform& platform)
        : platform_(platform), store_(this), painter_(platform.display()),
          pacer_(screen() ? screen()->refreshRate() : 0) {
        setSurfaceType(QSurface::RasterSurface);
        setTitle(QStringLiteral("Velmora"));
        const QSize device = platform.display().canvas().screen();
        // Open at the device's shape, as large as the desktop comfortably allows.
        const QSize available = screen() ? screen()->availableSize() : QSize(1280, 800);
        const double fit = std::min({1.0, available.height() * 0.9 / device.height(),
                                     available.width() * 0.9 / device.width()});
        resize(device.toSizeF().scaled(device.toSizeF() * fit, Qt::KeepAspectRatio).toSize());
        frames_.setTimerType(Qt::PreciseTimer);
        frames_.setSingleShot(true);
        QObject::connect(&frames_, &QTimer::timeout, [this] { frame(); });
        clock_.start();
        // While nothing moves, the clocks catch up with real time before any event reaches the
        // app (a network reply, a due timer), so what it starts then starts now. While
        // something moves, only the frames move them, once each. Before the loop sleeps again
        // the next frame is set: at the display's next refresh while something moves or
        // changed, else when the next timer falls due, else never. A timer of our own sets the
        // pace rather than requestUpdate, which on X without a compositor only adds an idle
        // delay of Qt's after whenever it is asked, in step with nothing.
        QCoreApplication::instance()->installEventFilter(this);
        QObject::connect(QAbstractEventDispatcher::instance(),
                         &QAbstractEventDispatcher::aboutToBlock, &frames_,
                         [this] { beforeSleep(); });
    }

    QAccessibleInterface* accessibleRoot() const override { return access_.root(); }

    bool eventFilter(QObject*, QEvent*) override {
        if (!moving()) {
            catchUp();
        }
        return false;
    }

protected:
    void exposeEvent(QExposeEvent*) override {
        if (!isExposed()) {
            return;
        }
        if (store_.size() != size()) {
            store_.resize(size());
        }
        painter_.paintChanges(store_);
        store_.flush(QRegion(QRect(QPoint(0, 0), size())));
    }

    void resizeEvent(QResizeEvent* e) override {
        store_.resize(e->size());
        painted_.reset();
    }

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
        const bool zoom = e->modifiers() & Qt::ControlModifier;
        queue([this, at, steps, zoom] {
            if (zoom) {
                platform_.input().zoom(at, steps);
            } else {
                platform_.input().wheel(at, steps);
            }
        });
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

    QPointF toCanvas(QPointF windowPoint) const {
        const QTransform toWindow =
            WindowPainter::deviceToWindow(platform_.display().canvas().screen(), size());
        return platform_.display().canvas().toCanvas(toWindow.inverted().map(windowPoint));
    }

    // A touch reaches the app at the next frame, with that frame's time; of the moves that
    // came in since the last frame only the latest counts, as the finger is there now.
    void touch(TouchPhase phase, QPointF windowPoint) {
        const QPointF at = toCanvas(windowPoint);
        const bool move = phase == TouchPhase::Moved;
        if (move && lastQueuedIsMove_) {
            input_.pop_back();
        }
        queue([this, phase, at] { platform_.input().touch(phase, at); });
        lastQueuedIsMove_ = move;
    }

    void queue(std::function<void()> event) {
        input_.push_back(std::move(event));
        lastQueuedIsMove_ = false;
    }

    bool moving() const {
        return platform_.runtime().tweensRunning() || platform_.input().touchActive() ||
               !input_.empty();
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

    // One frame: the clocks move to now, the touches since the last frame reach the app, and
    // what changed is painted.
    void frame() {
        if (stepping_) {
            return;
        }
        pacer_.frameStarted(elapsedMs());
        catchUp();
        std::vector<std::function<void()>> events = std::exchange(input_, {});
        lastQueuedIsMove_ = false;
        for (const auto& event : events) {
            event();
        }
        if (isExposed() && painted_ != displayRevision()) {
            painted_ = displayRevision();
            painter_.paintChanges(store_);
        }
    }

    void beforeSleep() {
        access_.beforeSleep();
        Runtime& runtime = platform_.runtime();
        const double now = elapsedMs();
        const bool busy = moving() || (isExposed() && painted_ != displayRevision());
        const double delayMs = pacer_.untilNextFrame(
            now, busy, runtime.nextTimerDueMs() - runtime.timeMs() - (now - last_));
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

    Platform& platform_;
    QBackingStore store_;
    WindowPainter painter_;
    QTimer frames_;
    QElapsedTimer clock_;
    FramePacer pacer_;
    double last_ = 0;
    bool stepping_ = false;
    std::vector<std::function<void()>> input_;
    bool lastQueuedIsMove_ = false;
    // The display's revision the window last painted; none before the first paint and after
    // a resize.
    std::optional<std::uint64_t> painted_;
    WindowAccess access_{*this, platform_, [this] {
                             return platform_.display().canvas().toScreen() *
                                    WindowPainter::deviceToWindow(
                                        platform_.display().canvas().screen(), size());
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
