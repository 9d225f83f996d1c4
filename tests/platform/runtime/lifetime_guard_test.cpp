// SPDX-License-Identifier: MIT
#include "platform/ads/ad_client.h"
#include "platform/display/group.h"
#include "platform/runtime/lifetime_guard.h"
#include "platform/runtime/runtime.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace velmora::platform {
namespace {

// What the owner's callbacks are handed to, and which outlives the owner.
struct Callees {
    Runtime runtime{0};
    std::shared_ptr<Group> node = std::make_shared<Group>();
    AdListener listener;
};

// An owner whose callback writes into its own heap memory: one that came after the owner is
// gone would write into freed memory, which the sanitizer build reports.
struct Owner {
    explicit Owner(int& heard) : heard(heard) {}

    void hear() { seen.push_back(++heard); }

    int& heard;
    std::vector<int> seen;
    LifetimeGuard lifetime;
};

struct CallbackKind {
    const char* name;
    // Hands the owner's callback to one of the callees, as the app's modules do.
    std::function<void(Callees&, Owner&)> hand;
    // Makes the callee call back.
    std::function<void(Callees&)> fire;
};

const std::vector<CallbackKind>& kinds() {
    static const std::vector<CallbackKind> all{
        {"one-shot timer",
         [](Callees& c, Owner& o) {
             c.runtime.addTimer(
                 50, [&o] { o.hear(); }, 1, o.lifetime.owner());
         },
         [](Callees& c) { c.runtime.advance(100); }},
        {"repeating timer",
         [](Callees& c, Owner& o) {
             c.runtime.addTimer(
                 50, [&o] { o.hear(); }, 0, o.lifetime.owner());
         },
         [](Callees& c) { c.runtime.advance(200); }},
        {"tween completion",
         [](Callees& c, Owner& o) {
             c.runtime.tween(c.node, {.to = {.alpha = 0.0},
                                      .timeMs = 50,
                                      .onComplete = o.lifetime.guard([&o] { o.hear(); })});
         },
         [](Callees& c) { c.runtime.advance(100); }},
        {"tween step",
         [](Callees& c, Owner& o) {
             c.runtime.tween(
                 c.node,
                 {.to = {.x = 10.0}, .timeMs = 50, .onStep = o.lifetime.guard([&o] { o.hear(); })});
         },
         [](Callees& c) { c.runtime.advance(100); }},
        {"listener with an event",
         [](Callees& c, Owner& o) {
             c.listener = o.lifetime.guard([&o](const AdEvent&) { o.hear(); });
         },
         [](Callees& c) { c.listener(AdEvent{}); }},
    };
    return all;
}

TEST(LifetimeGuard, ACallbackThatComesAfterItsOwnerIsGoneDoesNothing) {
    for (const CallbackKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        {
            // While the owner lives the callback comes: the case really calls back.
            Callees callees;
            int heard = 0;
            Owner owner(heard);
            kind.hand(callees, owner);
            kind.fire(callees);
            EXPECT_GT(heard, 0);
        }
        {
            Callees callees;
            int heard = 0;
            auto owner = std::make_unique<Owner>(heard);
            kind.hand(callees, *owner);
            owner.reset();
            kind.fire(callees);
            EXPECT_EQ(heard, 0);
        }
    }
}

} // namespace
} // namespace velmora::platform
