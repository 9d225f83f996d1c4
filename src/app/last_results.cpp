// SPDX-License-Identifier: MIT
#include "app/last_results.h"

#include "platform/files/atomic_file.h"
#include "platform/log/console_log.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <fstream>
#include <simdjson.h>
#include <system_error>
#include <zlib.h>

namespace velmora::app {
namespace {

namespace fs = std::filesystem;
using platform::logLine;

constexpr const char* kManifest = "manifest.json";
constexpr const char* kPartial = "partial";
constexpr const char* kCopyPrefix = "copy-";
// A manifest names a handful of documents; anything larger is not one of ours.
constexpr qint64 kManifestLimit = 64 * 1024;

std::uint32_t checksum(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (!bytes.empty()) {
        const auto piece = static_cast<uInt>(std::min<std::size_t>(bytes.size(), 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), piece);
        bytes.remove_prefix(piece);
    }
    return static_cast<std::uint32_t>(crc);
}

// The whole file, with the parser's padding reserved past its end; none when it cannot be read
// or is not `expected` bytes long.
std::optional<std::string> readFile(const fs::path& file, std::uint64_t expected) {
    std::error_code error;
    if (!fs::is_regular_file(file, error) || fs::file_size(file, error) != expected || error) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes;
    bytes.reserve(expected + simdjson::SIMDJSON_PADDING);
    bytes.resize(expected);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(expected)) ||
        in.peek() != std::char_traits<char>::eof()) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::uint64_t> copyNumber(const std::string& name) {
    static const QRegularExpression form(QStringLiteral("^copy-([0-9]{1,18})$"));
    const auto match = form.match(QString::fromStdString(name));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).toULongLong();
}

// Files are named by position, never by a name read back from disk.
fs::path documentFile(const fs::path& folder, std::size_t index) {
    return folder / ("document-" + std::to_string(index));
}

void removeAll(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) {
        return;
    }
    fs::remove_all(path, error);
    if (error) {
        logLine("Cannot remove " + path.string() + ": " + error.message());
    }
}

} // namespace

LastResults::LastResults(fs::path folder, std::uint64_t limit)
    : folder_(std::move(folder)), limit_(limit) {}

void LastResults::abandon(const std::string& why) {
    if (!abandoned_) {
        logLine("Last results not kept: " + why);
    }
    abandoned_ = true;
    pending_.clear();
    pendingSize_ = 0;
    removeAll(folder_ / kPartial);
}

void LastResults::begin() {
    abandoned_ = false;
    pending_.clear();
    pendingSize_ = 0;
    removeAll(folder_ / kPartial);
    std::error_code error;
    fs::create_directories(folder_ / kPartial, error);
    if (error) {
        abandon("cannot make " + (folder_ / kPartial).string() + ": " + error.message());
    }
}

void LastResults::keep(std::string_view path, std::string_view body) {
    if (abandoned_) {
        return;
    }
    if (pendingSize_ + body.size() > limit_) {
        abandon("the download passes " + std::to_string(limit_) + " bytes");
        return;
    }
    if (auto why = platform::AtomicFile::replace(documentFile(folder_ / kPartial, pending_.size()),
                                                 body)) {
        abandon(*why);
        return;
    }
    pending_.push_back({std::string(path), body.size(), checksum(body)});
    pendingSize_ += body.size();
}

void LastResults::keepFile(std::string_view path, const fs::path& file) {
    if (abandoned_) {
        return;
    }
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) {
        abandon("cannot read " + file.string() + ": " + error.message());
        return;
    }
    if (pendingSize_ + size > limit_) {
        abandon("the download passes " + std::to_string(limit_) + " bytes");
        return;
    }
    if (const auto bytes = readFile(file, size)) {
        keep(path, *bytes);
    } else {
        abandon("cannot read " + file.string());
    }
}

