// SPDX-License-Identifier: MIT
// The settings file's reader on arbitrary bytes: each input becomes velmora.conf and is read as
// start-up reads the one beside the resources.

#include "app/app_settings.h"
#include "fuzz_folder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = velmora::fuzz::FuzzFolder::path() / "velmora.conf";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    static_cast<void>(velmora::app::loadSettings(file, {}));
    return 0;
}
