// SPDX-License-Identifier: MIT
#include "platform/host/driver.h"

#include "platform/display/capture.h"
#include "platform/host/dump.h"
#include "platform/log/console_log.h"

#include <QFile>
#include <QJsonDocument>
#include <algorithm>
#include <iostream>

namespace velmora::platform {

Driver::Driver(Platform& platform, std::function<void()> deliverEvents)
    : platform_(platform), deliverEvents_(std::move(deliverEvents)) {
    // Only a shot paints here, and it keeps what it scales in the paint cache until it is
    // written: a picture's decoded pixels are needed just while the shot scales it.
    platform_.display().holdPicturePixels(false);
    // Nothing moves while a shot paints, and a picture larger than the screen (the cropped
    // background, a zoomed bracket) is needed only where the screen shows it.
    platform_.display().paintCache().keepOnlyWhatShows(platform_.display().canvas().screen());
}

void Driver::advance(double ms) {
    // The virtual clock never runs ahead of the network: while a request is in flight it holds,
    // and the driver waits in real time for the reply, so a script gives the same result on a
    // fast or a slow machine.
    double left = ms;
    while (left > 1e-9) {
        platform_.net().waitWhileInFlight();
        // Frames in which nothing moves and no timer falls due change nothing, so the clock
        // crosses them at once: a long wait on a quiet screen ends without stepping each one.
        if (!platform_.busy() && !platform_.input().touchActive()) {
            left = platform_.runtime().skipIdleFrames(left);
            if (left <= 1e-9) {
                break;
            }
        }
        const double dt = std::min(Runtime::kFrameMs, left);
        platform_.runtime().step(dt);
        left -= dt;
        // Only a request in flight has anything to deliver between frames; looking for events
        // after every frame of a long wait would cost more than the frames themselves.
        if (deliverEvents_ && platform_.net().inFlight()) {
            deliverEvents_();
        }
    }
}

void Driver::settle(double maxMs) {
    double spent = 0;
    while (spent < maxMs && !platform_.device().quitRequested()) {
        if (deliverEvents_) {
            deliverEvents_();
        }
        if (!platform_.busy()) {
            return;
        }
        const double dt = std::min(Runtime::kFrameMs, maxMs - spent);
        advance(dt);
        spent += dt;
    }
}

void Driver::tap(QPointF point) {
    platform_.input().touch(TouchPhase::Began, point);
    platform_.input().touch(TouchPhase::Ended, point);
}

bool Driver::tapText(const std::string& text) {
    auto at = findDrawnText(platform_, text);
    if (at) {
        tap(*at);
    }
    return at.has_value();
}

bool Driver::tapImage(const std::string& file) {
    auto at = findDrawnImage(platform_, file);
    if (at) {
        tap(*at);
    }
    return at.has_value();
}

void Driver::drag(QPointF from, QPointF to, double ms) {
    Input& input = platform_.input();
    input.touch(TouchPhase::Began, from);
    const int frames = std::max(1, static_cast<int>(ms / Runtime::kFrameMs));
    for (int i = 1; i <= frames; ++i) {
        advance(ms / frames);
        const double k = static_cast<double>(i) / frames;
        input.touch(TouchPhase::Moved, from + (to - from) * k);
    }
    input.touch(TouchPhase::Ended, to);
}

void Driver::backKey() {
    if (platform_.device().profile() != PlatformProfile::Android) {
        logLine("key back: no back key on ios");
        return;
    }
    Input& input = platform_.input();
    const bool down = input.key("back", KeyPhase::Down);
    const bool up = input.key("back", KeyPhase::Up);
    if (!down && !up) {
        platform_.device().quit();
    }
}

void Driver::keyboardKey(FocusKey key) {
    KeyboardFocus& keyboard = platform_.keyboard();
    if (!keyboard.key(key)) {
        logLine(std::string("key: nothing to move, press or scroll"));
    }
}

void Driver::push(const std::string& json) {
    PushNotification notification;
    if (json != "-") {
        QJsonParseError error{};
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
        if (doc.isObject()) {
            notification.data = doc.object();
        } else {
            logLine("push: additional data is not a JSON object: " + json);
        }
    }
    platform_.push().deliver(notification);
}

bool Driver::tapNotification(std::size_t place) {
    LocalNotifications& notifications = platform_.notifications();
    if (place < 1 || place > notifications.shown().size()) {
        return false;
    }
    // Opening a notification brings the app to the front, as the window comes up on a click.
    platform_.device().setInForeground(true);
    notifications.open(notifications.shown()[place - 1].payload);
    return true;
}

bool Driver::shot(const std::string& file) {
    const bool saved = captureScreenToPng(platform_.display(), file);
    // Headless, nothing is painted between shots, and the next shot is most often of another
    // screen: what this one cached would only sit in memory until then.
    platform_.display().paintCache().clear();
    return saved;
}

bool Driver::dump(const std::string& file) {
    QFile out(QString::fromStdString(file));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    out.write(QJsonDocument(dumpState(platform_)).toJson(QJsonDocument::Indented));
    return true;
}

int Driver::execute(const ScriptCommand& c) {
    // The keyboard's focus follows what the last command changed before this one looks.
    platform_.keyboard().refresh();
    const auto number = [&c](std::size_t i) { return c.numbers.at(i); };
    const std::string where = "line " + std::to_string(c.line) + ": ";
    if (c.name == "wait") {
        advance(number(0));
    } else if (c.name == "settle") {
        settle(c.numbers.empty() ? 30000 : number(0));
    } else if (c.name == "tap") {
        tap({number(0), number(1)});
    } else if (c.name == "tap-text") {
        if (!tapText(c.args.at(0))) {
            std::cerr << where << "no drawn text \"" << c.args.at(0) << "\" to tap\n";
            return 1;
        }
    } else if (c.name == "tap-image") {
        if (!tapImage(c.args.at(0))) {
            std::cerr << where << "no drawn image " << c.args.at(0) << " to tap\n";
            return 1;
        }
    } else if (c.name == "drag") {
        drag({number(0), number(1)}, {number(2), number(3)},
             c.numbers.size() > 4 ? number(4) : 300);
    } else if (c.name == "key") {
        if (const auto focusKey = focusKeyNamed(c.args.at(0))) {
            keyboardKey(*focusKey);
        } else {
            backKey();
        }
    } else if (c.name == "push") {
        push(c.args.at(0));
    } else if (c.name == "tap-notification") {
        const auto place = static_cast<std::size_t>(number(0));
        if (!tapNotification(place)) {
            std::cerr << where << "no notification " << place
                      << " to tap: " << platform_.notifications().shown().size()
                      << " shown so far\n";
            return 2;
        }
    } else if (c.name == "shot") {
        if (!shot(c.args.at(0))) {
            std::cerr << where << "cannot write " << c.args.at(0) << "\n";
            return 2;
        }
    } else if (c.name == "dump") {
        if (!dump(c.args.at(0))) {
            std::cerr << where << "cannot write " << c.args.at(0) << "\n";
            return 2;
        }
    } else if (c.name == "expect-text" || c.name == "expect-no-text") {
        const auto texts = drawnTexts(platform_);
        const bool present = std::find(texts.begin(), texts.end(), c.args.at(0)) != texts.end();
        const bool wanted = c.name == "expect-text";
        if (present != wanted) {
            std::cerr << where << "expected " << (wanted ? "" : "no ") << "drawn text \""
                      << c.args.at(0) << "\"\n";
            return 1;
        }
    }
    return 0;
}

int Driver::run(const std::vector<ScriptCommand>& script) {
    for (const ScriptCommand& command : script) {
        if (command.name == "exit" || platform_.device().quitRequested()) {
            break;
        }
        if (const int status = execute(command); status != 0) {
            return status;
        }
    }
    return 0;
}

} // namespace velmora::platform
