// SPDX-License-Identifier: MIT
#include "store/damaged_file.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <string_view>
#include <system_error>

namespace velmora::store {
namespace {

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

// SQLite's own companions of a database file: a journal left behind would be played back into
// the fresh file, so they go with the damaged one.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// Far more than the settings file ever holds; a larger file is not read into memory.
constexpr std::uintmax_t kLargestReadBytes = 16 * 1024 * 1024;

// The length in the database header: page size (bytes 16-17, 1 meaning 65536) times page count
// (bytes 28-31), both big-endian; 0 when the header is not SQLite's.
std::size_t announcedSize(const std::string& bytes) {
    constexpr std::string_view kMagic("SQLite format 3\0", 16);
    if (bytes.size() < 100 || std::string_view(bytes).substr(0, 16) != kMagic) {
        return 0;
    }
    const auto byte = [&bytes](std::size_t i) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[i]));
    };
    std::size_t pageSize = byte(16) << 8 | byte(17);
    if (pageSize == 1) {
        pageSize = 65536;
    }
    const std::size_t pages = byte(28) << 24 | byte(29) << 16 | byte(30) << 8 | byte(31);
    return pageSize * pages;
}

} // namespace

std::optional<SqliteConnection> DamagedFile::readCopy(const std::filesystem::path& file) {
    std::error_code status;
    const auto size = std::filesystem::file_size(file, status);
    if (status || size > kLargestReadBytes) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file cut short is refused whole; given back the length its header announces, the pages
    // that survived can be read again.
    if (const std::size_t announced = announcedSize(bytes);
        announced > bytes.size() && announced <= kLargestReadBytes) {
        bytes.resize(announced, '\0');
    }
    return SqliteConnection::openImage(bytes);
}

std::optional<std::filesystem::path> DamagedFile::moveAside(const std::filesystem::path& file,
                                                            std::string& error) {
    const std::string base = file.string() + ".damaged-" + utcStamp();
    std::filesystem::path aside = base;
    std::error_code status;
    for (int n = 2; std::filesystem::exists(aside, status); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, aside, status);
    if (status) {
        error = status.message();
        return std::nullopt;
    }
    for (const char* companion : kCompanions) {
        const std::filesystem::path from = file.string() + companion;
        if (std::filesystem::exists(from, status)) {
            std::filesystem::rename(from, aside.string() + companion, status);
        }
    }
    return aside;
}

} // namespace velmora::store
