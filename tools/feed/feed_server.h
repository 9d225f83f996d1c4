#pragma once

// The data server: the files of one folder over plain HTTP, with faults that tests and demos
// switch on per path to see how the app copes with a broken server.

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace velmora::feedgen {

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
};

class FeedServer {
public:
    explicit FeedServer(ServeOptions options);
    ~FeedServer();

    // Binds the listening socket; returns the port (useful with port 0), or -1 on failure.
    int bind();
    // Serves until stop() is called from another thread.
    bool run();
    void stop();

private:
    ServeOptions options_;
    std::filesystem::path canonicalRoot_;
    std::unique_ptr<httplib::Server> server_;
    std::atomic<bool> stopping_{false};
};

} // namespace velmora::feedgen
