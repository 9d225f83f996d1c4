// SPDX-License-Identifier: MIT
#include "screens/matches/match_detail_support.h"

#include "platform/display/drawn.h"

namespace velmora::testing {
namespace {

// Counts the node itself, so an empty group is 1 and a group with two texts is 3.
std::size_t countUnder(const platform::Node& node) {
    std::size_t count = 1;
    if (node.kind() == platform::NodeKind::Group) {
        for (const auto& child : static_cast<const platform::Group&>(node).children()) {
            count += countUnder(*child);
        }
    }
    return count;
}

void forEachOnStage(const platform::Platform& platform,
                    const std::function<void(const platform::DrawnNode&)>& visit) {
    const auto& display = platform.display();
    const QRectF area = display.canvas().visibleArea();
    // The overlay lies over the app, so visiting it second keeps the results in drawing order,
    // top-most last.
    platform::forEachDrawn(display.root(), area, visit);
    platform::forEachDrawn(display.overlay(), area, visit);
}

std::vector<QRectF> drawnBounds(const platform::Platform& platform,
                                const std::function<bool(const platform::Node&)>& match) {
    std::vector<QRectF> found;
    forEachOnStage(platform, [&](const platform::DrawnNode& drawn) {
        if (match(drawn.node)) {
            found.push_back(drawn.bounds);
        }
    });
    return found;
}

} // namespace

namespace {

// The fixture stands in for a download: no chain runs, so no failure alert covers the screen.
HarnessOptions withShell(HarnessOptions options, RecordingShell& log, ShellChoice modules) {
    // Both choices replace the chain; App leaves the other modules to the app itself.
    options.standIns = modules == ShellChoice::Recording ? log.all() : log.chainOnly();
    return options;
}

} // namespace

DetailHarness::DetailHarness(HarnessOptions options, ShellChoice modules)
    : harness_(withShell(std::move(options), log, modules)) {
    harness_.start();
    harness_.advance(4200);
    // Drops what the start logged, so position 0 is the first call a test causes.
    log.calls.clear();
    fillFixture(harness_.velmora().feed());
}

DetailHarness::~DetailHarness() {
    // Many tests end with the detail open; it is taken down here while the app and the log still
    // exist.
    harness_.velmora().matchDetail().destroyInterface();
}

void DetailHarness::open(int index) {
    harness_.velmora().abrirPartido(std::to_string(index));
    harness_.advance(800);
}

void DetailHarness::showLineups() {
    harness_.tapImage("images/icon_field.png");
    harness_.advance(50);
}

void DetailHarness::showMatch() {
    harness_.tapImage("images/icon_match.png");
    harness_.advance(50);
}

std::size_t countNodes(const platform::Display& display) {
    return countUnder(display.root()) + countUnder(display.overlay());
}

std::vector<QRectF> drawnTextBounds(const platform::Platform& platform, const std::string& text) {
    return drawnBounds(platform, [&](const platform::Node& node) {
        // The kind is checked first because the cast itself checks nothing.
        return node.kind() == platform::NodeKind::Text &&
               static_cast<const platform::TextNode&>(node).text() == text;
    });
}

std::vector<QRectF> drawnImageBounds(const platform::Platform& platform, const std::string& file) {
    return drawnBounds(platform, [&](const platform::Node& node) {
        return node.kind() == platform::NodeKind::Image &&
               static_cast<const platform::ImageNode&>(node).file() == file;
    });
}

} // namespace velmora::testing

namespace velmora::testing {

std::vector<std::pair<platform::Color, QRectF>> drawnRectFills(const platform::Platform& platform) {
    std::vector<std::pair<platform::Color, QRectF>> found;
    forEachOnStage(platform, [&](const platform::DrawnNode& drawn) {
        if (drawn.node.kind() == platform::NodeKind::Rect) {
            found.emplace_back(static_cast<const platform::ShapeNode&>(drawn.node).fill(),
                               drawn.bounds);
        }
    });
    return found;
}

} // namespace velmora::testing
