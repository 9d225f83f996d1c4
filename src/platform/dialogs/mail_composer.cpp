// SPDX-License-Identifier: MIT
#include "platform/dialogs/mail_composer.h"

#include "platform/device/device.h"

#include <QByteArray>

namespace velmora::platform {

std::string mailtoUrl(const std::string& to, const std::string& subject) {
    const auto encoded = [](const std::string& text, const QByteArray& keep = {}) {
        // Encoding stops characters in the text from being read as parts of the address: "Goal &
        // win" becomes "Goal%20%26%20win".
        return QByteArray::fromStdString(text).toPercentEncoding(keep).toStdString();
    };
    return "mailto:" + encoded(to, "@") + "?subject=" + encoded(subject);
}

void composeMail(Device& device, const std::string& to, const std::string& subject) {
    device.openUrl(mailtoUrl(to, subject));
}

} // namespace velmora::platform
