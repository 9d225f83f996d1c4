// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/picture.h"

#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>

namespace velmora::platform {

// Pictures decoded from files, one copy shared by every node that shows the same file. A
// picture stays known while a node holds it, and the last few asked for stay a while longer,
// so that checking a file and then showing it, or rebuilding a list, decodes it once; a picture
// that only screens left long ago showed is let go and decoded again if it is asked for again.
// A file that changes on disk is decoded again.
class DecodedImages {
public:
    static constexpr std::size_t kRecentBytes = 4u * 1024 * 1024;

    // nullptr when the file is missing, too large or does not decode; `name` is how the log
    // names it.
    std::shared_ptr<Picture> load(const std::filesystem::path& path, const std::string& name);

    // Whether pictures keep their pixels between paints, as a window that repaints them at any
    // moment needs; without, each is decoded for the paint that needs it and let go after.
    void holdPixels(bool held);

    // What the recently asked for hold on to beyond what nodes hold.
    std::size_t recentBytes() const { return recentBytes_; }

private:
    struct Entry {
        std::filesystem::file_time_type modified;
        std::weak_ptr<Picture> picture;
    };
    void keepRecent(const std::shared_ptr<Picture>& picture);

    std::map<std::filesystem::path, Entry> decoded_;
    std::list<std::shared_ptr<Picture>> recent_;
    std::size_t recentBytes_ = 0;
    bool holdsPixels_ = true;
};

} // namespace velmora::platform
