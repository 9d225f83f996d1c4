// SPDX-License-Identifier: MIT
#include "platform/notify/push_client.h"

#include "platform/log/console_log.h"

namespace velmora::platform {

void PushClient::init(std::string appId, std::string senderNumber, PushHandler handler) {
    appId_ = std::move(appId);
    senderNumber_ = std::move(senderNumber);
    handler_ = std::move(handler);
    initialised_ = true;
}

void PushClient::deliver(const PushNotification& notification) {
    if (!handler_) {
        logLine("Push notification dropped: the push client is not initialised");
        return;
    }
    handler_(notification);
}

} // namespace velmora::platform
