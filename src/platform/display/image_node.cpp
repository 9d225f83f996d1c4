// SPDX-License-Identifier: MIT
#include "platform/display/image_node.h"

namespace velmora::platform {

ImageNode::ImageNode(std::string file, ImageBase base, std::shared_ptr<const Picture> picture)
    : Node(NodeKind::Image), file_(std::move(file)), base_(base), picture_(std::move(picture)),
      width_(picture_->size().width()), height_(picture_->size().height()) {}

void ImageNode::setSize(double width, double height) {
    width_ = width;
    height_ = height;
    changed();
}

QRectF ImageNode::localBounds() const {
    return {-anchorX() * width_, -anchorY() * height_, width_, height_};
}

} // namespace velmora::platform