void LastResults::commit(std::int64_t savedUtc) {
    if (abandoned_) {
        return;
    }
    std::uint64_t number = 1;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        if (const auto n = copyNumber(entry.path().filename().string())) {
            number = std::max(number, *n + 1);
        }
    }
    const std::string name = kCopyPrefix + std::to_string(number);
    fs::rename(folder_ / kPartial, folder_ / name, error);
    if (error) {
        abandon("cannot move the download to " + (folder_ / name).string() + ": " +
                error.message());
        return;
    }
    QJsonArray documents;
    for (const Document& d : pending_) {
        documents.append(QJsonObject{{"path", QString::fromStdString(d.path)},
                                     {"size", static_cast<qint64>(d.size)},
                                     {"crc32", static_cast<qint64>(d.crc)}});
    }
    const QByteArray manifest =
        QJsonDocument(QJsonObject{{"saved_utc", static_cast<qint64>(savedUtc)},
                                  {"folder", QString::fromStdString(name)},
                                  {"documents", documents}})
            .toJson(QJsonDocument::Compact);
    abandoned_ = true;
    pending_.clear();
    pendingSize_ = 0;
    if (auto why = platform::AtomicFile::replace(
            folder_ / kManifest, std::string_view(manifest.constData(), manifest.size()))) {
        logLine("Last results not kept: " + *why);
        removeAll(folder_ / name);
        return;
    }
    // The manifest now names the new copy: every other one is left over.
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const std::string other = entry.path().filename().string();
        if (other != name && copyNumber(other)) {
            removeAll(entry.path());
        }
    }
}

std::optional<LastResults::Copy> LastResults::copy() const {
    const fs::path manifestFile = folder_ / kManifest;
    std::error_code error;
    if (!fs::exists(manifestFile, error)) {
        return std::nullopt;
    }
    const auto damaged = [&](const std::string& why) -> std::optional<Copy> {
        logLine("Last results ignored, " + why);
        return std::nullopt;
    };
    const auto size = fs::file_size(manifestFile, error);
    if (error || size > static_cast<std::uint64_t>(kManifestLimit)) {
        return damaged("the manifest cannot be read");
    }
    const auto text = readFile(manifestFile, size);
    if (!text) {
        return damaged("the manifest cannot be read");
    }
    QJsonParseError parseError;
    const QJsonDocument json =
        QJsonDocument::fromJson(QByteArray::fromStdString(*text), &parseError);
    if (!json.isObject()) {
        return damaged("the manifest is damaged: " + parseError.errorString().toStdString());
    }
    const QJsonObject root = json.object();
    const std::string folder = root.value("folder").toString().toStdString();
    const QJsonValue saved = root.value("saved_utc");
    if (!copyNumber(folder) || !saved.isDouble() || !root.value("documents").isArray()) {
        return damaged("the manifest is damaged");
    }
    Copy copy;
    copy.savedUtc = saved.toInteger();
    copy.folder = folder_ / folder;
    std::uint64_t total = 0;
    for (const QJsonValue& value : root.value("documents").toArray()) {
        const QJsonObject d = value.toObject();
        const qint64 docSize = d.value("size").toInteger(-1);
        const qint64 crc = d.value("crc32").toInteger(-1);
        if (!d.value("path").isString() || docSize < 0 || crc < 0 || crc > 0xffffffffll) {
            return damaged("the manifest is damaged");
        }
        total += static_cast<std::uint64_t>(docSize);
        if (total > limit_) {
            return damaged("the manifest is damaged");
        }
        copy.documents.push_back({d.value("path").toString().toStdString(),
                                  static_cast<std::uint64_t>(docSize),
                                  static_cast<std::uint32_t>(crc)});
    }
    for (std::size_t i = 0; i < copy.documents.size(); ++i) {
        if (!readChecked(copy, i)) {
            return damaged(copy.documents[i].path + " is damaged");
        }
    }
    return copy;
}

std::optional<std::string> LastResults::readChecked(const Copy& copy, std::size_t index) const {
    const Document& d = copy.documents[index];
    auto bytes = readFile(documentFile(copy.folder, index), d.size);
    if (!bytes || checksum(*bytes) != d.crc) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> LastResults::read(const Copy& copy, std::string_view path) const {
    for (std::size_t i = 0; i < copy.documents.size(); ++i) {
        if (copy.documents[i].path == path) {
            if (auto bytes = readChecked(copy, i)) {
                return bytes;
            }
            break;
        }
    }
    logLine("Last results ignored, " + std::string(path) + " is missing or changed on disk");
    return std::nullopt;
}

} // namespace velmora::app
