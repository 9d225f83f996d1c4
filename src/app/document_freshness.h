// SPDX-License-Identifier: MIT
#pragma once

#include "platform/net/network_event.h"
#include "store/feed_document_ages.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::app {

// Keeps the fixtures from going back in time: a stale cache or CDN node may serve a copy older
// than one already accepted from the same address. Both the download chain and the quiet
// refresh ask here before they take a fixtures document, and tell it each one they took; what
// was taken is stored, so the same holds after a restart.
class DocumentFreshness {
public:
    explicit DocumentFreshness(store::FileSqlite& store) : ages_(store) {}

    // True, after logging "older copy ignored", when the copy's Last-Modified is earlier than
    // that of the copy last accepted from `address`. A copy without a readable Last-Modified
    // cannot be placed and is never called older.
    bool isOlder(std::string_view address, const platform::Validators& copy);
    // The copy from `address` was taken: later ones are measured against it.
    void accepted(std::string_view address, const platform::Validators& copy);

    // Seconds since the epoch of an HTTP date ("Tue, 11 Dec 2018 20:31:00 GMT").
    static std::optional<std::int64_t> instantOf(std::string_view httpDate);

private:
    void load();

    store::FeedDocumentAges ages_;
    std::map<std::string, std::string, std::less<>> lastAccepted_;
    bool loaded_ = false;
};

} // namespace velmora::app
