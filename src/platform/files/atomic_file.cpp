// SPDX-License-Identifier: MIT
#include "platform/files/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::platform {
namespace {

std::string lastError(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

std::optional<std::string> writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return lastError("write");
        }
        // A write may take only part: after 4 of 10 bytes, the loop goes on with the last 6.
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// The rename itself lives in the folder: syncing it makes the new name survive a power cut.
void syncFolder(const std::filesystem::path& folder) {
    // A bare name such as `a.txt` has no parent path, so the current folder is opened.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::optional<std::string> AtomicFile::replace(const std::filesystem::path& file,
                                               std::string_view content) {
    std::string part = file.string() + ".XXXXXX";
    // Fills in the X's within `part` itself, giving rename and unlink the real name.
    const int fd = ::mkstemp(part.data());
    if (fd < 0) {
        return lastError("create a temporary file");
    }
    std::optional<std::string> error = writeAll(fd, content);
    if (!error && ::fsync(fd) != 0) {
        error = lastError("fsync");
    }
    struct stat written {};
    if (!error && (::fstat(fd, &written) != 0 ||
                   static_cast<std::size_t>(written.st_size) != content.size())) {
        error = "the written file has " + std::to_string(written.st_size) + " of " +
                std::to_string(content.size()) + " bytes";
    }
    if (::close(fd) != 0 && !error) {
        error = lastError("close");
    }
    // Must follow the fsync: otherwise a power cut could leave the new name on incomplete bytes.
    if (!error && ::rename(part.c_str(), file.c_str()) != 0) {
        error = lastError("rename");
    }
    if (error) {
        ::unlink(part.c_str());
        return error;
    }
    syncFolder(file.parent_path());
    return std::nullopt;
}

} // namespace velmora::platform
