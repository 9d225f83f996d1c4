// SPDX-License-Identifier: MIT
#include "platform/display/display.h"

namespace velmora::platform {

Display::Display(std::filesystem::path resources, std::filesystem::path documents, QSize screen)
    : resources_(std::move(resources)), documents_(std::move(documents)), canvas_(screen),
      root_(std::make_shared<Group>()), overlay_(std::make_shared<Group>()),
      paintCache_(PaintCache::budgetFor(screen)) {
    // Node::onStage() climbs to the topmost node and asks whether it is a root, so without these
    // marks nothing would count as on stage.
    root_->markAsRoot();
    overlay_->markAsRoot();
}

std::shared_ptr<Group> Display::newGroup(Group* parent) {
    return place(parent, std::make_shared<Group>());
}

std::shared_ptr<Picture> Display::loadImage(const std::string& file, ImageBase base) {
    // Joined to a folder, an empty name would yield the folder itself.
    if (file.empty()) {
        return nullptr;
    }
    return images_.load((base == ImageBase::Resources ? resources_ : documents_) / file, file);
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
    // The picture decoded for this check joins the recent list if it fits, so a newImage() soon
    // after can reuse it.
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
