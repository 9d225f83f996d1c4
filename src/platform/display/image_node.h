// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/node.h"
#include "platform/display/picture.h"

#include <QRectF>
#include <memory>
#include <string>

namespace velmora::platform {

// Where the file of an image node comes from.
enum class ImageBase { Resources, Documents };

class ImageNode : public Node {
public:
    ImageNode(std::string file, ImageBase base, std::shared_ptr<const Picture> picture);

    const std::string& file() const { return file_; }
    ImageBase base() const { return base_; }
    const Picture& picture() const { return *picture_; }
    double width() const { return width_; }
    double height() const { return height_; }
    // Stretches the picture to this size in canvas units.
    void setSize(double width, double height);

    QRectF localBounds() const override;

private:
    std::string file_;
    ImageBase base_;
    std::shared_ptr<const Picture> picture_;
    double width_, height_;
};

} // namespace velmora::platform
