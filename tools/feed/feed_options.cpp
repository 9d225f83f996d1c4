// SPDX-License-Identifier: MIT
#include "tools/feed/feed_options.h"

#include "platform/command_line/command_line.h"

#include <charconv>

namespace velmora::feedgen {

namespace {

using platform::OptionSpec;

template <typename Number> bool parseNumber(const QString& text, Number& value) {
    const std::string digits = text.toStdString();
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc{} && end == digits.data() + digits.size();
}

// The options of the season, which both commands take.
std::vector<OptionSpec> seasonOptions(FeedOptions& options) {
    return {
        {{"season"},
         "2018-19|synthetic",
         "2018-19 (the default) plays the real season as it was, moved by whole weeks when now "
         "lies outside its year; synthetic makes one up. --scale above 1 selects synthetic.",
         [&options](const QString& v, std::string&) {
             options.seasonGiven = true;
             options.season.kind = v == "synthetic" ? SeasonKind::Synthetic : SeasonKind::Real;
             return v == "2018-19" || v == "synthetic";
         }},
        {{"now"},
         "ISO",
         "The moment the season is written for, as YYYY-MM-DDTHH:MM:SSZ (default: the real "
         "time).",
         [&options](const QString& v, std::string&) {
             const auto now = parseInstant(v.toStdString());
             options.season.now = now.value_or(0);
             return now.has_value();
         }},
        {{"seed"},
         "N",
         "The seed of the generated season (default: 1).",
         [&options](const QString& v, std::string&) {
             return parseNumber(v, options.season.seed);
         }},
        {{"scale"},
         "K",
         "K times as many fixtures, from 1 to 1000, for stress runs (default: 1).",
         [&options](const QString& v, std::string&) {
             return parseNumber(v, options.season.scale) && options.season.scale >= 1 &&
                    options.season.scale <= 1000;
         }},
    };
}

std::vector<OptionSpec> generateOptions(FeedOptions& options) {
    std::vector<OptionSpec> table{
        {{"out"},
         "DIR",
         "Writes the five resources at their paths under DIR.",
         [&options](const QString& v, std::string&) {
             options.out = v.toStdString();
             return !v.isEmpty();
         }},
    };
    for (OptionSpec& option : seasonOptions(options)) {
        table.push_back(std::move(option));
    }
    return table;
}

std::vector<OptionSpec> serveOptions(FeedOptions& options) {
    std::vector<OptionSpec> table{
        {{"root"},
         "DIR",
         "Serves the files under DIR, and nothing else.",
         [&options](const QString& v, std::string&) {
             options.serve.root = v.toStdString();
             return !v.isEmpty();
         }},
        {{"host"},
         "ADDRESS",
         "The address to listen on (default: 127.0.0.1).",
         [&options](const QString& v, std::string&) {
             options.serve.host = v.toStdString();
             return !v.isEmpty();
         }},
        {{"port"},
         "PORT",
         "The port to listen on, 0 for any free one (default: 8417).",
         [&options](const QString& v, std::string&) {
             return parseNumber(v, options.serve.port) && options.serve.port >= 0 &&
                    options.serve.port <= 65535;
         }},
        {{"fault"},
         "PATH=KIND",
         "Answers requests of PATH with a fault: null, empty, garbage, status500, reset, "
         "truncate or stall. May be given again for other paths.",
         [&options](const QString& v, std::string&) {
             const std::string value = v.toStdString();
             const auto equals = value.rfind('=');
             const auto kind = equals == std::string::npos
                                   ? std::nullopt
                                   : faultNamed(std::string_view(value).substr(equals + 1));
             if (!kind || equals == 0) {
                 return false;
             }
             std::string_view path = std::string_view(value).substr(0, equals);
             path.remove_prefix(path.front() == '/' ? 1 : 0);
             options.serve.faults[std::string(path)] = *kind;
             return true;
         }},
        {{"regenerate-every"},
         "SECONDS",
         "Writes the season again every SECONDS, moved on with the real clock (times "
         "--now-speed).",
         [&options](const QString& v, std::string&) {
             return parseNumber(v, options.regenerateEvery) && options.regenerateEvery > 0;
         }},
        {{"now-speed"},
         "X",
         "How many times faster than the real clock --regenerate-every moves the season on "
         "(default: 1).",
         [&options](const QString& v, std::string&) {
             return parseNumber(v, options.nowSpeed) && options.nowSpeed >= 0;
         }},
        {{"step"},
         "SECONDS",
         "Writes the season for --now, then moves it on by SECONDS at each later request of "
         "the cup fixtures document (the first of every download and quiet refresh), so that a "
         "client on a virtual clock asking every SECONDS sees the matches play out in step "
         "with it.",
         [&options](const QString& v, std::string&) {
             return parseNumber(v, options.step) && options.step > 0;
         }},
    };
    for (OptionSpec& option : seasonOptions(options)) {
        table.push_back(std::move(option));
    }
    return table;
}

} // namespace

std::string feedHelpText() {
    FeedOptions unused;
    return "Usage: velmora-feed generate [options]\n"
           "  or:  velmora-feed serve [options]\n"
           "Generates a season of the sample results feed, and serves it over HTTP with every\n"
           "file's ETag and Last-Modified, answering 304 to a conditional request for an\n"
           "unchanged file.\n" +
           platform::formatOptions({{"Options:", platform::standardOptions()},
                                    {"Options of generate:", generateOptions(unused)},
                                    {"Options of serve:", serveOptions(unused)}});
}

std::optional<FeedOptions> parseFeedOptions(const std::vector<std::string>& args,
                                            std::string& error) {
    FeedOptions options;
    const bool command = !args.empty() && (args[0] == "generate" || args[0] == "serve");
    if (command) {
        options.command = args[0];
    } else if (!args.empty() && !args[0].starts_with('-')) {
        error = "unknown command " + args[0];
        return std::nullopt;
    }
    options.season.now = currentInstant();
    const std::vector<OptionSpec> table = !command                     ? std::vector<OptionSpec>{}
                                          : options.command == "serve" ? serveOptions(options)
                                                                       : generateOptions(options);
    QStringList arguments;
    for (std::size_t i = command ? 1 : 0; i < args.size(); ++i) {
        arguments << QString::fromStdString(args[i]);
    }
    const auto outcome = platform::parseCommandLine(table, arguments, error);
    switch (outcome) {
    case platform::ParseOutcome::Help:
    case platform::ParseOutcome::Version: {
        FeedOptions request;
        (outcome == platform::ParseOutcome::Help ? request.help : request.version) = true;
        return request;
    }
    case platform::ParseOutcome::Refused:
        return std::nullopt;
    case platform::ParseOutcome::Run:
        break;
    }
    if (!command) {
        error = "no command given";
        return std::nullopt;
    }
    if (options.command == "generate" && options.out.empty()) {
        error = "generate needs --out DIR";
        return std::nullopt;
    }
    if (options.command == "serve" && options.serve.root.empty()) {
        error = "serve needs --root DIR";
        return std::nullopt;
    }
    if (options.season.scale > 1) {
        if (options.seasonGiven && options.season.kind == SeasonKind::Real) {
            error = "--scale multiplies the synthetic season; the 2018-19 season was played once";
            return std::nullopt;
        }
        options.season.kind = SeasonKind::Synthetic;
    }
    if (options.step > 0 && options.regenerateEvery > 0) {
        error = "--step and --regenerate-every each move the season: give one of them";
        return std::nullopt;
    }
    return options;
}

} // namespace velmora::feedgen
