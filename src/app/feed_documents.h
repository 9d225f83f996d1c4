// SPDX-License-Identifier: MIT
#pragma once

#include "app/reminders.h"
#include "feed/due_reminders.h"
#include "feed/feed_builder.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmora::app {

// The feed's documents read into the lists, each fixtures document with its kick-off reminders
// scheduled. Every call answers the reason when the document as a whole cannot be used, and
// then neither the lists nor the reminders change.
class FeedDocuments {
public:
    FeedDocuments(feed::FeedLists& lists, const i18n::Traductor& traductor, Reminders& reminders,
                  feed::LocalZone::Convert toLocal = {});

    // The cup fixtures document replaces every scheduled reminder.
    std::optional<std::string> cupFixtures(feed::DocumentBody body, const std::string& language,
                                           std::string_view name);
    // The league fixtures document adds its reminders to the cup's.
    std::optional<std::string> leagueFixtures(feed::DocumentBody body, const std::string& language,
                                              std::string_view name);
    std::optional<std::string> scorers(feed::DocumentBody body,
                                       std::pmr::vector<feed::Goleador>& into,
                                       std::string_view name) {
        return builder_.scorers(body, into, name);
    }
    // The download chain ended, either way: the parser's buffers go until the next one.
    void chainEnded() { builder_.releaseParser(); }

private:
    Reminders& reminders_;
    feed::DueReminders due_;
    feed::FeedBuilder builder_;
};

} // namespace velmora::app
