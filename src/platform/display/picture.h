// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace velmora::platform {

// A picture file as the nodes that show it share it. Its size is known from its first decode.
// A held picture keeps its pixels; one that is not keeps them only while someone paints from
// them and decodes the file again when they are next asked for, so that the pixels of a picture
// whose scaled form is already painted are not kept beside it.
class Picture {
public:
    // nullptr when the file is missing, too large or does not decode; `name` is how the log
    // names it.
    static std::shared_ptr<Picture> decode(const std::filesystem::path& path,
                                           const std::string& name, bool held);

    Picture(std::filesystem::path path, std::string name, std::shared_ptr<const QImage> pixels,
            bool held);

    QSize size() const { return size_; }
    // Names the picture in the paint cache across every decode of it.
    std::uint64_t key() const { return key_; }

    // The pixels, decoded again if they were let go. When the file no longer decodes, a
    // transparent picture of the same size, and a line in the log.
    std::shared_ptr<const QImage> pixels() const;

    // Whether the pixels are decoded now, held or still painted from.
    bool decoded() const { return !current_.expired(); }
    // Letting go drops the pixels as soon as nobody paints from them; holding again keeps them
    // from the next time they are decoded.
    void hold(bool held);

private:
    std::filesystem::path path_;
    std::string name_;
    QSize size_;
    std::uint64_t key_;
    bool holds_;
    mutable std::shared_ptr<const QImage> held_;
    mutable std::weak_ptr<const QImage> current_;
};

} // namespace velmora::platform
