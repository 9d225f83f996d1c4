// SPDX-License-Identifier: MIT
#pragma once

#include "app/app.h"
#include "app/feed_documents.h"
#include "app/followed_alerts.h"
#include "app/last_results.h"
#include "app/offline_results.h"
#include "app/reminders.h"
#include "app/shell.h"
#include "feed/feed_lists.h"
#include "i18n/frases.h"
#include "platform/net/network_event.h"

#include <cstdint>
#include <string>

namespace velmora::app {

// The feed module (`cargarData`): fetches the five resources one after another, each request
// started from the previous one's completion handler, and fills the lists the screens read. A
// failure stops the chain at a modal alert that gives up (the error scene) or starts again.
// What a complete chain downloaded is kept on the device, for the error scene to offer.
class CargarData : public DownloadChain, public OfflineResults {
public:
    // What the lists' fixtures came from: the validators of the two fixtures documents (empty
    // for a kept copy), so that the quiet refresh's first request is conditional, and a count
    // of the lists filled, so that it knows the lists are new.
    struct FilledFixtures {
        std::uint64_t count = 0;
        // When the documents were fresh from the feed.
        std::int64_t freshUtc = 0;
        platform::Validators cup;
        platform::Validators league;
    };

    static constexpr const char* kCupFixtures = "Apps/Sardeno/fixtures_sardeno.json";
    static constexpr const char* kLeagueFixtures = "Apps/Brenlo/fixtures_brenlo.json";
    static constexpr const char* kCupScorers = "Apps/Ulvenor/fixtures_ulvenor_scorers.json";
    static constexpr const char* kBracketImage = "Apps/Ulvenor/img_ulvenor.png";
    static constexpr const char* kLeagueScorers = "Apps/Brenlo/fixtures_brenlo_scorers.json";
    // The bracket image's file in the documents directory.
    static constexpr const char* kBracketFile = "img_ulvenor.png";
    // The folder of the last complete download, in the documents directory.
    static constexpr const char* kLastResultsFolder = "last-results";

    // `spin` and `navbar` are the shell's overlay and top bar, which the chain shows and turns on.
    CargarData(App& app, feed::FeedLists& lists, FollowedAlerts& alerts, Spinner& spin,
               TopBar& navbar);
    ~CargarData() override;
    CargarData(const CargarData&) = delete;
    CargarData& operator=(const CargarData&) = delete;

    // Starts the chain from the first resource.
    void obtenerDatos() override;
    // Empties the seven lists in place.
    void resetArrays() override { lists_.resetArrays(); }

    std::optional<std::int64_t> lastResultsSaved() const override;
    void openLastResults() override;

    // The lists, with the six accessors the screens read them through.
    feed::FeedLists& lists() { return lists_; }
    // The kick-off reminders the chain schedules; a quiet refresh moves them.
    Reminders& reminders() { return reminders_; }
    const FilledFixtures& filledFixtures() const { return filled_; }

    // The chain's steps; the `insert` ones are the requests' completion handlers, which take
    // each document's body and free it as soon as it is parsed.
    void insertPartidos(platform::NetworkEvent& event);
    void obtenerDatosInglaterra();
    void insertPartidosInglaterra(platform::NetworkEvent& event);
    void obtenerDatosGoleadoresChampions();
    void insertGoleadoresChampions(platform::NetworkEvent& event);
    void obtenerPlayoffs();
    void insertPlayoffs(const platform::NetworkEvent& event);
    void obtenerDatosGoleadores();
    void insertGoleadores(platform::NetworkEvent& event);

    // The listener of every failure alert.
    void updateApp(const platform::AlertEvent& event);

    std::string address(const char* path) const;

private:
    enum class Alert { A, B, C };
    void showAlert(Alert alert);
    // Keeps the request's handle as the current one, for cancelling.
    void requestText(const char* path, void (CargarData::*handler)(platform::NetworkEvent&));
    // The failure tests of a document: a transport error, or a missing or "null" body.
    bool failed(const platform::NetworkEvent& event, Alert onError, Alert onNull);
    // A body that arrived but cannot be used as a whole takes the step's failure path too.
    bool unusable(const std::optional<std::string>& problem, const char* path, Alert alert);
    // The lists as the kept copy has them; false, with the lists half-filled, when it cannot be
    // read whole after all.
    bool readLastResults(const LastResults::Copy& copy);
    // A fixtures document older than one already taken is replaced by the last complete
    // download's copy of it, which is not older than what that download took, when there is
    // one; otherwise the lists need it all the same.
    void standInForOlder(const char* path, platform::NetworkEvent& event);
    // A fixtures document went into the lists: its age is kept unless it was `older`.
    void tookFixtures(const char* path, bool older, const platform::Validators& validators);
    // The lists are complete, from documents with `cup` and `league` as validators, as fresh
    // as at `freshUtc`: the match list opens on them.
    void deliver(platform::Validators cup, platform::Validators league, std::int64_t freshUtc);

    App& app_;
    feed::FeedLists& lists_;
    FollowedAlerts& alerts_;
    Spinner& spin_;
    TopBar& navbar_;
    Reminders reminders_;
    FeedDocuments documents_;
    LastResults lastResults_;
    // The texts of the running download (its alerts and dates), in its language.
    i18n::Frases texts_;
    // The validators of the fixtures documents of the running download.
    platform::Validators cupValidators_;
    platform::Validators leagueValidators_;
    FilledFixtures filled_;
    platform::RequestId current_ = 0;
    platform::RequestId image_ = 0;
    // While the finished chain opens the match list, which may ask for a download again.
    bool delivering_ = false;
    // A fixtures document of this download was older than one already accepted.
    bool olderCopy_ = false;
};

} // namespace velmora::app
