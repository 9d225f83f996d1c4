// SPDX-License-Identifier: MIT
// `velmora-feed serve` end to end on a free loopback port, with a real HTTP client.

#include "tools/feed/feed_process.h"
#include "tools/feed/feed_server.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <httplib.h>
#include <simdjson.h>
#include <thread>

namespace velmora::feedtest {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCupFixtures = "Apps/Sardeno/fixtures_sardeno.json";
constexpr const char* kBracket = "Apps/Ulvenor/img_ulvenor.png";

class FeedServe : public testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new QTemporaryDir;
        ASSERT_EQ(generateFeed(root(), {"--season", "synthetic", "--now", "2018-12-11T20:31:00Z"}),
                  0);
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static fs::path root() { return folder_->path().toStdString(); }

    static httplib::Client clientFor(const ServedFeed& server) {
        httplib::Client client("127.0.0.1", server.port());
        // The short timeouts keep a stalled server from holding up the suite. The read timeout is
        // also what ends the request in the "stall" case below.
        client.set_connection_timeout(std::chrono::seconds(2));
        client.set_read_timeout(std::chrono::seconds(2));
        return client;
    }

    // A pointer, so that the folder is created and removed by the suite hooks and not during
    // static initialisation.
    static QTemporaryDir* folder_;
};

QTemporaryDir* FeedServe::folder_ = nullptr;

// Fetches each resource over HTTP and compares it with the file on disk, then asks for a name that
// does not exist.
TEST_F(FeedServe, ServesEveryResourceByteExactWithItsContentType) {
    ServedFeed server(root(), {});
    ASSERT_GT(server.port(), 0);
    httplib::Client client = clientFor(server);
    const std::vector<std::pair<std::string, std::string>> resources{
        {kCupFixtures, "application/json"},
        {"Apps/Brenlo/fixtures_brenlo.json", "application/json"},
        {"Apps/Ulvenor/fixtures_ulvenor_scorers.json", "application/json"},
        {kBracket, "image/png"},
        {"Apps/Brenlo/fixtures_brenlo_scorers.json", "application/json"}};
    for (const auto& [path, type] : resources) {
        const auto response = client.Get("/" + path);
        // The result is empty when no response arrived, so it has to be tested before it is
        // dereferenced.
        ASSERT_TRUE(response) << path << ": " << httplib::to_string(response.error());
        EXPECT_EQ(response->status, 200);
        EXPECT_EQ(response->body, readFile(root() / path)) << path;
        // Only the start is compared, which leaves room for a parameter such as a charset after
        // the type.
        EXPECT_TRUE(response->get_header_value("Content-Type").starts_with(type)) << path;
    }
    const auto missing = client.Get("/Apps/Brenlo/nothing.json");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
}

TEST_F(FeedServe, RefusesPathsThatLeaveTheFolder) {
    ServedFeed server(root(), {});
    ASSERT_GT(server.port(), 0);
    httplib::Client client = clientFor(server);
    // The dot segments come plain and percent-encoded, %2e being a dot and %2f a slash, so a check
    // made only on the raw text would not catch them all.
    for (const char* path : {"/../../../../etc/passwd", "/Apps/../../etc/passwd",
                             "/Apps/%2e%2e/%2e%2e/etc/passwd", "/..%2f..%2fetc%2fpasswd"}) {
        const auto response = client.Get(path);
        ASSERT_TRUE(response) << path;
        // The exact error status is left open. What counts is that the answer is not 200 and that
        // no text from a password file shows up in it.
        EXPECT_NE(response->status, 200) << path;
        EXPECT_EQ(response->body.find("root:"), std::string::npos) << path;
    }
}

// Calls the path resolution directly, without a server, with a real file, a path through a
// symbolic link to another folder and a path with dot segments.
TEST(FeedServeResolve, LinksLeadingOutOfTheFolderAreRefused) {
    QTemporaryDir served;
    QTemporaryDir outside;
    const fs::path root = served.path().toStdString();
    fs::create_directories(root / "Apps");
    std::ofstream(root / "Apps" / "inside.json") << "{}";
    fs::create_directory_symlink(outside.path().toStdString(), root / "Apps" / "escape");
    // The expected path is made canonical too, since the temporary folder may itself lie behind a
    // link.
    EXPECT_EQ(feedgen::resolveUnder(root, "/Apps/inside.json"),
              fs::weakly_canonical(root / "Apps" / "inside.json"));
    EXPECT_FALSE(feedgen::resolveUnder(root, "/Apps/escape/secret.json"));
    EXPECT_FALSE(feedgen::resolveUnder(root, "/Apps/../../secret.json"));
}

