// SPDX-License-Identifier: MIT
#include "platform/host/host_options.h"

#include "platform/command_line/command_line.h"

#include <QDateTime>
#include <QStandardPaths>
#include <QString>
#include <map>
#include <regex>

namespace velmora::platform {

std::optional<std::int64_t> parseUtcTimestamp(const std::string& text) {
    // The pattern comes first because Qt's ISO reader takes looser forms, such as a time without
    // the Z, which it would read as local time.
    static const std::regex form(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}Z)");
    if (!std::regex_match(text, form)) {
        return std::nullopt;
    }
    const QDateTime time = QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
    // The pattern checks digits only, so 2018-02-30T00:00:00Z passes it and is turned down here as
    // no real date.
    if (!time.isValid()) {
        return std::nullopt;
    }
    return time.toMSecsSinceEpoch();
}

// Drops the fraction of a second: 1500 gives 1970-01-01T00:00:01Z.
std::string formatUtcTimestamp(std::int64_t epochMs) {
    return QDateTime::fromMSecsSinceEpoch(epochMs, Qt::UTC)
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"))
        .toStdString();
}

namespace {

// Each option's value checked and stored in `options`.
std::vector<OptionSpec> hostOptionTable(HostOptions& options) {
    const auto text = [](auto& field) {
        return [&field](const QString& v, std::string&) {
            field = v.toStdString();
            return !v.isEmpty();
        };
    };
    return {
        {{"headless"},
         {},
         "Runs without a window, on a virtual clock, carrying out the --script.",
         [&options](const QString&, std::string&) {
             options.headless = true;
             return true;
         }},
        {{"script"},
         "FILE",
         "The headless run's script, one command a line.",
         [&options](const QString& v, std::string&) {
             options.script = v.toStdString();
             return true;
         }},
        {{"screen"},
         "WxH",
         "The device's screen in pixels, at most 8192 a side (default: 1080x1920).",
         [&options](const QString& v, std::string& detail) {
             static const std::regex form(R"((\d{2,5})x(\d{2,5}))");
             const std::string value = v.toStdString();
             std::smatch m;
             if (!std::regex_match(value, m, form)) {
                 return false;
             }
             options.screen = QSize(std::stoi(m[1]), std::stoi(m[2]));
             // Each frame of the screen is one picture in memory; past this a typo asks for
             // gigabytes.
             if (options.screen.width() > kMaxScreenSide ||
                 options.screen.height() > kMaxScreenSide) {
                 detail = "at most " + std::to_string(kMaxScreenSide) + " pixels a side";
                 return false;
             }
             return options.screen.width() > 0 && options.screen.height() > 0;
         }},
        {{"now"},
         "YYYY-MM-DDTHH:MM:SSZ",
         "The device's clock at start, in UTC (default: the real time).",
         [&options](const QString& v, std::string&) {
             options.nowMs = parseUtcTimestamp(v.toStdString());
             return options.nowMs.has_value();
         }},
        {{"lang"},
         "CODE",
         "The device's preferred language (default: from the locale environment).",
         text(options.lang)},
        {{"documents"},
         "DIR",
         "The documents folder (default: the XDG data folder + /Velmora).",
         text(options.documents)},
        {{"resources"},
         "DIR",
         "The folder holding images/ and velmora.conf (default: beside the program).",
         text(options.resources)},
        {{"config"}, "FILE", "Settings that override those of velmora.conf.", text(options.config)},
        {{"feed"},
         "URL",
         "The data server's base address (default: from the settings).",
         text(options.feed)},
        {{"platform"},
         "android|ios",
         "The device's profile (default: android).",
         [&options](const QString& v, std::string&) {
             if (v == "android" || v == "ios") {
                 options.profile = v == "ios" ? PlatformProfile::Ios : PlatformProfile::Android;
                 return true;
             }
             return false;
         }},
        {{"model"}, "NAME", "The device's model (default: Desktop).", text(options.model)},
        {{"ads"},
         "house|nofill|off",
         "The advertising provider (default: house).",
         [&options](const QString& v, std::string&) {
             static const std::map<QString, AdProvider> kinds{{"house", AdProvider::House},
                                                              {"nofill", AdProvider::NoFill},
                                                              {"off", AdProvider::Off}};
             auto it = kinds.find(v);
             if (it == kinds.end()) {
                 return false;
             }
             options.ads = it->second;
             return true;
         }},
        {{"log"},
         "FILE",
         "Also writes the console log there (default: stderr only).",
         text(options.log)},
    };
}

} // namespace

std::string helpText() {
    HostOptions unused;
    std::vector<OptionSpec> options = standardOptions();
    for (OptionSpec& option : hostOptionTable(unused)) {
        options.push_back(std::move(option));
    }
    return "Usage: velmora [options]\n"
           "Football results of the Premier League and the Champions League, in a window or\n"
           "headless under a script.\n" +
           formatOptions({{"Options:", std::move(options)}});
}

std::optional<HostOptions> parseHostOptions(const std::vector<std::string>& args,
                                            std::string& error) {
    HostOptions options;
    QStringList arguments;
    for (const std::string& arg : args) {
        arguments << QString::fromStdString(arg);
    }
    const ParseOutcome outcome = parseCommandLine(hostOptionTable(options), arguments, error);
    switch (outcome) {
    case ParseOutcome::Help:
    case ParseOutcome::Version: {
        HostOptions request;
        (outcome == ParseOutcome::Help ? request.help : request.version) = true;
        return request;
    }
    case ParseOutcome::Refused:
        return std::nullopt;
    case ParseOutcome::Run:
        break;
    }
    if (options.headless && options.script.empty()) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    if (options.documents.empty()) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        options.documents = std::filesystem::path(data.toStdString()) / "Velmora";
    }
    return options;
}

} // namespace velmora::platform
