// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/drawn.h"
#include "support/app_harness.h"
#include "support/recording_shell.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace velmora::testing {

inline HarnessOptions inLanguage(std::string lang) {
    HarnessOptions options;
    options.lang = std::move(lang);
    return options;
}

// The app past its splash, the feed filled by the test (no download runs over it), one scene
// gone to directly, and the shell's modules and the detail openers recorded.
class SceneTest : public ::testing::Test {
protected:
    explicit SceneTest(HarnessOptions options = {}) : harness(recorded(std::move(options))) {}

    void openScene(const std::string& name) {
        harness.start();
        harness.advance(4200);
        shell.calls.clear();
        harness.platform().scenes().gotoScene(name);
        harness.advance(100);
    }

    void touch(platform::TouchPhase phase, QPointF point) {
        harness.platform().input().touch(phase, point);
    }

    // A finger going down at `from`, moving to `to` in ten frame-spaced steps and lifting there.
    void drag(QPointF from, QPointF to) {
        touch(platform::TouchPhase::Began, from);
        for (int i = 1; i <= 10; ++i) {
            harness.advance(17);
            touch(platform::TouchPhase::Moved, from + (to - from) * (i / 10.0));
        }
        touch(platform::TouchPhase::Ended, to);
        harness.advance(17);
    }

    struct Drawn {
        std::string what; // a text or an image file
        QRectF bounds;
        bool listening;
    };

    static bool inside(const platform::Node& node, const std::string& groupName) {
        for (const platform::Node* n = &node; n; n = n->parent()) {
            if (n->name() == groupName) {
                return true;
            }
        }
        return false;
    }

    // Every text and image drawn now, back to front; with a group name, only those inside the
    // group of that name.
    std::vector<Drawn> drawn(const std::string& under = {}) {
        std::vector<Drawn> all;
        const platform::Display& display = harness.platform().display();
        platform::forEachDrawn(
            display.root(), display.canvas().visibleArea(), [&](const platform::DrawnNode& d) {
                if (!under.empty() && !inside(d.node, under)) {
                    return;
                }
                if (d.node.kind() == platform::NodeKind::Text) {
                    all.push_back({static_cast<const platform::TextNode&>(d.node).text(), d.bounds,
                                   d.listening});
                } else if (d.node.kind() == platform::NodeKind::Image) {
                    all.push_back({static_cast<const platform::ImageNode&>(d.node).file(), d.bounds,
                                   d.listening});
                }
            });
        return all;
    }

    std::optional<Drawn> find(const std::string& what) {
        std::optional<Drawn> last;
        for (const Drawn& d : drawn()) {
            if (d.what == what) {
                last = d;
            }
        }
        return last;
    }

    // Where `what` is drawn; a failure of the test, and an empty rectangle, when it is not.
    QRectF boundsOf(const std::string& what) {
        const std::optional<Drawn> d = find(what);
        if (!d) {
            ADD_FAILURE() << "not drawn: " << what;
            return {};
        }
        return d->bounds;
    }

    // The drawn texts, top to bottom and, on one line, left to right.
    std::vector<std::string> textsInOrder(const std::string& under = {}) {
        std::vector<Drawn> texts;
        for (const Drawn& d : drawn(under)) {
            if (!d.what.starts_with("images/")) {
                texts.push_back(d);
            }
        }
        std::stable_sort(texts.begin(), texts.end(), [](const Drawn& a, const Drawn& b) {
            if (std::abs(a.bounds.center().y() - b.bounds.center().y()) > 1) {
                return a.bounds.center().y() < b.bounds.center().y();
            }
            return a.bounds.left() < b.bounds.left();
        });
        std::vector<std::string> result;
        for (const Drawn& d : texts) {
            result.push_back(d.what);
        }
        return result;
    }

    // Taps the top-most drawn text or image `what`.
    void tapOn(const std::string& what) {
        const std::optional<Drawn> target = find(what);
        ASSERT_TRUE(target) << what;
        harness.tap(target->bounds.center().x(), target->bounds.center().y());
        harness.advance(17);
    }

    RecordingShell shell;
    RecordingOpeners openers;
    AppHarness harness;

private:
    HarnessOptions recorded(HarnessOptions options) {
        options.standIns = shell.all();
        options.standIns.openers = &openers;
        return options;
    }
};

} // namespace velmora::testing
