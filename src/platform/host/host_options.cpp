/*
 * Turns the command line into one options value, or into an error text and no value. A table maps
 * each option that takes a value to a setter, and a single pass over the arguments looks up the
 * setter and hands it the next argument. Checks that depend on several options, and the default
 * documents folder, wait until the pass is over, so the order of options does not matter. The
 * timestamp functions serve the start clock here and the times in the driver's dump.
 */
#include "platform/host/host_options.h"

#include <QDateTime>
#include <QStandardPaths>
#include <QString>
#include <functional>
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

std::string usage() {
    return "usage: velmora [--headless --script FILE] [--screen WxH] [--now YYYY-MM-DDTHH:MM:SSZ]\n"
           "               [--lang CODE] [--documents DIR] [--resources DIR] [--config FILE]\n"
           "               [--feed URL] [--platform android|ios] [--model NAME]\n"
           "               [--ads house|nofill|off] [--log FILE]\n"
           "       velmora --help | --version";
}

std::optional<HostOptions> parseHostOptions(const std::vector<std::string>& args,
                                            std::string& error) {
    HostOptions options;
    using Setter = std::function<bool(const std::string&)>;
    // The setters write straight into the options and the error text, and return false to refuse a
    // value. An option given twice keeps its last value.
    const std::map<std::string, Setter> withValue{
        {"--script",
         [&](const std::string& v) {
             options.script = v;
             return true;
         }},
        {"--screen",
         [&](const std::string& v) {
             // At most five digits a side keeps std::stoi far from overflow, and the whole value
             // must match, so 1080x1920px is refused.
             static const std::regex form(R"((\d{2,5})x(\d{2,5}))");
             std::smatch m;
             if (!std::regex_match(v, m, form)) {
                 return false;
             }
             options.screen = QSize(std::stoi(m[1]), std::stoi(m[2]));
             // Each frame of the screen is one picture in memory; past this a typo asks for
             // gigabytes.
             if (options.screen.width() > kMaxScreenSide ||
                 options.screen.height() > kMaxScreenSide) {
                 error = "bad value for --screen: " + v + " (at most " +
                         std::to_string(kMaxScreenSide) + " pixels a side)";
                 return false;
             }
             // Two digits can still be 00, which the pattern lets through, so zero sides are
             // refused here.
             return options.screen.width() > 0 && options.screen.height() > 0;
         }},
        {"--now",
         [&](const std::string& v) {
             options.nowMs = parseUtcTimestamp(v);
             return options.nowMs.has_value();
         }},
        {"--lang",
         [&](const std::string& v) {
             options.lang = v;
             return !v.empty();
         }},
        {"--documents",
         [&](const std::string& v) {
             options.documents = v;
             return !v.empty();
         }},
        {"--resources",
         [&](const std::string& v) {
             options.resources = v;
             return !v.empty();
         }},
        {"--config",
         [&](const std::string& v) {
             options.config = v;
             return !v.empty();
         }},
        {"--feed",
         [&](const std::string& v) {
             options.feed = v;
             return !v.empty();
         }},
        {"--platform",
         [&](const std::string& v) {
             if (v == "android" || v == "ios") {
                 options.profile = v == "ios" ? PlatformProfile::Ios : PlatformProfile::Android;
                 return true;
             }
             return false;
         }},
        {"--model",
         [&](const std::string& v) {
             options.model = v;
             return !v.empty();
         }},
        {"--ads",
         [&](const std::string& v) {
             static const std::map<std::string, AdProvider> kinds{{"house", AdProvider::House},
                                                                  {"nofill", AdProvider::NoFill},
                                                                  {"off", AdProvider::Off}};
             auto it = kinds.find(v);
             if (it == kinds.end()) {
                 return false;
             }
             options.ads = it->second;
             return true;
         }},
        {"--log",
         [&](const std::string& v) {
             options.log = v;
             return !v.empty();
         }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Returns a fresh value, dropping options read so far. A bad option earlier on the line
        // has already ended the parse with its error.
        if (arg == "--help" || arg == "-h" || arg == "--version") {
            HostOptions request;
            (arg == "--version" ? request.version : request.help) = true;
            return request;
        }
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        auto setter = withValue.find(arg);
        if (setter == withValue.end()) {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "option " + arg + " needs a value";
            return std::nullopt;
        }
        // Takes the next argument whatever it looks like and steps over it, so in "--lang --help"
        // the language becomes "--help" and no usage is asked for.
        const std::string& value = args[++i];
        if (!setter->second(value)) {
            // A setter that wrote a more exact reason, as the screen size does, keeps it. This
            // relies on the caller passing in an empty error.
            if (error.empty()) {
                error = "bad value for " + arg + ": " + value;
            }
            return std::nullopt;
        }
    }
    // Checked after the loop so --script may stand before or after --headless. An empty script
    // value also ends up here.
    if (options.headless && options.script.empty()) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    // Empty can only mean the option was not given, since its setter refuses an empty value.
    if (options.documents.empty()) {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        options.documents = std::filesystem::path(data.toStdString()) / "Velmora";
    }
    return options;
}

} // namespace velmora::platform
