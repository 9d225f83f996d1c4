// SPDX-License-Identifier: MIT
#include "platform/display/decoded_images.h"

#include <algorithm>
#include <system_error>

namespace velmora::platform {
namespace {

std::size_t bytesOf(const Picture& picture) {
    return static_cast<std::size_t>(picture.size().width()) *
           static_cast<std::size_t>(picture.size().height()) * sizeof(QRgb);
}

} // namespace

std::shared_ptr<Picture> DecodedImages::load(const std::filesystem::path& path,
                                             const std::string& name) {
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error) {
        return nullptr;
    }
    auto cached = decoded_.find(path);
    if (cached != decoded_.end() && cached->second.modified == modified) {
        if (auto picture = cached->second.picture.lock()) {
            keepRecent(picture);
            return picture;
        }
    }
    auto decoded = Picture::decode(path, name, holdsPixels_);
    if (!decoded) {
        decoded_.erase(path);
        return nullptr;
    }
    decoded_[path] = {modified, decoded};
    keepRecent(decoded);
    return decoded;
}

// Reaches later decodes through holdsPixels_ and live pictures at once, dropping expired entries
// on the way.
void DecodedImages::holdPixels(bool held) {
    holdsPixels_ = held;
    for (auto it = decoded_.begin(); it != decoded_.end();) {
        if (auto picture = it->second.picture.lock()) {
            picture->hold(held);
            ++it;
        } else {
            it = decoded_.erase(it);
        }
    }
}

void DecodedImages::keepRecent(const std::shared_ptr<Picture>& picture) {
    if (const auto at = std::find(recent_.begin(), recent_.end(), picture); at != recent_.end()) {
        recent_.splice(recent_.begin(), recent_, at);
        return;
    }
    const std::size_t cost = bytesOf(*picture);
    if (cost > kRecentBytes) {
        return;
    }
    // Ends at the latest with an empty list, since the cost alone fits. A 1024 x 1024 picture
    // costs exactly 4 MiB and pushes out the others.
    while (recentBytes_ + cost > kRecentBytes) {
        recentBytes_ -= bytesOf(*recent_.back());
        recent_.pop_back();
    }
    recent_.push_front(picture);
    recentBytes_ += cost;
}

} // namespace velmora::platform
