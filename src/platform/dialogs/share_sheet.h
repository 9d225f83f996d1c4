// SPDX-License-Identifier: MIT
#pragma once

#include "platform/display/display.h"
#include "platform/input/input.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::platform {

// The sheet's three actions as the user reads them. The platform knows no language of its own,
// so the caller hands them over already in the interface's.
struct ShareLabels {
    std::string save;
    std::string copy;
    std::string cancel;
};

struct ShareRequest {
    std::string service; // "share", "facebook", …
    std::string message;
    // A picture in the documents directory, by file name.
    std::string imageFile;
    ShareLabels labels;
};

struct ShareEvent {
    std::string action; // "sent" or "cancelled"
};

using ShareListener = std::function<void(const ShareEvent&)>;

// What the sheet was handed and how it ended; no outcome while it still shows.
struct SharedFile {
    std::string service;
    std::string file;
    std::optional<std::string> outcome;
};

// The social share sheet. The desktop has no social accounts, so only the general "share"
// service can be shown: an in-app sheet on the overlay with the picture and three actions.
// Save copies the picture into the pictures folder under a name no other file has, copy puts it
// on the clipboard (both report "sent"), cancel reports "cancelled". While it shows, nothing
// beneath it gets a touch.
class ShareSheet {
public:
    ShareSheet(Display& display, Input& input);
    ~ShareSheet();
    ShareSheet(const ShareSheet&) = delete;
    ShareSheet& operator=(const ShareSheet&) = delete;

    bool canShowPopup(const std::string& service) const;
    // False, and nothing shows, when the service cannot be shown or one sheet already shows.
    bool showPopup(ShareRequest request, ShareListener listener);
    bool showing() const { return view_ != nullptr; }

    // The user's pictures folder (XDG) unless set.
    std::filesystem::path picturesDirectory() const;
    void setPicturesDirectory(std::filesystem::path directory) { pictures_ = std::move(directory); }

    const std::vector<SharedFile>& shared() const { return shared_; }

private:
    enum class Action { Save, Copy, Cancel };

    void build(const ShareRequest& request);
    void act(Action action);
    bool saveToPictures();
    bool copyToClipboard();
    void finish(const std::string& outcome);

    Display& display_;
    Input& input_;
    std::optional<std::filesystem::path> pictures_;
    std::shared_ptr<Group> view_;
    std::filesystem::path image_;
    ShareListener listener_;
    std::vector<SharedFile> shared_;
};

} // namespace velmora::platform
