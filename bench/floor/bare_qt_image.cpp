// SPDX-License-Identifier: MIT
// The floor a start of the app is measured against: a bare Qt program that starts the same
// offscreen platform, decodes one picture, draws it on a phone-sized canvas and quits.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bare_qt_image PICTURE\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "bare_qt_image: cannot read %s\n", argv[1]);
        return 1;
    }
    QImage canvas(1080, 1920, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    painter.drawImage(canvas.rect(), picture);
    painter.end();
    return canvas.pixel(540, 960) == 0 ? 1 : 0;
}