// One row of the fault table: `kind` is passed to the server as it stands, and `check` judges the
// result of a single request.
struct FaultCase {
    const char* kind;
    // Checks what the client saw; `original` is the file's real content.
    std::function<void(const httplib::Result&, const std::string& original)> check;
};

// Starts a new server for each kind, with the fault set on the cup fixtures, and lets the row's
// check look at the response.
TEST_F(FeedServe, EachFaultKindIsWhatAClientSees) {
    const std::vector<FaultCase> cases{
        {"null",
         [](const httplib::Result& r, const std::string&) {
             // A failed ASSERT in these lambdas leaves only the lambda, so the loop still goes on
             // to its other checks.
             ASSERT_TRUE(r);
             EXPECT_EQ(r->status, 200);
             EXPECT_EQ(r->body, "null");
         }},
        {"empty",
         [](const httplib::Result& r, const std::string&) {
             ASSERT_TRUE(r);
             EXPECT_EQ(r->status, 200);
             EXPECT_TRUE(r->body.empty());
         }},
        {"garbage",
         [](const httplib::Result& r, const std::string&) {
             ASSERT_TRUE(r);
             EXPECT_EQ(r->status, 200);
             simdjson::dom::parser parser;
             // simdjson reads a little beyond the end of its input, so the body is copied into a
             // padded string before parsing. Any parse error will do.
             EXPECT_NE(parser.parse(simdjson::padded_string(r->body)).error(), simdjson::SUCCESS);
         }},
        {"status500",
         [](const httplib::Result& r, const std::string&) {
             ASSERT_TRUE(r);
             EXPECT_EQ(r->status, 500);
             EXPECT_NE(r->body.find("<html>"), std::string::npos);
         }},
        {"reset",
         [](const httplib::Result& r, const std::string&) {
             // The connection must fail without a response. The status is read only if one did
             // arrive, to show it in the message.
             EXPECT_FALSE(r) << "a response arrived: " << r->status;
         }},
        {"truncate",
         [](const httplib::Result& r, const std::string& original) {
             // Either the client reports the short body as an error or it hands over less.
             if (r) {
                 EXPECT_LT(r->body.size(), original.size());
             }
         }},
        {"stall",
         [](const httplib::Result& r, const std::string&) {
             ASSERT_FALSE(r);
             // The connection is made but nothing comes back, so the client gives up with a read
             // error once its two-second timeout runs out.
             EXPECT_EQ(r.error(), httplib::Error::Read);
         }},
    };
    for (const FaultCase& fault : cases) {
        // Adds the kind to failure messages, which otherwise would show only a line in a lambda or
        // in this shared loop.
        SCOPED_TRACE(fault.kind);
        // The option takes the form PATH=KIND, with the path written without a leading slash,
        // unlike in the request.
        ServedFeed server(root(), {"--fault", QString(kCupFixtures) + "=" + fault.kind});
        ASSERT_GT(server.port(), 0);
        httplib::Client client = clientFor(server);
        fault.check(client.Get(std::string("/") + kCupFixtures), readFile(root() / kCupFixtures));
        // The fault is on one path only.
        const auto other = client.Get(std::string("/") + kBracket);
        ASSERT_TRUE(other);
        EXPECT_EQ(other->body, readFile(root() / kBracket));
    }
}

TEST_F(FeedServe, StopsCleanlyOnSigtermAndLogsEachRequest) {
    ServedFeed server(root(), {"--fault", QString(kCupFixtures) + "=stall"});
    ASSERT_GT(server.port(), 0);
    httplib::Client client = clientFor(server);
    ASSERT_TRUE(client.Get(std::string("/") + kBracket));
    ASSERT_TRUE(client.Get("/Apps/missing.json"));
    // A stalled request must not keep the server from stopping: the stop comes once the
    // stalled reply's headers are in, so the server is in the middle of it.
    std::promise<void> headersIn;
    std::thread stalled([&server, &headersIn] {
        httplib::Client slow("127.0.0.1", server.port());
        slow.set_read_timeout(std::chrono::seconds(8));
        slow.Get(
            std::string("/") + kCupFixtures,
            [&headersIn](const httplib::Response&) {
                headersIn.set_value();
                return true;
            },
            [](const char*, std::size_t) { return true; });
    });
    EXPECT_EQ(headersIn.get_future().wait_for(std::chrono::seconds(8)), std::future_status::ready);
    EXPECT_EQ(server.terminate(), 0);
    stalled.join();
    const std::string log = server.output();
    EXPECT_NE(log.find(std::string("GET /") + kBracket + " 200"), std::string::npos) << log;
    EXPECT_NE(log.find("GET /Apps/missing.json 404"), std::string::npos) << log;
}

