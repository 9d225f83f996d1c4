// SPDX-License-Identifier: MIT
#include "tools/feed/feed_server.h"

#include "tools/feed/guarded_server.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <httplib.h>
#include <iostream>
#include <iterator>
#include <mutex>
#include <sys/socket.h>
#include <thread>

namespace velmora::feedgen {
namespace {

namespace fs = std::filesystem;

// Begins with plain text, so a JSON parser fails at the first character although a JSON fragment
// follows later.
constexpr std::string_view kGarbage = "<<< velmora feed: this body is not JSON {\"fixtures\": [";
constexpr std::string_view kErrorPage =
    "<!DOCTYPE html>\n<html><head><title>500 Internal Server Error</title></head>\n"
    "<body><h1>Internal Server Error</h1><p>The server could not complete the request.</p>"
    "</body></html>\n";
// Caps how long a stalled answer can hold a worker thread when neither the client nor the server
// ends it.
constexpr auto kStallLimit = std::chrono::seconds(60);

// Handlers log from several threads; the lock keeps each line whole.
std::mutex logMutex;

void logLine(const std::string& line) {
    const std::lock_guard lock(logMutex);
    std::cout << line << std::endl;
}

// The match is case-sensitive, so "A.PNG" is sent as application/octet-stream.
std::string contentTypeOf(const fs::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".json") {
        return "application/json; charset=utf-8";
    }
    if (extension == ".png") {
        return "image/png";
    }
    if (extension == ".html") {
        return "text/html; charset=utf-8";
    }
    return "application/octet-stream";
}

// Returns nothing when the file cannot be opened. An empty file gives an empty string instead,
// which the caller serves as a normal body. Binary mode keeps the bytes as they are on disk.
std::optional<std::string> readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The single source of the fault names: faultNamed searches through it and the logger prints it.
// Without a default case, a compiler can warn when a new fault is not handled.
std::string_view faultName(Fault fault) {
    switch (fault) {
    case Fault::Null:
        return "null";
    case Fault::Empty:
        return "empty";
    case Fault::Garbage:
        return "garbage";
    case Fault::Status500:
        return "status500";
    case Fault::Reset:
        return "reset";
    case Fault::Truncate:
        return "truncate";
    case Fault::Stall:
        return "stall";
    }
    return "";
}

// Ports are stored in network byte order, so ntohs is needed before comparing with the request's
// port. Other address families give -1.
int peerPort(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) {
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    }
    if (address.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    }
    return -1;
}

// httplib does not hand its handlers the connection, so the socket is found among the process's
// descriptors by the client's port, and aborted: the linger setting makes the close a reset, and
// the response that httplib then tries to write goes nowhere.
void abortConnection(const httplib::Request& request) {
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", error)) {
        int descriptor = -1;
        try {
            // Entries are named by descriptor number; a name that is not a number makes stoi throw
            // and is skipped.
            descriptor = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        // getpeername fails on files, pipes and listening sockets, so only connected sockets get
        // as far as the port comparison.
        if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &length) != 0 ||
            peerPort(peer) != request.remote_port) {
            continue;
        }
        // Linger on with a zero timeout: closing then drops unsent data and sends a reset. It must
        // be set before the socket is closed.
        const linger abortive{1, 0};
        setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        // Shut down but not closed, because httplib still owns the descriptor. If it were closed
        // here, another thread could be given the same number before httplib closes it again.
        shutdown(descriptor, SHUT_RDWR);
        return;
    }
}

// Indexed by tm_wday, where 0 is Sunday. The views come from string literals, so data() ends in a
// zero byte and can go to snprintf.
constexpr std::array<std::string_view, 7> kWeekdays{"Sun", "Mon", "Tue", "Wed",
                                                    "Thu", "Fri", "Sat"};
// Indexed by tm_mon, where 0 is January; parseHttpDate uses the position found here as the month.
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Whole seconds since 1970, because HTTP dates carry no fractions and the two are compared in
// notModified. A file whose time cannot be read counts as 0.
std::int64_t modifiedAt(const fs::path& file) {
    std::error_code error;
    const auto written = fs::last_write_time(file, error);
    if (error) {
        return 0;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::file_clock::to_sys(written).time_since_epoch())
        .count();
}

// If-None-Match compares weakly: "W/" marks do not matter, and "*" matches any version.
bool tagListed(std::string_view list, std::string_view tag) {
    // Takes one item per pass. Splitting at every comma is enough because the tags made by
    // entityTag are quoted hex digits and contain none. For the list "a", W/"b" and the tag "b",
    // the second pass strips the space and the W/ and then matches.
    while (!list.empty()) {
        const auto comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        while (!item.empty() && item.front() == ' ') {
            item.remove_prefix(1);
        }
        while (!item.empty() && item.back() == ' ') {
            item.remove_suffix(1);
        }
        if (item.starts_with("W/")) {
            item.remove_prefix(2);
        }
        if (item == "*" || item == tag) {
            return true;
        }
    }
    return false;
}

