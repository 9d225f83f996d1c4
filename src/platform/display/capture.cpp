#include "platform/display/capture.h"

#include "platform/display/renderer.h"
#include "platform/log/console_log.h"

namespace velmora::platform {

bool captureGroupToJpeg(const Group& group, const std::filesystem::path& file, double scale) {
    const QImage image = renderGroup(group, scale);
    if (image.isNull()) {
        logLine("Nothing to capture for " + file.string());
        return false;
    }
    if (!image.save(QString::fromStdString(file.string()), "JPEG", 100)) {
        logLine("Cannot write capture " + file.string());
        return false;
    }
    return true;
}

} // namespace velmora::platform
