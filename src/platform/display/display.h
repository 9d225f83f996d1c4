// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/canvas.h"
#include "platform/display/circle_node.h"
#include "platform/display/decoded_images.h"
#include "platform/display/group.h"
#include "platform/display/image_node.h"
#include "platform/display/line_node.h"
#include "platform/display/paint_cache.h"
#include "platform/display/rect_node.h"
#include "platform/display/text_node.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::platform {

// Creates display objects and holds the stage: the app's tree, with an overlay above it for
// modal alerts. Images come from the resources folder or the documents directory.
class Display {
public:
    Display(std::filesystem::path resources, std::filesystem::path documents, QSize screen);

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }
    Group& root() { return *root_; }
    const Group& root() const { return *root_; }
    Group& overlay() { return *overlay_; }
    const Group& overlay() const { return *overlay_; }

    const std::filesystem::path& resources() const { return resources_; }
    const std::filesystem::path& documents() const { return documents_; }

    std::shared_ptr<Group> newGroup(Group* parent);
    // nullptr when the file is missing or does not decode: the caller picks a placeholder.
    std::shared_ptr<ImageNode> newImage(Group* parent, const std::string& file,
                                        ImageBase base = ImageBase::Resources);
    bool canLoadImage(const std::string& file, ImageBase base = ImageBase::Resources);
    std::shared_ptr<RectNode> newRect(Group* parent, double x, double y, double width,
                                      double height);
    std::shared_ptr<CircleNode> newCircle(Group* parent, double x, double y, double radius);
    std::shared_ptr<LineNode> newLine(Group* parent, std::vector<QPointF> points);
    std::shared_ptr<TextNode> newText(Group* parent, std::string text, double x, double y,
                                      TextStyle style);

    // Whether decoded pictures keep their pixels between paints (see DecodedImages).
    void holdPicturePixels(bool held) { images_.holdPixels(held); }

    // Pictures and texts as the renderer last painted them; painting the stage reuses them.
    PaintCache& paintCache() const { return paintCache_; }

    // Where a strip pinned to the foot of the screen (the banner) begins, in canvas units, while
    // one shows: the scroll views it covers keep room to bring their ends out from under it.
    std::optional<double> footerTop() const { return footerTop_; }
    void setFooterTop(std::optional<double> top) { footerTop_ = top; }

private:
    std::shared_ptr<Picture> loadImage(const std::string& file, ImageBase base);

    template <typename T> std::shared_ptr<T> place(Group* parent, std::shared_ptr<T> node) {
        if (parent) {
            parent->insert(node);
        }
        return node;
    }

    std::filesystem::path resources_;
    std::filesystem::path documents_;
    Canvas canvas_;
    std::shared_ptr<Group> root_;
    std::shared_ptr<Group> overlay_;
    DecodedImages images_;
    mutable PaintCache paintCache_;
    std::optional<double> footerTop_;
};

} // namespace velmora::platform