// The validator that has one decides: the tag when the request sends If-None-Match, else the
// date, so a file rewritten within the second of its last version is still sent again.
bool notModified(const httplib::Request& request, std::string_view tag, std::int64_t modified) {
    if (request.has_header("If-None-Match")) {
        return tagListed(request.get_header_value("If-None-Match"), tag);
    }
    if (request.has_header("If-Modified-Since")) {
        // A date that cannot be parsed counts as no match, so the full body is sent.
        const auto since = parseHttpDate(request.get_header_value("If-Modified-Since"));
        return since && modified <= *since;
    }
    return false;
}

} // namespace

std::string entityTag(std::string_view body) {
    // FNV-1a over the bytes: cheap, stable across runs and machines, enough to tell versions of
    // a document apart.
    std::uint64_t hash = 14695981039346656037ull;
    // The byte must be unsigned: a negative char would be sign-extended and change the upper bits
    // of the hash. The multiplication wraps modulo 2^64, as the hash intends.
    for (const unsigned char byte : body) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    char text[24];
    // Padded to 16 digits, so the tag is 18 characters with its quotes and fits the buffer with
    // its terminator.
    std::snprintf(text, sizeof text, "\"%016llx\"", static_cast<unsigned long long>(hash));
    return text;
}

std::string httpDate(std::int64_t epochSeconds) {
    const std::time_t t = epochSeconds;
    std::tm utc{};
    // gmtime_r fills the caller's struct; plain gmtime may share one between the threads that
    // serve requests.
    gmtime_r(&t, &utc);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT",
                  kWeekdays[static_cast<std::size_t>(utc.tm_wday)].data(), utc.tm_mday,
                  kMonths[static_cast<std::size_t>(utc.tm_mon)].data(), utc.tm_year + 1900,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

// Reads the form that httpDate writes. All eight fields must be present and the zone must be GMT.
// The weekday is read but not compared with the date.
std::optional<std::int64_t> parseHttpDate(std::string_view text) {
    char weekday[4] = {};
    char month[4] = {};
    std::tm utc{};
    char zone[4] = {};
    // sscanf needs a terminated string, which a view does not promise.
    const std::string copy(text);
    if (std::sscanf(copy.c_str(), "%3s, %d %3s %d %d:%d:%d %3s", weekday, &utc.tm_mday, month,
                    &utc.tm_year, &utc.tm_hour, &utc.tm_min, &utc.tm_sec, zone) != 8 ||
        std::string_view(zone) != "GMT") {
        return std::nullopt;
    }
    const auto found = std::find(kMonths.begin(), kMonths.end(), std::string_view(month));
    if (found == kMonths.end()) {
        return std::nullopt;
    }
    utc.tm_mon = static_cast<int>(found - kMonths.begin());
    // sscanf stored the full year, while tm counts from 1900: 2018 becomes 118.
    utc.tm_year -= 1900;
    // timegm reads the fields as UTC; mktime would apply the local time zone.
    return static_cast<std::int64_t>(timegm(&utc));
}

// Compares with faultName, so names read and names logged cannot differ. A new fault has to be
// added to this list as well to be found.
std::optional<Fault> faultNamed(std::string_view name) {
    for (const Fault fault : {Fault::Null, Fault::Empty, Fault::Garbage, Fault::Status500,
                              Fault::Reset, Fault::Truncate, Fault::Stall}) {
        if (faultName(fault) == name) {
            return fault;
        }
    }
    return std::nullopt;
}

std::optional<fs::path> resolveUnder(const fs::path& root, std::string_view requestPath) {
    // A zero byte would end the path early once it reaches the system calls, so the file opened
    // would not be the one checked.
    if (requestPath.find('\0') != std::string_view::npos ||
        requestPath.find('\\') != std::string_view::npos) {
        return std::nullopt;
    }
    // Joining an absolute path to the base would replace the base, so all leading slashes go
    // first.
    while (!requestPath.empty() && requestPath.front() == '/') {
        requestPath.remove_prefix(1);
    }
    const fs::path relative{std::string(requestPath)};
    for (const fs::path& part : relative) {
        // Refused even where the path would stay inside, as in "a/../b".
        if (part == "..") {
            return std::nullopt;
        }
    }
    std::error_code error;
    // The weak form accepts a path whose last parts do not exist, so a missing file still resolves
    // and can be answered with 404 instead of 403.
    const fs::path base = fs::weakly_canonical(root, error);
    if (error) {
        return std::nullopt;
    }
    const fs::path target = fs::weakly_canonical(base / relative, error);
    if (error) {
        return std::nullopt;
    }
    // Links inside the folder may not lead out of it either.
    const auto [rootEnd, targetIt] =
        std::mismatch(base.begin(), base.end(), target.begin(), target.end());
    // The whole base must be a prefix of the target. Comparing path components rather than
    // characters keeps a root of /srv/feed from admitting /srv/feed2.
    if (rootEnd != base.end()) {
        return std::nullopt;
    }
    return target;
}

namespace {
void serveRequest(const ServeOptions& options, const std::atomic<bool>& stopping,
                  EntityTagCache& tags, const httplib::Request& request,
                  httplib::Response& response);
} // namespace

FeedServer::FeedServer(ServeOptions options)
    : options_(std::move(options)),
      server_(std::make_unique<GuardedServer>([](const std::string& line) { logLine(line); })) {
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        serveRequest(options_, stopping_, tags_, request, response);
    });
    server_->set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        std::string line = request.method + " " + request.path + " " +
                           std::to_string(response.status) + " " +
                           std::to_string(response.body.size()) + " bytes";
        std::string_view path = request.path;
        path.remove_prefix(path.empty() ? 0 : 1);
        if (const auto fault = options_.faults.find(path); fault != options_.faults.end()) {
            line += " [fault " + std::string(faultName(fault->second)) + "]";
        }
        logLine(request.remote_addr + " " + line);
    });
}

