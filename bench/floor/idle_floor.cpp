// SPDX-License-Identifier: MIT
// The floor the idle window is measured against: about the least a Qt window showing six
// changing labels can cost, redrawing them once a second.

#include <QDateTime>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>

namespace {

class Labels : public QRasterWindow {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(0, 0), size()), Qt::black);
        painter.setPen(Qt::white);
        const QString now = QDateTime::currentDateTimeUtc().toString(QStringLiteral("mm:ss"));
        for (int i = 0; i < 6; ++i) {
            painter.drawText(20, 40 + i * 40, QStringLiteral("Match %1  %2").arg(i + 1).arg(now));
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    Labels window;
    window.resize(400, 300);
    window.show();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &window, [&window] { window.update(); });
    tick.start(1000);
    return QGuiApplication::exec();
}
