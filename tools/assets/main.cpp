// SPDX-License-Identifier: MIT
// velmora-assets: draws every picture the app names into its images folder.
//
//   velmora-assets --out DIR [--icon FILE]
//   velmora-assets --contact-sheet FILE [--scale S] [--filter REGEX]
//   velmora-assets --preview FILE
//   velmora-assets --help | --version

#include "tools/assets/catalogue.h"
#include "tools/assets/fonts.h"
#include "tools/assets/output.h"
#include "tools/assets/preview.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>

namespace {

using namespace velmora::assets;

// The app runs at 1080 × 1920 on the reference phone: the canvas scaled by 1.875.
constexpr double kPhoneScale = 1.875;

// Filled by parse and read by main and run. An empty string means the flag was not given, so the
// strings need no separate flags.
struct Options {
    bool help = false;
    bool version = false;
    QString out, icon, sheet, filter, preview;
    double scale = kPhoneScale;
};

void printUsage(std::FILE* to) {
    std::fputs("usage: velmora-assets --out DIR [--icon FILE]\n"
               "       velmora-assets --contact-sheet FILE [--scale S] [--filter REGEX]\n"
               "       velmora-assets --preview FILE\n"
               "       velmora-assets --help | --version\n",
               to);
}

// Reads the arguments after the program's name and returns false when main should show the usage.
// A repeated flag keeps its last value.
bool parse(const QStringList& args, Options& options) {
    for (int i = 1; i < args.size(); ++i) {
        const QString& flag = args[i];
        if (flag == "--help" || flag == "-h" || flag == "--version") {
            (flag == "--version" ? options.version : options.help) = true;
            // Stops here, so later arguments go unchecked and no output has to be named. Earlier
            // ones still count: an unknown flag placed before --help takes it as its value and is
            // refused.
            return true;
        }
        // Flags past this point take a value, so one standing last is an error.
        if (i + 1 >= args.size()) {
            return false;
        }
        const QString value = args[++i];
        if (flag == "--out") {
            options.out = value;
        } else if (flag == "--icon") {
            options.icon = value;
        } else if (flag == "--contact-sheet") {
            options.sheet = value;
        } else if (flag == "--preview") {
            options.preview = value;
        } else if (flag == "--filter") {
            options.filter = value;
        } else if (flag == "--scale") {
            bool ok = false;
            options.scale = value.toDouble(&ok);
            // Zero would leave the contact sheet's tiles without a size. The upper limit of 4 is
            // itself allowed.
            if (!ok || options.scale <= 0 || options.scale > 4) {
                return false;
            }
        } else {
            return false;
        }
    }
    // At least one of these outputs must be asked for. --icon, --filter or --scale alone is not
    // enough.
    return !options.out.isEmpty() || !options.sheet.isEmpty() || !options.preview.isEmpty();
}

// Does the requested jobs in a fixed order and stops with 1 at the first that fails. The contact
// sheet must stay last, because its filter removes entries from the list that the image folder and
// the preview need whole.
int run(const Options& options, const Studio& studio) {
    Pictures pictures = allPictures(studio);
    if (!options.out.isEmpty()) {
        const QStringList failures = writeImages(pictures, options.out);
        // writeImages carries on past a failure, so one run reports all the files that could not
        // be written.
        for (const QString& failure : failures) {
            std::fprintf(stderr, "velmora-assets: %s\n", qPrintable(failure));
        }
        if (!failures.isEmpty()) {
            return 1;
        }
        std::printf("velmora-assets: %lld pictures in %s\n",
                    static_cast<long long>(pictures.size()), qPrintable(options.out));
    }
    if (!options.icon.isEmpty() && !writePicture(appIcon(studio), options.icon)) {
        std::fprintf(stderr, "velmora-assets: cannot write %s\n", qPrintable(options.icon));
        return 1;
    }
    // save is given no format here, so Qt picks it from the file name's suffix.
    if (!options.preview.isEmpty() && !phonePreview(pictures, studio).save(options.preview)) {
        std::fprintf(stderr, "velmora-assets: cannot write %s\n", qPrintable(options.preview));
        return 1;
    }
    if (!options.sheet.isEmpty()) {
        const QRegularExpression filter(options.filter);
        // A match anywhere in the path keeps a picture: "shirts" keeps images/shirts/noLineup.png.
        // Without --filter the pattern is empty and matches all paths.
        std::erase_if(pictures, [&](const Picture& p) { return !p.path.contains(filter); });
        if (!contactSheet(pictures, studio, options.scale).save(options.sheet)) {
            std::fprintf(stderr, "velmora-assets: cannot write %s\n", qPrintable(options.sheet));
            return 1;
        }
        std::printf("velmora-assets: contact sheet of %lld pictures in %s\n",
                    static_cast<long long>(pictures.size()), qPrintable(options.sheet));
    }
    return 0;
}

} // namespace

// Exits with 0 on success, 1 when fonts or an output fail, and 2 on a wrong command line.
// Arguments are parsed before Qt starts, so help and version need neither a platform plugin nor
// fonts.
int main(int argc, char** argv) {
    // Fonts need a GUI application, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Must happen before QGuiApplication is built, which is when Qt reads the variable. A
        // platform chosen by the user is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        args << QString::fromLocal8Bit(argv[i]);
    }
    Options options;
    if (!parse(args, options)) {
        printUsage(stderr);
        return 2;
    }
    if (options.help) {
        printUsage(stdout);
        return 0;
    }
    if (options.version) {
        std::puts("velmora-assets " VELMORA_VERSION);
        return 0;
    }
    // Qt would take options of its own (-platform, -style, ...) from the command line.
    int qtArgc = 1;
    // Qt keeps a reference to the count, so qtArgc has to live as long as app.
    QGuiApplication app(qtArgc, argv);
    // Qt's font database needs the application object, so this cannot move above it.
    const FontLoad fonts = loadFonts();
    if (!fonts.fonts) {
        std::fprintf(stderr, "velmora-assets: %s\n", qPrintable(fonts.error));
        return 1;
    }
    // The temporary Studio lives until run returns, which covers the pictures that hold references
    // to it.
    return run(options, Studio(*fonts.fonts));
}
