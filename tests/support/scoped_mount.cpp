// SPDX-License-Identifier: MIT
#include "support/scoped_mount.h"

#include <cerrno>
#include <cstring>
#include <sys/mount.h>

namespace velmora::testing {

ScopedMount ScopedMount::tmpfs(const std::filesystem::path& folder, std::size_t bytes) {
    ScopedMount mount;
    mount.target_ = folder;
    std::filesystem::create_directories(folder);
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        // errno is read straight after the failed call, before another system call can change it.
        mount.error_ = std::string("mount tmpfs: ") + std::strerror(errno);
        return mount;
    }
    mount.mounted_ = true;
    return mount;
}

ScopedMount ScopedMount::readOnly(const std::filesystem::path& path) {
    ScopedMount mount;
    mount.target_ = path;
    if (::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        mount.error_ = std::string("bind mount: ") + std::strerror(errno);
        return mount;
    }
    mount.mounted_ = true;
    // Linux ignores MS_RDONLY in the call that creates a bind mount, so read-only takes this
    // second call. If it fails, the writable bind is detached again and ok() is false.
    if (::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        mount.error_ = std::string("remount read-only: ") + std::strerror(errno);
        ::umount2(path.c_str(), MNT_DETACH);
        mount.mounted_ = false;
    }
    return mount;
}

ScopedMount::ScopedMount(ScopedMount&& other) noexcept
    : target_(std::move(other.target_)), mounted_(other.mounted_), error_(std::move(other.error_)) {
    // Without this, both objects would unmount the same target.
    other.mounted_ = false;
}

ScopedMount::~ScopedMount() {
    // MNT_DETACH lets the unmount go through even while a file under the target is still open.
    if (mounted_) {
        ::umount2(target_.c_str(), MNT_DETACH);
    }
}

} // namespace velmora::testing
