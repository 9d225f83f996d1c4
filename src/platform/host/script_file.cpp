// SPDX-License-Identifier: MIT
#include "platform/host/script_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::platform {
namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::string megabytes(std::size_t bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

} // namespace

std::optional<std::string> readScriptFile(const std::filesystem::path& file, std::string& why) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come; the kind of
    // file is then told from what was opened, so nothing can swap it in between.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
        return std::nullopt;
    }
    const auto tooLarge = [&why] {
        why = "larger than " + megabytes(kMaxScriptBytes);
        return std::nullopt;
    };
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxScriptBytes) {
        return tooLarge();
    }
    // One byte past the limit tells a file that grew since fstat from one that fits.
    std::string text(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t used = 0;
    while (true) {
        if (used == text.size()) {
            if (text.size() > kMaxScriptBytes) {
                return tooLarge();
            }
            text.resize(std::min(text.size() * 2, kMaxScriptBytes + 1));
        }
        const ssize_t got = ::read(fd.get(), text.data() + used, text.size() - used);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            why = std::strerror(errno);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        used += static_cast<std::size_t>(got);
    }
    text.resize(used);
    std::string_view rest = text;
    for (std::size_t line = 1; !rest.empty(); ++line) {
        const std::size_t length = std::min(rest.find('\n'), rest.size());
        if (length > kMaxScriptLineBytes) {
            why = "line " + std::to_string(line) + " is longer than " +
                  std::to_string(kMaxScriptLineBytes / 1024) + " KB";
            return std::nullopt;
        }
        rest.remove_prefix(std::min(length + 1, rest.size()));
    }
    return text;
}

} // namespace velmora::platform