// Takes the validators from a first full response and sends them back in different forms, for one
// JSON file and one image.
TEST_F(FeedServe, EveryFileCarriesValidatorsAndAnUnchangedOneIsAnswered304) {
    ServedFeed server(root(), {});
    ASSERT_GT(server.port(), 0);
    httplib::Client client = clientFor(server);
    for (const std::string path : {kCupFixtures, kBracket}) {
        const auto first = client.Get("/" + path);
        ASSERT_TRUE(first) << path;
        const std::string tag = first->get_header_value("ETag");
        const std::string modified = first->get_header_value("Last-Modified");
        // A strong tag is expected, with the quotes as its first and last characters. A weak one
        // would begin with W/ and fail.
        EXPECT_TRUE(tag.size() > 2 && tag.front() == '"' && tag.back() == '"') << tag;
        EXPECT_TRUE(modified.ends_with(" GMT")) << modified;
        // Each row holds the request headers and the status they must lead to. A tag matches
        // alone, in its weak form, within a list or through the star. A date that is older than
        // the file or cannot be read gets the full file.
        const struct {
            httplib::Headers headers;
            int status;
        } cases[] = {
            {{{"If-None-Match", tag}}, 304},
            {{{"If-None-Match", "W/" + tag}}, 304},
            {{{"If-None-Match", "\"other\", " + tag}}, 304},
            {{{"If-None-Match", "*"}}, 304},
            {{{"If-Modified-Since", modified}}, 304},
            {{{"If-None-Match", "\"other\""}}, 200},
            // The tag decides when both come: a rewrite within the same second is sent again.
            {{{"If-None-Match", "\"other\""}, {"If-Modified-Since", modified}}, 200},
            {{{"If-Modified-Since", "Mon, 01 Jan 2001 00:00:00 GMT"}}, 200},
            {{{"If-Modified-Since", "yesterday"}}, 200},
        };
        for (const auto& c : cases) {
            const auto again = client.Get("/" + path, c.headers);
            ASSERT_TRUE(again) << path;
            EXPECT_EQ(again->status, c.status) << path << " " << c.headers.begin()->second;
            // A 304 must come without a body and a 200 with one.
            EXPECT_EQ(again->body.empty(), c.status == 304) << path;
            // The tag is sent with both statuses and stays the same, since the file does not
            // change between requests.
            EXPECT_EQ(again->get_header_value("ETag"), tag) << path;
        }
    }
}

