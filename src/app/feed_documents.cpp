// SPDX-License-Identifier: MIT
#include "app/feed_documents.h"

namespace velmora::app {

FeedDocuments::FeedDocuments(feed::FeedLists& lists, const i18n::Traductor& traductor,
                             Reminders& reminders, feed::LocalZone::Convert toLocal)
    : reminders_(reminders), builder_(lists, traductor, due_, std::move(toLocal)) {}

std::optional<std::string> FeedDocuments::cupFixtures(feed::DocumentBody body,
                                                      const std::string& language,
                                                      std::string_view name) {
    reminders_.beginDocument(due_, language);
    auto problem = builder_.cupFixtures(body, language, name);
    if (!problem) {
        // Cancelling waits for a usable document, so a rejected one leaves the earlier reminders
        // standing.
        reminders_.cancelAll();
        reminders_.schedule(due_);
    }
    return problem;
}

std::optional<std::string> FeedDocuments::leagueFixtures(feed::DocumentBody body,
                                                         const std::string& language,
                                                         std::string_view name) {
    reminders_.beginDocument(due_, language);
    auto problem = builder_.leagueFixtures(body, language, name);
    if (!problem) {
        reminders_.schedule(due_);
    }
    return problem;
}

} // namespace velmora::app
