#include "platform/host/window_host.h"

#include "platform/display/renderer.h"
#include "platform/notify/desktop_notifier.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QTimer>
#include <QTransform>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>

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
        QObject::connect(&frames_, &QTimer::timeout, [this] { frame(); });
        clock_.start();
        frames_.start(16);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The device's screen keeps its shape in any window: bars fill the rest. The stage is
        // painted at the device's own size, then scaled into place.
        painter.fillRect(QRect(QPoint(0, 0), size()), Qt::black);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRect device(QPoint(0, 0), platform_.display().canvas().screen());
        painter.drawImage(deviceToWindow().mapRect(QRectF(device)),
                          renderScreen(platform_.display()));
        painted_ = displayRevision();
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

    void frame() {
        const double now = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        platform_.runtime().step(now - last_);
        last_ = now;
        if (displayRevision() != painted_) {
            update();
        }
    }

    Platform& platform_;
    QTimer frames_;
    QElapsedTimer clock_;
    double last_ = 0;
    std::uint64_t painted_ = 0;
};

} // namespace

int runWindow(Platform& platform) {
    PhoneWindow window(platform);
    platform.device().setQuitHandler([] { QGuiApplication::quit(); });
    // Mail and web addresses go to the user's own mail client and browser.
    platform.device().setUrlOpener([](const std::string& url) {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    });
    platform.notifications().setPresenter(desktopNotificationPresenter("Velmora"));
    QObject::connect(&window, &QWindow::visibilityChanged,
                     [&device = platform.device()](QWindow::Visibility visibility) {
                         device.setInForeground(visibility != QWindow::Hidden &&
                                                visibility != QWindow::Minimized);
                     });
    window.show();
    return QGuiApplication::exec();
}

} // namespace velmora::platform
