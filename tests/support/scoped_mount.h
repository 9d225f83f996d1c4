// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace velmora::testing {

// A mount for the length of a test: a small tmpfs (a disk that fills up), or a path bound onto
// itself read-only (a file or folder that even root cannot write). Needs the right to mount;
// when the machine refuses, ok() is false and error() says why, for the test to skip.
class ScopedMount {
public:
    static ScopedMount tmpfs(const std::filesystem::path& folder, std::size_t bytes);
    static ScopedMount readOnly(const std::filesystem::path& path);
    ~ScopedMount();
    ScopedMount(ScopedMount&& other) noexcept;
    ScopedMount(const ScopedMount&) = delete;
    ScopedMount& operator=(const ScopedMount&) = delete;
    ScopedMount& operator=(ScopedMount&&) = delete;

    bool ok() const { return mounted_; }
    const std::string& error() const { return error_; }

private:
    ScopedMount() = default;

    std::filesystem::path target_;
    bool mounted_ = false;
    std::string error_;
};

} // namespace velmora::testing
