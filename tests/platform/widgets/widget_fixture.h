// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/drawn.h"
#include "platform/widgets/widget_context.h"
#include "qt_app.h"

#include <QImage>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora::testing {

using namespace velmora::platform;

// A portrait phone (1080 x 1920 pixels shows canvas x 96..672, y 0..1024) on the virtual clock,
// with a few small pictures in a resources folder of its own.
class WidgetTest : public ::testing::Test {
protected:
    static std::filesystem::path resources() {
        ensureQtApp();
        static QTemporaryDir dir;
        static const bool written = [] {
            const std::filesystem::path images =
                std::filesystem::path(dir.path().toStdString()) / "images";
            std::filesystem::create_directories(images);
            writeImage(images / "btn.png", QSize(200, 80), QColor(40, 90, 160));
            writeImage(images / "btn_over.png", QSize(200, 80), QColor(200, 60, 50));
            writeImage(images / "row.png", QSize(576, 100), QColor(30, 36, 44));
            writeImage(images / "row_over.png", QSize(576, 100), QColor(50, 60, 72));
            return true;
        }();
        EXPECT_TRUE(written);
        return dir.path().toStdString();
    }

    static void writeImage(const std::filesystem::path& file, QSize size, QColor color) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(QString::fromStdString(file.string())));
    }

    void touch(TouchPhase phase, QPointF point) { input.touch(phase, point); }

    void tap(QPointF point) {
        touch(TouchPhase::Began, point);
        touch(TouchPhase::Ended, point);
    }

    // A finger going down at `from`, moving to `to` in equal steps `stepMs` apart, resting
    // `holdMs` there and lifting.
    void drag(QPointF from, QPointF to, int steps, double stepMs, double holdMs = 0) {
        touch(TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) {
            runtime.advance(stepMs);
            touch(TouchPhase::Moved, from + (to - from) * (double(i) / steps));
        }
        if (holdMs > 0) {
            runtime.advance(holdMs);
        }
        touch(TouchPhase::Ended, to);
    }

    // The files of the images drawn now, back to front.
    std::vector<std::string> drawnImages() const {
        std::vector<std::string> files;
        forEachDrawn(display.root(), display.canvas().visibleArea(), [&](const DrawnNode& d) {
            if (d.node.kind() == NodeKind::Image) {
                files.push_back(static_cast<const ImageNode&>(d.node).file());
            }
        });
        return files;
    }

    Display display{resources(), resources(), QSize(1080, 1920)};
    Runtime runtime{0};
    Input input{display};
    WidgetContext context{display, runtime, input};
};

} // namespace velmora::testing
