// SPDX-License-Identifier: MIT
#pragma once

// The data server: the files of one folder over plain HTTP, with faults that tests and demos
// switch on per path to see how the app copes with a broken server.

#include "tools/feed/entity_tag_cache.h"
#include "tools/feed/listen_address.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::feedgen {

class GuardedServer;

enum class Fault { Null, Empty, Garbage, Status500, Reset, Truncate, Stall };

std::optional<Fault> faultNamed(std::string_view name);

// The file under `root` that a request path names, or nothing when the path leaves the folder
// (through "..", an absolute part or a link pointing outside).
std::optional<std::filesystem::path> resolveUnder(const std::filesystem::path& root,
                                                  std::string_view requestPath);

struct ServeOptions {
    std::filesystem::path root;
    std::string host = "127.0.0.1";
    int port = 8417;
    std::map<std::string, Fault, std::less<>> faults; // keyed by path without the leading "/"
    // Runs before a file is read for a request, with its path without the leading "/"; it may
    // rewrite the folder. Requests are served on several threads, so it guards itself.
    std::function<void(std::string_view path)> beforeServing = {};
};

// A strong validator of a body: the same bytes always give the same tag, quoted.
std::string entityTag(std::string_view body);
// An instant as an HTTP date ("Tue, 11 Dec 2018 20:31:00 GMT"), whatever the process's locale.
std::string httpDate(std::int64_t epochSeconds);
// The instant of an HTTP date in that form, or nothing when the text is not one.
std::optional<std::int64_t> parseHttpDate(std::string_view text);

class FeedServer {
public:
    explicit FeedServer(ServeOptions options);
    ~FeedServer();

    // Binds the listening socket; returns the address it really listens on (with port 0, the
    // port picked), or nothing on failure, with errno saying why.
    std::optional<ListenAddress> bind();
    // Serves until stop() is called from another thread.
    bool run();
    void stop();

private:
    ServeOptions options_;
    std::filesystem::path canonicalRoot_;
    std::unique_ptr<GuardedServer> server_;
    std::atomic<bool> stopping_{false};
    EntityTagCache tags_;
};

} // namespace velmora::feedgen
