#include "app/bracket_image.h"

#include "platform/display/image_size_check.h"

#include <QImage>
#include <QImageReader>

namespace velmora::app {

std::optional<std::string> keepBracketImage(const std::filesystem::path& downloaded, int status,
                                            const std::filesystem::path& target) {
    if (status < 200 || status > 299) {
        return "the server answered status " + std::to_string(status);
    }
    QImageReader reader(QString::fromStdString(downloaded.string()));
    reader.setDecideFormatFromContent(true);
    if (reader.format() != "png") {
        return std::string("the body is not a PNG image");
    }
    if (const auto refused = platform::refuseOversizedImage(reader)) {
        return *refused;
    }
    if (reader.read().isNull()) {
        return "the PNG image does not decode: " + reader.errorString().toStdString();
    }
    std::error_code error;
    std::filesystem::rename(downloaded, target, error);
    if (error) {
        return "it cannot replace " + target.string() + ": " + error.message();
    }
    return std::nullopt;
}

} // namespace velmora::app