// Defined here because the unique_ptr must see the complete httplib::Server, which the header only
// declares.
FeedServer::~FeedServer() = default;

namespace {

void serveRequest(const ServeOptions& options, const std::atomic<bool>& stopping,
                  EntityTagCache& tags, const httplib::Request& request,
                  httplib::Response& response) {
    const auto file = resolveUnder(options.root, request.path);
    if (!file) {
        response.status = 403;
        response.set_content("403 Forbidden: outside the served folder\n", "text/plain");
        return;
    }
    std::string_view path = request.path;
    path.remove_prefix(path.empty() ? 0 : 1);
    if (options.beforeServing) {
        options.beforeServing(path);
    }
    const auto fault = options.faults.find(path);
    if (fault != options.faults.end()) {
        switch (fault->second) {
        case Fault::Null:
            response.set_content("null", "application/json; charset=utf-8");
            return;
        case Fault::Empty:
            response.set_content("", contentTypeOf(*file));
            return;
        case Fault::Garbage:
            response.set_content(std::string(kGarbage), "text/plain; charset=utf-8");
            return;
        case Fault::Status500:
            response.status = 500;
            response.set_content(std::string(kErrorPage), "text/html; charset=utf-8");
            return;
        case Fault::Reset:
            abortConnection(request);
            return;
        case Fault::Truncate:
        case Fault::Stall:
            break;
        }
    }
    // Taken before the read: a version written meanwhile then never looks older than it is.
    const std::int64_t modified = modifiedAt(*file);
    const auto stamp = fs::is_regular_file(*file) ? stampOf(*file) : std::nullopt;
    const auto answerWith = [&](const std::string& tag) {
        response.set_header("ETag", tag);
        response.set_header("Last-Modified", httpDate(modified));
        if (notModified(request, tag, modified)) {
            response.status = 304;
            return true;
        }
        return false;
    };
    if (fault == options.faults.end() && stamp) {
        if (const auto tag = tags.find(*file, *stamp); tag && answerWith(*tag)) {
            return;
        }
    }
    auto body = stamp ? readWhole(*file) : std::nullopt;
    if (!body) {
        response.status = 404;
        response.set_content("404 Not Found\n", "text/plain");
        return;
    }
    if (fault == options.faults.end()) {
        std::string tag = entityTag(*body);
        // Kept only when no other version was written during the read.
        if (stampOf(*file) == stamp) {
            tags.keep(*file, *stamp, tag);
        }
        if (answerWith(tag)) {
            return;
        }
        response.set_content(std::move(*body), contentTypeOf(*file));
        return;
    }
    const std::size_t size = body->size();
    auto shared = std::make_shared<std::string>(std::move(*body));
    if (fault->second == Fault::Truncate) {
        // Announces the whole length, sends half, then gives up: the client sees a short body.
        response.set_content_provider(
            size, contentTypeOf(*file),
            [shared](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                const std::size_t half = shared->size() / 2;
                if (offset >= half) {
                    return false;
                }
                sink.write(shared->data() + offset, std::min(length, half - offset));
                return true;
            });
        return;
    }
    // Stall: the headers go out, the body never comes, until the client or the server quits.
    response.set_content_provider(
        size, contentTypeOf(*file), [&stopping](std::size_t, std::size_t, httplib::DataSink& sink) {
            const auto deadline = std::chrono::steady_clock::now() + kStallLimit;
            while (!stopping && sink.is_writable() && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            return false;
        });
}

} // namespace

std::optional<ListenAddress> FeedServer::bind() {
    return server_->bindTo(options_.host, options_.port);
}

bool FeedServer::run() {
    return server_->listen_after_bind();
}

void FeedServer::stop() {
    stopping_ = true;
    server_->stop();
    server_->close();
}

} // namespace velmora::feedgen
