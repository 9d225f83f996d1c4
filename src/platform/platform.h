// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ads/ad_client.h"
#include "platform/ads/ad_state.h"
#include "platform/device/device.h"
#include "platform/dialogs/alerts.h"
#include "platform/dialogs/share_sheet.h"
#include "platform/display/display.h"
#include "platform/input/input.h"
#include "platform/input/keyboard_focus.h"
#include "platform/net/http_client.h"
#include "platform/notify/local_notifications.h"
#include "platform/notify/push_client.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/scene_manager.h"
#include "platform/widgets/widget_context.h"

#include <QSize>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace velmora::platform {

struct PlatformConfig {
    QSize screen{1080, 1920};
    std::int64_t wallStartMs = 0;
    std::filesystem::path resources;
    DeviceConfig device;
    AdProvider ads = AdProvider::House;
};

// Everything the app gets from the phone, in one object the app's context is built on. A test
// builds a fresh one per case.
class Platform {
public:
    explicit Platform(PlatformConfig config);

    Runtime& runtime() { return runtime_; }
    Display& display() { return display_; }
    const Display& display() const { return display_; }
    Input& input() { return input_; }
    KeyboardFocus& keyboard() { return keyboard_; }
    SceneManager& scenes() { return scenes_; }
    Alerts& alerts() { return alerts_; }
    ShareSheet& share() { return share_; }
    const ShareSheet& share() const { return share_; }
    Device& device() { return device_; }
    PushClient& push() { return push_; }
    LocalNotifications& notifications() { return notifications_; }
    const LocalNotifications& notifications() const { return notifications_; }
    HttpClient& net() { return net_; }
    AdState& ads() { return ads_; }
    WidgetContext widgets() { return {display_, runtime_, input_}; }
    const AdState& ads() const { return ads_; }
    AdClient& adClient() { return *adClient_; }
    // Tests put a scripted client in place before the app starts.
    void setAdClient(std::unique_ptr<AdClient> client) { adClient_ = std::move(client); }

    // Work the driver's `settle` waits for; tweens and requests in flight always count.
    void addActivityProbe(std::function<bool()> busy) { probes_.push_back(std::move(busy)); }
    bool busy() const;

private:
    Runtime runtime_;
    Display display_;
    Input input_;
    KeyboardFocus keyboard_;
    SceneManager scenes_;
    Alerts alerts_;
    ShareSheet share_;
    Device device_;
    PushClient push_;
    LocalNotifications notifications_;
    HttpClient net_;
    AdState ads_;
    std::unique_ptr<AdClient> adClient_;
    std::vector<std::function<bool()>> probes_;
};

} // namespace velmora::platform
