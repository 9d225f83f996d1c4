#include "platform/display/display.h"

#include "platform/display/image_size_check.h"
#include "platform/log/console_log.h"

#include <QImageReader>
#include <system_error>

namespace velmora::platform {

Display::Display(std::filesystem::path resources, std::filesystem::path documents, QSize screen)
    : resources_(std::move(resources)), documents_(std::move(documents)), canvas_(screen),
      root_(std::make_shared<Group>()), overlay_(std::make_shared<Group>()) {
    root_->markAsRoot();
    overlay_->markAsRoot();
}

std::shared_ptr<Group> Display::newGroup(Group* parent) {
    return place(parent, std::make_shared<Group>());
}

std::shared_ptr<const QImage> Display::loadImage(const std::string& file, ImageBase base) {
    if (file.empty()) {
        return nullptr;
    }
    const std::filesystem::path path =
        (base == ImageBase::Resources ? resources_ : documents_) / file;
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error) {
        return nullptr;
    }
    auto cached = images_.find(path);
    if (cached != images_.end() && cached->second.modified == modified) {
        return cached->second.image;
    }
    QImageReader reader(QString::fromStdString(path.string()));
    if (const auto refused = refuseOversizedImage(reader)) {
        logLine("Cannot show image " + file + ": " + *refused);
        images_.erase(path);
        return nullptr;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        logLine("Cannot decode image " + file + ": " + reader.errorString().toStdString());
        images_.erase(path);
        return nullptr;
    }
    // Converted in place where Qt can: a decoded picture is not copied a second time.
    auto decoded = std::make_shared<const QImage>(
        std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    images_[path] = {modified, decoded};
    return decoded;
}

std::shared_ptr<ImageNode> Display::newImage(Group* parent, const std::string& file,
                                             ImageBase base) {
    auto image = loadImage(file, base);
    if (!image) {
        return nullptr;
    }
    return place(parent, std::make_shared<ImageNode>(file, base, std::move(image)));
}

bool Display::canLoadImage(const std::string& file, ImageBase base) {
    return loadImage(file, base) != nullptr;
}

std::shared_ptr<RectNode> Display::newRect(Group* parent, double x, double y, double width,
                                           double height) {
    auto rect = std::make_shared<RectNode>(width, height);
    rect->setPosition(x, y);
    return place(parent, std::move(rect));
}

std::shared_ptr<CircleNode> Display::newCircle(Group* parent, double x, double y, double radius) {
    auto circle = std::make_shared<CircleNode>(radius);
    circle->setPosition(x, y);
    return place(parent, std::move(circle));
}

std::shared_ptr<LineNode> Display::newLine(Group* parent, std::vector<QPointF> points) {
    return place(parent, std::make_shared<LineNode>(std::move(points)));
}

std::shared_ptr<TextNode> Display::newText(Group* parent, std::string text, double x, double y,
                                           TextStyle style) {
    auto node = std::make_shared<TextNode>(std::move(text), std::move(style));
    node->setPosition(x, y);
    return place(parent, std::move(node));
}

} // namespace velmora::platform
