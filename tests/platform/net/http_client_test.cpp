// SPDX-License-Identifier: MIT
// The HTTP client against a loopback server in this process: text and file replies, HTTP error
// statuses, redirects, cancelling, the real-time timeout and the bounds on what a response's
// headers may bring.

#include "platform/log/console_log.h"
#include "platform/net/http_client.h"
#include "platform/net/response_head.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <map>
#include <mutex>
#include <thread>

namespace velmora::platform {
namespace {

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.Get("/text", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("hello", "text/plain");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
            r.status = 404;
            r.set_content("<html>not here</html>", "text/html");
        });
        server_.Get("/moved",
                    [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/text"); });
        server_.Get("/short", [](const httplib::Request&, httplib::Response& r) {
            // Announces 100 bytes, sends 50, then closes.
            r.set_content_provider(100, "text/plain",
                                   [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                       if (offset >= 50) {
                                           return false;
                                       }
                                       sink.write(std::string(50, 'x').data(), 50);
                                       return true;
                                   });
        });
        server_.Get("/stalled", [this](const httplib::Request&, httplib::Response& r) {
            std::unique_lock lock(stallMutex_);
            stallEnd_.wait_for(lock, kStall, [this] { return stallOver_; });
            r.set_content("late", "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
            std::this_thread::sleep_for(std::chrono::milliseconds(slowMs_));
            r.set_content("late", "text/plain");
        });
        server_.Get("/versioned", [this](const httplib::Request& request, httplib::Response& r) {
            asked_.push_back({request.get_header_value("If-None-Match"),
                              request.get_header_value("If-Modified-Since")});
            r.set_header("ETag", "\"v1\"");
            r.set_header("Last-Modified", "Tue, 11 Dec 2018 20:31:00 GMT");
            if (request.get_header_value("If-None-Match") == "\"v1\"") {
                // A 304 may state the length of the document it leaves out.
                r.status = 304;
                r.set_header("Content-Length", "8");
                return;
            }
            r.set_content("document", "application/json");
        });
        server_.Get("/big", [this](const httplib::Request&, httplib::Response& r) {
            r.set_content(big_, "application/json");
        });
        server_.Get("/chunked", [this](const httplib::Request&, httplib::Response& r) {
            // No announced length: the body grows as the pieces come.
            r.set_chunked_content_provider(
                "application/json", [this](std::size_t offset, httplib::DataSink& sink) {
                    const std::size_t piece = std::min<std::size_t>(70000, big_.size() - offset);
                    sink.write(big_.data() + offset, piece);
                    if (offset + piece == big_.size()) {
                        sink.done();
                    }
                    return true;
                });
        });
        server_.Get("/headers", [](const httplib::Request& request, httplib::Response& r) {
            // Header fields of the asked size, then a body that comes only after a while, so a
            // request that waits for it shows.
            const std::size_t filler = std::stoul(request.get_param_value("filler"));
            for (std::size_t i = 0; i * 4096 < filler; ++i) {
                r.set_header("X-Filler-" + std::to_string(i),
                             std::string(std::min<std::size_t>(4096, filler - i * 4096), 'f'));
            }
            if (request.has_param("etag")) {
                r.set_header("ETag", std::string(std::stoul(request.get_param_value("etag")), 'e'));
            }
            r.set_content_provider(2, "text/plain",
                                   [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                       std::this_thread::sleep_for(std::chrono::seconds(10));
                                       sink.write("ok", 2);
                                       return true;
                                   });
        });
        server_.Get("/tagged", [this](const httplib::Request& request, httplib::Response& r) {
            asked_.push_back({request.get_header_value("If-None-Match"),
                              request.get_header_value("If-Modified-Since")});
            r.set_header("ETag",
                         "\"" + std::string(std::stoul(request.get_param_value("etag")) - 2, 't') +
                             "\"");
            r.set_header("Last-Modified",
                         std::string(std::stoul(request.get_param_value("date")), 'd'));
            r.set_content("tagged", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the server runs would be lost and the join below would wait forever.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void TearDown() override {
        {
            const std::lock_guard lock(stallMutex_);
            stallOver_ = true;
        }
        stallEnd_.notify_all();
        // Closing the client's kept-alive connections lets the server stop at once.
        client_.reset();
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    int slowMs_ = 1500;
    // /stalled answers when the test ends or after this long: four times the timeout its test
    // asks, so a timeout that lets the reply win is one of those four times too long.
    static constexpr auto kStall = std::chrono::seconds(4);
    std::mutex stallMutex_;
    std::condition_variable stallEnd_;
    bool stallOver_ = false;
    std::vector<Validators> asked_; // the conditional headers each request of /versioned sent
    // Larger than any socket buffer, with every byte's place readable in it.
    const std::string big_ = [] {
        std::string text(3'000'001, ' ');
        for (std::size_t i = 0; i < text.size(); ++i) {
            text[i] = static_cast<char>('a' + i % 23);
        }
        return text;
    }();
    std::unique_ptr<HttpClient> client_ = std::make_unique<HttpClient>();
};

TEST_F(HttpClientTest, TextRepliesAndErrorStatusesArriveAsBodies) {
    std::vector<NetworkEvent> events;
    client_->request(url("/text"), [&](const NetworkEvent& e) { events.push_back(e); });
    client_->request(url("/missing"), [&](const NetworkEvent& e) { events.push_back(e); });
    client_->request(url("/moved"), [&](const NetworkEvent& e) { events.push_back(e); });
    EXPECT_TRUE(client_->inFlight());
    client_->waitWhileInFlight();
    ASSERT_EQ(events.size(), 3u);
    for (const NetworkEvent& e : events) {
        // A 404 is still a complete reply: isError is kept for transport failures, and the status
        // tells the rest.
        EXPECT_FALSE(e.isError) << e.errorText;
        EXPECT_EQ(e.phase, "ended");
    }
    // The three requests run together and may end in any order, so they are sorted by status. The
    // two with status 200 have the same body, so it does not matter which comes first.
    std::sort(events.begin(), events.end(),
              [](const auto& a, const auto& b) { return a.status < b.status; });
    EXPECT_EQ(events[0].status, 200);
    EXPECT_EQ(events[0].response, "hello");
    EXPECT_EQ(events[1].status, 200); // the redirect, followed
    EXPECT_EQ(events[1].response, "hello");
    EXPECT_EQ(events[2].status, 404);
    EXPECT_EQ(events[2].response, "<html>not here</html>");
}

TEST_F(HttpClientTest, AConditionalRequestSendsTheValidatorsAndAnUnchangedDocumentIs304) {
    std::vector<NetworkEvent> events;
    const auto keep = [&](const NetworkEvent& e) { events.push_back(e); };
    client_->request(url("/versioned"), keep);
    client_->waitWhileInFlight();
    ASSERT_EQ(events.size(), 1u);
    // A copy, not a reference: later replies are appended to events and may move its elements.
    const Validators known = events[0].validators;
    EXPECT_EQ(known.etag, "\"v1\"");
    EXPECT_EQ(known.lastModified, "Tue, 11 Dec 2018 20:31:00 GMT");

    client_->request(url("/versioned"), keep, HttpClient::kDefaultTimeoutS, known);
    // A tag the server does not know, without a date, must bring the full document again.
    client_->request(url("/versioned"), keep, HttpClient::kDefaultTimeoutS, {"\"v0\"", ""});
    client_->waitWhileInFlight();
    ASSERT_EQ(events.size(), 3u);
    // The first reply stays at the front; the two that ran together are sorted behind it, 200
    // before 304.
    std::sort(events.begin() + 1, events.end(),
              [](const auto& a, const auto& b) { return a.status < b.status; });
    EXPECT_FALSE(events[1].isError) << events[1].errorText;
    EXPECT_EQ(events[1].status, 200);
    EXPECT_EQ(events[1].response, "document");
    EXPECT_FALSE(events[2].isError) << events[2].errorText;
    EXPECT_EQ(events[2].status, 304);
    EXPECT_EQ(events[2].response, "");

    ASSERT_EQ(asked_.size(), 3u);
    // The plain request sends no conditional headers at all.
    EXPECT_EQ(asked_[0].etag, "");
    EXPECT_EQ(asked_[0].lastModified, "");
    // The first request had ended before the others were sent, so its place is known. The other
    // two may reach the server in either order and are looked up by their tag.
    const auto sent = std::find_if(asked_.begin(), asked_.end(),
                                   [](const Validators& v) { return v.etag == "\"v1\""; });
    ASSERT_NE(sent, asked_.end());
    EXPECT_EQ(sent->lastModified, "Tue, 11 Dec 2018 20:31:00 GMT");
    const auto onlyTag = std::find_if(asked_.begin(), asked_.end(),
                                      [](const Validators& v) { return v.etag == "\"v0\""; });
    ASSERT_NE(onlyTag, asked_.end());
    EXPECT_EQ(onlyTag->lastModified, "");
}

TEST_F(HttpClientTest, HeadersOverTheLimitEndTheRequestAtOnce) {
    const struct {
        const char* query;
        bool refused;
        // The size is in the error when Qt hands the fields over; past its own limits it
        // drops them all, and the error says so.
        const char* why;
    } cases[] = {
        {"filler=60000", false, ""},
        {"filler=70000", true, " bytes, over the limit of 65536"},
        // A single huge validator, as an attacker's server sent.
        {"filler=0&etag=122880", true, "dropped by Qt"},
        {"filler=0&etag=262144", true, "dropped by Qt"},
        {"filler=150000", true, " bytes, over the limit of 65536"},
    };
    LogCapture log;
    std::map<std::string, std::pair<NetworkEvent, qint64>> ended;
    QElapsedTimer clock;
    clock.start();
    for (const auto& c : cases) {
        client_->request(
            url(std::string("/headers?") + c.query),
            [&, query = std::string(c.query)](const NetworkEvent& e) {
                ended[query] = {e, clock.elapsed()};
            },
            20);
    }
    client_->waitWhileInFlight();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        ASSERT_EQ(ended.count(c.query), 1u);
        const auto& [event, elapsedMs] = ended[c.query];
        EXPECT_EQ(event.isError, c.refused) << event.errorText;
        if (!c.refused) {
            EXPECT_EQ(event.response, "ok");
            continue;
        }
        // Before the body was even due, with room for a loaded machine. Qt reads a header a byte
        // at a time, which takes it about a second for a megabyte.
        EXPECT_LT(elapsedMs, 8000);
        EXPECT_TRUE(event.errorText.starts_with("response headers")) << event.errorText;
        EXPECT_NE(event.errorText.find(c.why), std::string::npos) << event.errorText;
        EXPECT_TRUE(log.contains("Refused " + event.errorText + ": " +
                                 url(std::string("/headers?") + c.query)));
    }
}

TEST_F(HttpClientTest, OnlyValidatorsUpToTheLimitAreKeptAndSentBack) {
    const std::size_t limit = kMaxValidatorBytes;
    const struct {
        std::size_t etag;
        std::size_t date;
        bool keepsTag;
        bool keepsDate;
    } cases[] = {
        {limit, limit, true, true},
        {limit + 1, 29, false, true},
        {40, limit + 1, true, false},
        {30 * 1024, 30 * 1024, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.etag) + " / " + std::to_string(c.date));
        std::optional<NetworkEvent> got;
        client_->request(
            url("/tagged?etag=" + std::to_string(c.etag) + "&date=" + std::to_string(c.date)),
            [&](const NetworkEvent& e) { got = e; });
        client_->waitWhileInFlight();
        ASSERT_TRUE(got);
        ASSERT_FALSE(got->isError) << got->errorText;
        EXPECT_EQ(got->response, "tagged");
        EXPECT_EQ(got->validators.etag.size(), c.keepsTag ? c.etag : 0);
        EXPECT_EQ(got->validators.lastModified.size(), c.keepsDate ? c.date : 0);
    }

    // Handed one that is too long all the same, the client leaves it out of the request.
    asked_.clear();
    client_->request(url("/tagged?etag=10&date=10"), [](const NetworkEvent&) {},
                     HttpClient::kDefaultTimeoutS,
                     {std::string(limit + 1, 'x'), "Tue, 11 Dec 2018 20:31:00 GMT"});
    client_->request(url("/tagged?etag=10&date=10"), [](const NetworkEvent&) {},
                     HttpClient::kDefaultTimeoutS, {"\"a\"\r\nX-Injected: 1", ""});
    client_->waitWhileInFlight();
    ASSERT_EQ(asked_.size(), 2u);
    for (const Validators& sent : asked_) {
        EXPECT_EQ(sent.etag, "");
    }
    EXPECT_EQ(asked_[0].lastModified + asked_[1].lastModified, "Tue, 11 Dec 2018 20:31:00 GMT");
}

TEST_F(HttpClientTest, ALargeBodyArrivesWholeWithRoomToParseInPlace) {
    for (const char* path : {"/big", "/chunked"}) {
        std::optional<NetworkEvent> got;
        std::size_t spare = 0;
        client_->request(url(path), [&](const NetworkEvent& e) {
            // A copy of the event would not keep the spare capacity the listener is handed.
            spare = e.response.capacity() - e.response.size();
            got = e;
        });
        client_->waitWhileInFlight();
        ASSERT_TRUE(got) << path;
        ASSERT_FALSE(got->isError) << path << ": " << got->errorText;
        // Compared as a plain condition so that a failure prints the size instead of two texts of
        // three million bytes.
        EXPECT_TRUE(got->response == big_) << path << ": " << got->response.size() << " bytes";
        EXPECT_GE(spare, kBodyPadding) << path;
    }
}

TEST_F(HttpClientTest, AHandedBackBodyIsFilledInPlaceRequestAfterRequest) {
    // A refresh asks for the same documents again and again: each reply, a 304 included, lands in
    // the memory the one before it took, and the body's content is the new reply's alone.
    std::string buffer;
    const char* bufferAt = nullptr;
    struct Case {
        const char* path;
        Validators known;
        int status;
    };
    std::optional<Validators> versioned;
    for (const Case& c :
         {Case{"/big", {}, 200}, Case{"/text", {}, 200}, Case{"/versioned", {}, 200},
          Case{"/versioned", {"\"v1\"", ""}, 304}, Case{"/chunked", {}, 200}}) {
        std::optional<NetworkEvent> got;
        client_->request(
            url(c.path),
            [&](NetworkEvent& e) {
                buffer = std::move(e.response);
                got = std::move(e);
            },
            HttpClient::kDefaultTimeoutS, c.known, std::move(buffer));
        client_->waitWhileInFlight();
        ASSERT_TRUE(got) << c.path;
        ASSERT_FALSE(got->isError) << c.path << ": " << got->errorText;
        EXPECT_EQ(got->status, c.status) << c.path;
        const std::string expected = std::string(c.path) == "/text"        ? "hello"
                                     : c.status == 304                     ? ""
                                     : std::string(c.path) == "/versioned" ? "document"
                                                                           : big_;
        EXPECT_TRUE(buffer == expected) << c.path << ": " << buffer.size() << " bytes";
        if (bufferAt) {
            EXPECT_EQ(buffer.data(), bufferAt) << c.path << " was read into new memory";
        }
        bufferAt = buffer.data();
    }
}

TEST_F(HttpClientTest, NoServerIsATransportError) {
    // A privileged port nothing listens on, so no other test can take it meanwhile.
    std::optional<NetworkEvent> got;
    client_->request("http://127.0.0.1:9/x", [&](const NetworkEvent& e) { got = e; });
    client_->waitWhileInFlight();
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->isError);
    // Status 0 goes with the error because no HTTP reply was received.
    EXPECT_EQ(got->status, 0);
}

TEST_F(HttpClientTest, ABodyCutShortIsATransportError) {
    testing::TempDir dir;
    std::vector<NetworkEvent> events;
    client_->request(url("/short"), [&](const NetworkEvent& e) { events.push_back(e); });
    client_->download(url("/short"), dir.path() / "short.txt",
                      [&](const NetworkEvent& e) { events.push_back(e); });
    client_->waitWhileInFlight();
    int errors = 0;
    for (const NetworkEvent& e : events) {
        // Errors are counted rather than events, since a download can also report that it began.
        // Both the request and the download must fail once, and no event may offer a partial file.
        errors += e.isError;
        EXPECT_TRUE(e.file.empty());
    }
    EXPECT_EQ(errors, 2);
}

// The server holds the reply well past the timeout, so only the timeout can end the request in
// time; a late one would bring the reply instead of the error.
TEST_F(HttpClientTest, AStalledReplyTimesOutInRealTime) {
    std::optional<NetworkEvent> got;
    QElapsedTimer clock;
    clock.start();
    client_->request(
        url("/stalled"), [&](const NetworkEvent& e) { got = e; }, 1);
    client_->waitWhileInFlight();
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->isError);
    EXPECT_EQ(got->errorText, "no reply within 1 s");
    // Not before its second; a coarse timer may fire up to 5 % early.
    EXPECT_GE(clock.elapsed(), 950);
}

TEST_F(HttpClientTest, ACancelledRequestNeverCallsItsListener) {
    slowMs_ = 300;
    bool called = false;
    const RequestId id =
        client_->request(url("/slow"), [&](const NetworkEvent&) { called = true; });
    client_->cancel(id);
    // Cancelling takes effect at once, without waiting for the server to answer.
    EXPECT_FALSE(client_->inFlight());
    QElapsedTimer clock;
    clock.start();
    // Runs the event loop for 600 ms, twice the server's delay, so a late reply would have time to
    // arrive and reach the listener if the cancel had not held.
    while (clock.elapsed() < 600) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_FALSE(called);
    client_->cancel(id); // twice, or after the end: nothing
}

TEST_F(HttpClientTest, DownloadBeginsThenEndsWithItsFileBesideTheTarget) {
    testing::TempDir dir;
    // The test does not create "sub", so the download has to make the target's directory itself.
    const auto target = dir.path() / "sub" / "file.txt";
    std::vector<std::string> phases;
    std::filesystem::path part;
    client_->download(url("/text"), target, [&](const NetworkEvent& e) {
        ASSERT_FALSE(e.isError) << e.errorText;
        phases.push_back(e.phase);
        if (e.phase == "ended") {
            part = e.file;
            EXPECT_EQ(part.parent_path(), target.parent_path());
            // The file must be read inside the listener, because it is gone once the listener
            // returns.
            std::ifstream in(part);
            std::string body((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(body, "hello");
            EXPECT_EQ(e.status, 200);
        }
    });
    client_->waitWhileInFlight();
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "ended"}));
    // Left where it was, the part file is removed once the listener returns.
    EXPECT_FALSE(part.empty());
    EXPECT_FALSE(std::filesystem::exists(part));
    // The finished file is offered under another name beside the target; putting it in place is
    // left to the listener, and this one does not.
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(HttpClientTest, ALargeDownloadArrivesWholeInItsFile) {
    // Larger than what Qt may read ahead, so the file fills only as it is drained.
    testing::TempDir dir;
    for (const char* path : {"/big", "/chunked"}) {
        // Stays empty if the download never ends, which tells that apart from a file with nothing
        // in it.
        std::optional<std::string> written;
        client_->download(url(path), dir.path() / "big.json", [&](const NetworkEvent& e) {
            ASSERT_FALSE(e.isError) << path << ": " << e.errorText;
            if (e.phase == "ended") {
                std::ifstream in(e.file);
                // The content is copied out here because the part file does not outlive this call.
                written = std::string((std::istreambuf_iterator<char>(in)), {});
            }
        });
        client_->waitWhileInFlight();
        ASSERT_TRUE(written) << path;
        EXPECT_TRUE(*written == big_) << path << ": " << written->size() << " bytes";
    }
}

} // namespace
} // namespace velmora::platform
