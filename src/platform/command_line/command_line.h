// SPDX-License-Identifier: MIT
#pragma once

// A program's command line, parsed by QCommandLineParser from one table of options. The same
// table gives --help its option list, and through it the manual page and the README's tables.

#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

namespace velmora::platform {

struct OptionSpec {
    QStringList names;   // the long name first, then a one-letter alias where there is one
    QString valueName;   // what --help shows as the value; empty for a switch
    QString description; // what --help says of it, with its default and range
    // Takes the value (empty for a switch). False refuses it; `detail` may then say why.
    std::function<bool(const QString& value, std::string& detail)> take;
};

// A titled group of options in --help ("Options:", "Options of serve:").
struct OptionSection {
    QString title;
    std::vector<OptionSpec> options;
};

enum class ParseOutcome { Run, Help, Version, Refused };

// -h/--help and -v/--version, which every program takes and which win over the rest of the line.
std::vector<OptionSpec> standardOptions();

// Parses `args` (without the program name) against `options` plus the standard ones, calling each
// option's `take` in the order given. On `Refused`, `error` names the bad option or value.
ParseOutcome parseCommandLine(const std::vector<OptionSpec>& options, const QStringList& args,
                              std::string& error);

// The sections as --help lists them: names and value in one column, descriptions wrapped beside.
std::string formatOptions(const std::vector<OptionSection>& sections);

} // namespace velmora::platform