TEST_F(FeedServe, AFileRewrittenToTheSameSizeIsSentAgainUnderItsNewTag) {
    // The server remembers each version's tag rather than hash it on every request; a rewrite
    // in place that keeps the length must still read as a new version.
    ServedFeed server(root(), {});
    ASSERT_GT(server.port(), 0);
    httplib::Client client = clientFor(server);
    const std::string path = "/" + std::string(kBracket);
    const auto first = client.Get(path);
    ASSERT_TRUE(first);
    const std::string oldTag = first->get_header_value("ETag");
    const auto unchanged = client.Get(path, {{"If-None-Match", oldTag}});
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(unchanged->status, 304);

    std::string rewritten = readFile(root() / kBracket);
    ASSERT_FALSE(rewritten.empty());
    rewritten.back() = rewritten.back() == 'x' ? 'y' : 'x';
    std::ofstream(root() / kBracket, std::ios::binary | std::ios::trunc) << rewritten;

    const auto again = client.Get(path, {{"If-None-Match", oldTag}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 200);
    EXPECT_TRUE(again->body == rewritten);
    const std::string newTag = again->get_header_value("ETag");
    EXPECT_NE(newTag, oldTag);
    const auto settled = client.Get(path, {{"If-None-Match", newTag}});
    ASSERT_TRUE(settled);
    EXPECT_EQ(settled->status, 304);
}

TEST(FeedServeStep, EachCupFixturesRequestAfterTheFirstMovesTheSeasonOnByOneStep) {
    QTemporaryDir folder;
    const fs::path served = folder.path().toStdString();
    ServedFeed server(served,
                      {"--season", "synthetic", "--step", "600", "--now", "2018-12-11T20:31:00Z"});
    ASSERT_GT(server.port(), 0);
    httplib::Client client("127.0.0.1", server.port());
    client.set_read_timeout(std::chrono::seconds(30));
    const auto first = client.Get(std::string("/") + kCupFixtures);
    const auto league = client.Get("/Apps/Brenlo/fixtures_brenlo.json");
    const auto leagueAgain = client.Get("/Apps/Brenlo/fixtures_brenlo.json");
    const auto second = client.Get(std::string("/") + kCupFixtures);
    ASSERT_TRUE(first && league && leagueAgain && second);
    EXPECT_NE(first->body, second->body);
    EXPECT_NE(first->get_header_value("ETag"), second->get_header_value("ETag"));
    // Only the cup document moves the season: the league one between is the same version.
    EXPECT_EQ(league->get_header_value("ETag"), leagueAgain->get_header_value("ETag"));
    const std::string log = server.output();
    EXPECT_NE(log.find("season now 2018-12-11T20:31:00Z"), std::string::npos) << log;
    EXPECT_NE(log.find("season now 2018-12-11T20:41:00Z"), std::string::npos) << log;
}

// Both options together must end the command with exit code 2 instead of starting a server.
TEST(FeedServeArguments, StepAndRegenerateEveryAreNotGivenTogether) {
    QProcess process;
    process.start(kFeedBinary, {"serve", "--root", "/tmp", "--port", "0", "--step", "30",
                                "--regenerate-every", "5"});
    // A server that did start would keep running, so the wait would time out and fail here.
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 2);
}

// The value has the right PATH=KIND form but names a kind that does not exist, so the command must
// stop at start-up and not wait for a request to that path.
TEST(FeedServeArguments, AnUnknownFaultKindIsRefused) {
    QProcess process;
    process.start(kFeedBinary,
                  {"serve", "--root", "/tmp", "--port", "0", "--fault", "a.json=fire"});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 2);
}

// Two servers on one port would each answer some of its clients: the second must refuse to start.
TEST_F(FeedServe, APortInUseIsAnErrorThatNamesTheAddress) {
    ServedFeed first(root(), {});
    ASSERT_GT(first.port(), 0);
    const QString port = QString::number(first.port());
    QProcess second;
    second.start(kFeedBinary, {"serve", "--root", QString::fromStdString(root().string()), "--host",
                               "127.0.0.1", "--port", port});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 1);
    // Qt may warn about the environment first; the tool's own line is the last one.
    const std::string errors = second.readAllStandardError().toStdString();
    EXPECT_TRUE(errors.ends_with("\nvelmora-feed: cannot listen on 127.0.0.1:" +
                                 port.toStdString() + ": address already in use\n") ||
                errors == "velmora-feed: cannot listen on 127.0.0.1:" + port.toStdString() +
                              ": address already in use\n")
        << errors;
    EXPECT_EQ(second.readAllStandardOutput().toStdString().find("listening"), std::string::npos);
    // The first server still has the port to itself.
    httplib::Client client = clientFor(first);
    const auto response = client.Get(std::string("/") + kBracket);
    ASSERT_TRUE(response);
    EXPECT_EQ(response->body, readFile(root() / kBracket));
}

TEST_F(FeedServe, LogsTheAddressItReallyListensOn) {
    QProcess server;
    server.start(kFeedBinary, {"serve", "--root", QString::fromStdString(root().string()), "--host",
                               "localhost", "--port", "0"});
    ASSERT_TRUE(server.waitForReadyRead(10000));
    const std::string line = server.readAllStandardOutput().toStdString();
    ::kill(pid_t(server.processId()), SIGTERM);
    server.waitForFinished(10000);
    // The name is resolved and the picked port shown: what a client can connect to.
    const QRegularExpression numeric(R"(^listening on (127\.0\.0\.1|\[::1\]):[1-9][0-9]*\n)");
    EXPECT_TRUE(numeric.match(QString::fromStdString(line)).hasMatch()) << line;
}

} // namespace
} // namespace velmora::feedtest
