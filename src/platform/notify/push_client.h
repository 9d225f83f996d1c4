// SPDX-License-Identifier: MIT
#pragma once

#include <QJsonObject>
#include <functional>
#include <optional>
#include <string>

namespace velmora::platform {

struct PushNotification {
    std::string message;
    std::optional<QJsonObject> data; // the notification's additional data, when it has any
    bool inFront = true;
};

using PushHandler = std::function<void(const PushNotification&)>;

// The push-notification service client. On the desktop no service registers; notifications
// arrive only through `deliver` (the headless driver's `push` command).
class PushClient {
public:
    void init(std::string appId, std::string senderNumber, PushHandler handler);
    bool initialised() const { return initialised_; }
    const std::string& appId() const { return appId_; }
    const std::string& senderNumber() const { return senderNumber_; }

    void deliver(const PushNotification& notification);

private:
    bool initialised_ = false;
    std::string appId_;
    std::string senderNumber_;
    PushHandler handler_;
};

} // namespace velmora::platform
