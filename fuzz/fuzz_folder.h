// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace velmora::fuzz {

// A fresh folder under the system's temporary directory for a target's input files, made at
// first use and removed when the run ends.
class FuzzFolder {
public:
    static const std::filesystem::path& path() {
        // Never destroyed, so that it is still there for the exit handler: libFuzzer ends the
        // run with exit(), and the folder goes then.
        static const auto* dir = [] {
            std::string pattern = (std::filesystem::temp_directory_path() / "velmora-fuzz-XXXXXX");
            if (!mkdtemp(pattern.data())) {
                std::abort();
            }
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(path(), ignored);
            });
            return new std::filesystem::path(pattern);
        }();
        return *dir;
    }
};

} // namespace velmora::fuzz
