// SPDX-License-Identifier: MIT
#include "platform/command_line/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>

namespace velmora::platform {

namespace {

constexpr qsizetype kLineWidth = 79;
constexpr qsizetype kWidestNames = 32;

QString namesColumn(const OptionSpec& option) {
    QStringList spelled;
    for (const QString& name : option.names) {
        spelled << (name.size() == 1 ? "-" : "--") + name;
    }
    std::sort(spelled.begin(), spelled.end(),
              [](const QString& a, const QString& b) { return a.size() < b.size(); });
    QString column = spelled.join(", ");
    if (!option.valueName.isEmpty()) {
        column += " <" + option.valueName + ">";
    }
    return column;
}

// Breaks a description into lines of at most `width` characters, at spaces.
QStringList wrapped(const QString& text, qsizetype width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? "" : " ") + word;
    }
    lines << line;
    return lines;
}

} // namespace

std::vector<OptionSpec> standardOptions() {
    const auto noValue = [](const QString&, std::string&) { return true; };
    return {{{"help", "h"}, {}, "Prints this help and stops.", noValue},
            {{"version", "v"}, {}, "Prints the version and stops.", noValue}};
}

ParseOutcome parseCommandLine(const std::vector<OptionSpec>& options, const QStringList& args,
                              std::string& error) {
    std::vector<OptionSpec> all = standardOptions();
    all.insert(all.end(), options.begin(), options.end());
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    for (const OptionSpec& option : all) {
        parser.addOption(QCommandLineOption(option.names, option.description, option.valueName));
    }
    // The first entry is the program's name, which the parser skips.
    const bool parsed = parser.parse(QStringList{QString()} + args);
    if (parser.isSet("help")) {
        return ParseOutcome::Help;
    }
    if (parser.isSet("version")) {
        return ParseOutcome::Version;
    }
    if (!parsed) {
        error = parser.errorText().toStdString();
        return ParseOutcome::Refused;
    }
    if (!parser.positionalArguments().isEmpty()) {
        error = "Unexpected argument '" + parser.positionalArguments().first().toStdString() + "'.";
        return ParseOutcome::Refused;
    }
    for (const OptionSpec& option : options) {
        const QString& name = option.names.first();
        if (!parser.isSet(name)) {
            continue;
        }
        const QStringList values =
            option.valueName.isEmpty() ? QStringList{QString()} : parser.values(name);
        for (const QString& value : values) {
            std::string detail;
            if (!option.take(value, detail)) {
                error = "bad value for --" + name.toStdString() + ": " + value.toStdString() +
                        (detail.empty() ? "" : " (" + detail + ")");
                return ParseOutcome::Refused;
            }
        }
    }
    return ParseOutcome::Run;
}

std::string formatOptions(const std::vector<OptionSection>& sections) {
    qsizetype widest = 0;
    for (const OptionSection& section : sections) {
        for (const OptionSpec& option : section.options) {
            widest = std::max(widest, namesColumn(option).size());
        }
    }
    const qsizetype indent = 2 + std::min(widest, kWidestNames) + 2;
    QString text;
    for (const OptionSection& section : sections) {
        text += "\n" + section.title + "\n";
        for (const OptionSpec& option : section.options) {
            const QString names = "  " + namesColumn(option);
            const QStringList lines = wrapped(option.description, kLineWidth - indent);
            // A name too wide for the column stands on a line of its own.
            text += names.size() + 2 > indent ? names + "\n" + QString(indent, ' ')
                                              : names.leftJustified(indent);
            text += lines.join("\n" + QString(indent, ' ')) + "\n";
        }
    }
    return text.toStdString();
}

} // namespace velmora::platform
