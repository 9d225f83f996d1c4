// SPDX-License-Identifier: MIT
#include "app/cargar_data.h"

#include "app/app_name.h"
#include "app/bracket_image.h"
#include "app/scene_id.h"
#include "platform/files/atomic_file.h"
#include "platform/log/console_log.h"

#include <algorithm>
#include <simdjson.h>

namespace velmora::app {
namespace {

using platform::logLine;
using platform::NetworkEvent;

constexpr const char* kOffline = "Sin conexión";

// Bodies arrive with room for the parser to read past their end, so none is copied again.
static_assert(platform::kBodyPadding >= simdjson::SIMDJSON_PADDING);

// The step's own line, then why the request failed.
void logTransportError(const char* line, const NetworkEvent& event) {
    logLine(line);
    if (!event.errorText.empty()) {
        logLine("(" + event.errorText + ")");
    }
}

} // namespace

CargarData::CargarData(App& app, feed::FeedLists& lists, FollowedAlerts& alerts, Spinner& spin,
                       TopBar& navbar)
    : app_(app), lists_(lists), alerts_(alerts), spin_(spin), navbar_(navbar),
      reminders_(app.platform().notifications(), app.platform().device(), app.store(),
                 app.traductor(), app.following(), app.settings().remindersOnlyFollowed),
      documents_(
          lists, app.traductor(), reminders_,
          [&device = app.platform().device()](std::int64_t t) { return device.localTime(t); }),
      lastResults_(app.platform().device().documentsDirectory() / kLastResultsFolder),
      texts_(app.traductor(), "") {}

// Both handlers capture `this`, so neither request may be left to answer after the object is gone.
// The handles are still 0 if no download was ever started.
CargarData::~CargarData() {
    app_.platform().net().cancel(current_);
    app_.platform().net().cancel(image_);
}

// Adds the slash a base may lack, so "feed" and "x.json" give "feed/x.json"; an empty base leaves
// the path as it is.
std::string CargarData::address(const char* path) const {
    std::string base = app_.settings().feedBaseAddress;
    if (!base.empty() && base.back() != '/') {
        base += '/';
    }
    return base + path;
}

// The new handle overwrites the old one, so a text request still running must be cancelled before
// this is called or it can no longer be stopped.
void CargarData::requestText(const char* path, void (CargarData::*handler)(NetworkEvent&)) {
    current_ = app_.platform().net().request(
        address(path), [this, handler](NetworkEvent& event) { (this->*handler)(event); },
        app_.settings().feedTimeoutS);
}

// Closes a failed chain, as insertGoleadores() closes a finished one. Alert A is translated, while
// B and C are fixed English texts. All three list the giving-up button first and the retry second,
// the order updateApp() relies on.
void CargarData::showAlert(Alert alert) {
    documents_.chainEnded();
    platform::AlertInfo info;
    switch (alert) {
    case Alert::A:
        info = {texts_(kAppName),
                texts_("Necesitas conexión a internet para consultar la aplicación."),
                {"OK", texts_("Intentar de nuevo")}};
        break;
    case Alert::B:
        info = {kAppName,
                "You need internet connection to see results in the app.",
                {"OK", "Try Again"}};
        break;
    case Alert::C:
        info = {kAppName,
                "You must be connected to internet to see results in the app.",
                {"OK", "Try Again"}};
        break;
    }
    app_.platform().alerts().show(std::move(info),
                                  [this](const platform::AlertEvent& event) { updateApp(event); });
}

// True means the alert is already up and the caller must return without starting the next step.
// The body is compared exactly: "null" is caught here, but "null" followed by a line break goes on
// to the parser.
bool CargarData::failed(const NetworkEvent& event, Alert onError, Alert onNull) {
    if (event.isError) {
        logTransportError("Network error!", event);
        showAlert(onError);
        return true;
    }
    if (event.response.empty() || event.response == "null") {
        logLine("Datos nulos");
        showAlert(onNull);
        return true;
    }
    return false;
}

// `problem` holds the parser's reason, and no value means the document was used. As with failed(),
// true tells the caller to stop.
bool CargarData::unusable(const std::optional<std::string>& problem, const char* path,
                          Alert alert) {
    if (!problem) {
        return false;
    }
    logLine(std::string("Unusable document ") + path + ": " + *problem);
    showAlert(alert);
    return true;
}

void CargarData::obtenerDatos() {
    if (delivering_) {
        // The list the finished chain opens asks again when it cannot read the load state it
        // just wrote: downloading again would only finish the same way, for ever.
        logLine("The download just finished and the load state still reads 0; not starting "
                "another");
        return;
    }
    // One chain at a time: a start while one runs replaces it rather than running beside it.
    app_.platform().net().cancel(current_);
    app_.platform().net().cancel(image_);
    texts_ = i18n::Frases(app_.traductor());
    lastResults_.begin();
    olderCopy_ = false;
    spin_.crearSpin();
    logLine("partidos: " + address(kCupFixtures));
    requestText(kCupFixtures, &CargarData::insertPartidos);
}

void CargarData::insertPartidos(NetworkEvent& event) {
    if (failed(event, Alert::A, Alert::A)) {
        return;
    }
    logLine("ENTRO A DESCARGAR PARTIDOS");
    const bool older = app_.freshness().isOlder(address(kCupFixtures), event.validators);
    if (older) {
        standInForOlder(kCupFixtures, event);
    }
    cupValidators_ = event.validators;
    lastResults_.keep(kCupFixtures, event.response);
    if (unusable(documents_.cupFixtures(feed::DocumentBody::taken(event.response),
                                        texts_.language(), kCupFixtures),
                 kCupFixtures, Alert::A)) {
        return;
    }
    tookFixtures(kCupFixtures, older, event.validators);
    obtenerDatosInglaterra();
}

void CargarData::obtenerDatosInglaterra() {
    texts_ = i18n::Frases(app_.traductor());
    logLine("partidos: " + address(kLeagueFixtures));
    requestText(kLeagueFixtures, &CargarData::insertPartidosInglaterra);
}

void CargarData::insertPartidosInglaterra(NetworkEvent& event) {
    if (failed(event, Alert::A, Alert::A)) {
        return;
    }
    logLine("ENTRO A DESCARGAR PARTIDOS");
    const bool older = app_.freshness().isOlder(address(kLeagueFixtures), event.validators);
    if (older) {
        standInForOlder(kLeagueFixtures, event);
    }
    leagueValidators_ = event.validators;
    lastResults_.keep(kLeagueFixtures, event.response);
    if (unusable(documents_.leagueFixtures(feed::DocumentBody::taken(event.response),
                                           texts_.language(), kLeagueFixtures),
                 kLeagueFixtures, Alert::A)) {
        return;
    }
    tookFixtures(kLeagueFixtures, older, event.validators);
    // Both fixtures documents are in: what changed since the last look at followed matches,
    // unless one of them is older than what was already seen, which has nothing new to tell.
    if (!olderCopy_) {
        alerts_.checkAll();
    }
    obtenerDatosGoleadoresChampions();
}

void CargarData::standInForOlder(const char* path, NetworkEvent& event) {
    const auto copy = lastResults_.copy();
    auto kept = copy ? lastResults_.read(*copy, path) : std::nullopt;
    if (!kept) {
        logLine(std::string("No last results to stand in for the older ") + path + "; it is shown");
        return;
    }
    logLine(std::string("The last results' ") + path + " stands in for the older copy");
    event.response = std::move(*kept);
}

void CargarData::tookFixtures(const char* path, bool older,
                              const platform::Validators& validators) {
    if (older) {
        // Whatever filled the lists in its place, it sets nothing back: neither the age the
        // next copy is measured against nor what the alerts saw.
        olderCopy_ = true;
        return;
    }
    app_.freshness().accepted(address(path), validators);
}

void CargarData::obtenerDatosGoleadoresChampions() {
    logLine("Entro a goleadores");
    logLine("Goleadores: " + address(kCupScorers));
    requestText(kCupScorers, &CargarData::insertGoleadoresChampions);
}

void CargarData::insertGoleadoresChampions(NetworkEvent& event) {
    if (failed(event, Alert::B, Alert::C)) {
        return;
    }
    lastResults_.keep(kCupScorers, event.response);
    if (unusable(documents_.scorers(feed::DocumentBody::taken(event.response),
                                    lists_.retornarGoleadoresChampions(), kCupScorers),
                 kCupScorers, Alert::C)) {
        return;
    }
    obtenerPlayoffs();
}

void CargarData::obtenerPlayoffs() {
    // Unlike the text requests, this handler can be called more than once for one download, with a
    // phase in the event. The handle is kept apart in image_, so obtenerDatos() and the destructor
    // must cancel both.
    image_ = app_.platform().net().download(
        address(kBracketImage), app_.platform().device().documentsDirectory() / kBracketFile,
        [this](const NetworkEvent& event) { insertPlayoffs(event); }, app_.settings().feedTimeoutS);
}

void CargarData::insertPlayoffs(const NetworkEvent& event) {
    if (event.fileError) {
        // The picture arrived but the folder took none of it: the documents are all there, so
        // the chain goes on and the user is told what is wrong instead of "no internet".
        const auto folder = app_.platform().device().documentsDirectory();
        logLine("Bracket image not saved, the documents folder " + folder.string() +
                " takes no files (" + event.errorText + ")");
        app_.storageAlert().folderNotWritable(folder);
        obtenerDatosGoleadores();
        return;
    }
    if (event.isError) {
        logTransportError("Image download error!", event);
        showAlert(Alert::B);
        return;
    }
    if (event.phase == "began") {
        logLine("Progress Phase: began");
        return;
    }
    if (event.phase == "ended") {
        const auto target = app_.platform().device().documentsDirectory() / kBracketFile;
        if (auto why = keepBracketImage(event.file, event.status, target)) {
            logLine("Bracket image not replaced, the last one stays: " + *why);
        } else {
            lastResults_.keepFile(kBracketImage, target);
        }
        obtenerDatosGoleadores();
    }
}

void CargarData::obtenerDatosGoleadores() {
    logLine("Entro a goleadores");
    logLine("Goleadores: " + address(kLeagueScorers));
    requestText(kLeagueScorers, &CargarData::insertGoleadores);
}

void CargarData::insertGoleadores(NetworkEvent& event) {
    if (failed(event, Alert::B, Alert::C)) {
        return;
    }
    lastResults_.keep(kLeagueScorers, event.response);
    if (unusable(documents_.scorers(feed::DocumentBody::taken(event.response),
                                    lists_.retornarGoleadores(), kLeagueScorers),
                 kLeagueScorers, Alert::C)) {
        return;
    }
    logLine("-- descargo datos finales FINALES --");
    documents_.chainEnded();
    lastResults_.commit(app_.platform().device().nowSeconds());
    navbar_.hideOffline();
    deliver(std::move(cupValidators_), std::move(leagueValidators_),
            app_.platform().device().nowSeconds());
}

void CargarData::deliver(platform::Validators cup, platform::Validators league,
                         std::int64_t freshUtc) {
    filled_ = {.count = filled_.count + 1,
               .freshUtc = freshUtc,
               .cup = std::move(cup),
               .league = std::move(league)};
    app_.store().updateTablaParametros(1, 1);
    platform::SceneManager& scenes = app_.platform().scenes();
    scenes.removeScene(sceneName(SceneId::Matches));
    delivering_ = true;
    scenes.gotoScene(sceneName(SceneId::Matches));
    delivering_ = false;
    spin_.exitSpin();
}

std::optional<std::int64_t> CargarData::lastResultsSaved() const {
    if (const auto copy = lastResults_.copy()) {
        return copy->savedUtc;
    }
    return std::nullopt;
}

bool CargarData::readLastResults(const LastResults::Copy& copy) {
    const auto read = [&](const char* path, auto&& decode) -> bool {
        auto body = lastResults_.read(copy, path);
        if (!body) {
            return false;
        }
        if (auto problem = decode(feed::DocumentBody::taken(*body))) {
            logLine(std::string("Last results ignored, ") + path + ": " + *problem);
            return false;
        }
        return true;
    };
    const std::string& language = texts_.language();
    return read(kCupFixtures,
                [&](feed::DocumentBody body) {
                    return documents_.cupFixtures(body, language, kCupFixtures);
                }) &&
           read(kLeagueFixtures,
                [&](feed::DocumentBody body) {
                    return documents_.leagueFixtures(body, language, kLeagueFixtures);
                }) &&
           read(kCupScorers,
                [&](feed::DocumentBody body) {
                    return documents_.scorers(body, lists_.retornarGoleadoresChampions(),
                                              kCupScorers);
                }) &&
           read(kLeagueScorers, [&](feed::DocumentBody body) {
               return documents_.scorers(body, lists_.retornarGoleadores(), kLeagueScorers);
           });
}

void CargarData::openLastResults() {
    const auto copy = lastResults_.copy();
    platform::SceneManager& scenes = app_.platform().scenes();
    if (!copy) {
        // It went bad since the error scene offered it: the scene comes back without it.
        scenes.removeScene(sceneName(SceneId::Error));
        scenes.gotoScene(sceneName(SceneId::Error));
        return;
    }
    logLine("Opening the last results, saved at " + std::to_string(copy->savedUtc));
    app_.platform().net().cancel(current_);
    app_.platform().net().cancel(image_);
    resetArrays();
    texts_ = i18n::Frases(app_.traductor());
    spin_.crearSpin();
    const bool whole = readLastResults(*copy);
    documents_.chainEnded();
    if (!whole) {
        resetArrays();
        spin_.exitSpin();
        scenes.removeScene(sceneName(SceneId::Error));
        scenes.gotoScene(sceneName(SceneId::Error));
        return;
    }
    const bool hasPicture =
        std::any_of(copy->documents.begin(), copy->documents.end(),
                    [](const LastResults::Document& d) { return d.path == kBracketImage; });
    if (auto picture = hasPicture ? lastResults_.read(*copy, kBracketImage) : std::nullopt) {
        const auto target = app_.platform().device().documentsDirectory() / kBracketFile;
        if (auto why = platform::AtomicFile::replace(target, *picture)) {
            logLine("Bracket image of the last results not restored: " + *why);
        }
    }
    // A stale copy gives no alert: the followed teams' matches are not looked at.
    navbar_.showOffline(kOffline, std::nullopt);
    // A kept copy carries no validators: the refresh asks for the documents whole.
    deliver({}, {}, copy->savedUtc);
}

void CargarData::updateApp(const platform::AlertEvent& event) {
    if (event.action != "clicked") {
        return;
    }
    if (event.index == 1) {
        logLine("Ok");
        app_.platform().net().cancel(current_);
        spin_.exitSpin();
        navbar_.addListenerUpdate();
        app_.platform().scenes().gotoScene(sceneName(SceneId::Error));
    } else if (event.index == 2) {
        logLine("Try again");
        app_.platform().net().cancel(current_);
        resetArrays();
        spin_.exitSpin();
        app_.store().updateTablaParametros(0, 1);
        obtenerDatos();
    }
}

} // namespace velmora::app
