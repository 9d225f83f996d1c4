// SPDX-License-Identifier: MIT
#include "platform/dialogs/share_sheet.h"

#include "platform/dialogs/dialog_button.h"
#include "platform/display/whole_area.h"
#include "platform/log/console_log.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <algorithm>
#include <system_error>

namespace velmora::platform {
namespace {

constexpr Color kScrim{0, 0, 0, 0.55f};
constexpr Color kLabel{1, 1, 1, 1};
constexpr Color kCancelLabel{0.1f, 0.79f, 0.44f, 1};
constexpr double kRowHeight = 76;
constexpr double kPadding = 24;
constexpr double kMaxPreviewHeight = 420;

// A name in `directory` that no file has yet: the file's own name, then "name-2", "name-3", …
std::filesystem::path freeName(const std::filesystem::path& directory,
                               const std::filesystem::path& name) {
    std::filesystem::path candidate = directory / name;
    for (int n = 2; std::filesystem::exists(candidate); ++n) {
        // The number goes before the extension: goal.png, then goal-2.png, then goal-3.png.
        candidate = directory /
                    (name.stem().string() + "-" + std::to_string(n) + name.extension().string());
    }
    return candidate;
}

} // namespace

ShareSheet::ShareSheet(Display& display, Input& input) : display_(display), input_(input) {}

ShareSheet::~ShareSheet() {
    // The buttons in the view call back into this object, so the view must go with it. The
    // listener is not told.
    if (view_) {
        view_->removeFromParent();
    }
}

bool ShareSheet::canShowPopup(const std::string& service) const {
    return service == "share";
}

std::filesystem::path ShareSheet::picturesDirectory() const {
    if (pictures_) {
        return *pictures_;
    }
    // Qt returns an empty string when it cannot determine the folder, which saveToPictures checks
    // for.
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString();
}

bool ShareSheet::showPopup(ShareRequest request, ShareListener listener) {
    // Checked before anything is stored, so a refused request leaves the open sheet's picture and
    // listener as they were.
    if (!canShowPopup(request.service) || showing()) {
        return false;
    }
    image_ = display_.documents() / request.imageFile;
    listener_ = std::move(listener);
    shared_.push_back({request.service, request.imageFile, std::nullopt});
    build(request);
    return true;
}

void ShareSheet::build(const ShareRequest& request) {
    view_ = display_.newGroup(&display_.overlay());
    view_->setName("share_sheet");
    const QRectF area = display_.canvas().visibleArea();

    auto scrim = display_.newRect(view_.get(), Canvas::kWidth / 2, Canvas::kHeight / 2,
                                  Canvas::kWidth, Canvas::kHeight);
    coverWholeArea(*scrim, display_.canvas());
    scrim->setFill(kScrim);
    scrim->setTouchHandler([](const TouchEvent&) { return true; });

    const double width = std::min(560.0, area.width() - 32);
    auto preview = display_.newImage(nullptr, request.imageFile, ImageBase::Documents);
    double previewHeight = 0;
    if (preview) {
        const double fit = std::min((width - 2 * kPadding) / preview->width(),
                                    kMaxPreviewHeight / preview->height());
        preview->setSize(preview->width() * fit, preview->height() * fit);
        previewHeight = preview->height() + kPadding;
    } else {
        logLine("Share sheet: cannot show " + request.imageFile);
    }
    const double height = kPadding + previewHeight + 3 * kRowHeight + kPadding / 2;
    const double top = area.bottom() - 16 - height;
    const double centre = area.center().x();

    auto panel = display_.newRect(view_.get(), centre, top + height / 2, width, height);
    panel->setFill(kDialogPanel);
    panel->setCornerRadius(18);
    panel->setTouchHandler([](const TouchEvent&) { return true; });
    if (preview) {
        preview->setAnchor(0.5, 0);
        preview->setPosition(centre, top + kPadding);
        view_->insert(preview);
    }

    const struct {
        const std::string& label;
        Action action;
        Color colour;
    } rows[] = {{request.labels.save, Action::Save, kLabel},
                {request.labels.copy, Action::Copy, kLabel},
                {request.labels.cancel, Action::Cancel, kCancelLabel}};
    double y = top + kPadding + previewHeight + kRowHeight / 2;
    for (const auto& row : rows) {
        addDialogButton(
            display_, input_, *view_,
            {{centre, y}, width, kRowHeight, row.label, row.colour, [this, action = row.action] {
                 act(action);
             }});
        y += kRowHeight;
    }
}

void ShareSheet::act(Action action) {
    switch (action) {
    case Action::Save:
        // A picture that cannot be saved leaves the sheet up: the user can copy it or cancel.
        if (saveToPictures()) {
            finish("sent");
        }
        break;
    case Action::Copy:
        // A failed copy also keeps the sheet open, with no outcome recorded.
        if (copyToClipboard()) {
            finish("sent");
        }
        break;
    case Action::Cancel:
        finish("cancelled");
        break;
    }
}

bool ShareSheet::saveToPictures() {
    const std::filesystem::path directory = picturesDirectory();
    std::error_code error;
    if (!directory.empty()) {
        // create_directories also returns false when the folder already exists, so the error code
        // is tested and not the result.
        std::filesystem::create_directories(directory, error);
    }
    if (directory.empty() || error) {
        logLine("Share sheet: no pictures folder to save into (" + directory.string() + ")");
        return false;
    }
    const std::filesystem::path target = freeName(directory, image_.filename());
    // Without options copy_file refuses to overwrite, so a file that takes the name after freeName
    // looked makes the save fail and is not replaced.
    if (!std::filesystem::copy_file(image_, target, error)) {
        logLine("Share sheet: cannot save " + target.string() + ": " + error.message());
        return false;
    }
    logLine("Share sheet: saved " + target.string());
    return true;
}

bool ShareSheet::copyToClipboard() {
    // The file is read again at its full size; the preview on the sheet is scaled down or up. The
    // clipboard needs a running Qt GUI application, hence the second check.
    const QImage image(QString::fromStdString(image_.string()));
    if (image.isNull() || !qGuiApp) {
        logLine("Share sheet: cannot copy " + image_.string());
        return false;
    }
    QGuiApplication::clipboard()->setImage(image);
    return true;
}

void ShareSheet::finish(const std::string& outcome) {
    // The view is cleared and the outcome written before the listener runs, so the listener can
    // open a new sheet, which adds a record of its own behind this one.
    view_->removeFromParent();
    view_.reset();
    shared_.back().outcome = outcome;
    ShareListener listener = std::move(listener_);
    // A moved-from std::function has no specified state, so it is emptied explicitly.
    listener_ = {};
    if (listener) {
        listener(ShareEvent{outcome});
    }
}

} // namespace velmora::platform
