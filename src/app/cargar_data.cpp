#include "app/cargar_data.h"

#include "app/bracket_image.h"
#include "platform/log/console_log.h"

#include <simdjson.h>

namespace velmora::app {
namespace {

using platform::logLine;
using platform::NetworkEvent;

constexpr const char* kAppName = "Velmora";
constexpr const char* kSceneMatches = "Partidos";
constexpr const char* kSceneError = "Error";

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
      texts_(app.traductor(), "") {}

CargarData::~CargarData() {
    app_.platform().net().cancel(current_);
    app_.platform().net().cancel(image_);
}

std::string CargarData::address(const char* path) const {
    std::string base = app_.settings().feedBaseAddress;
    if (!base.empty() && base.back() != '/') {
        base += '/';
    }
    return base + path;
}

void CargarData::requestText(const char* path, void (CargarData::*handler)(NetworkEvent&)) {
    current_ = app_.platform().net().request(
        address(path), [this, handler](NetworkEvent& event) { (this->*handler)(event); },
        app_.settings().feedTimeoutS);
}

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
    spin_.crearSpin();
    logLine("partidos: " + address(kCupFixtures));
    requestText(kCupFixtures, &CargarData::insertPartidos);
}

void CargarData::insertPartidos(NetworkEvent& event) {
    if (failed(event, Alert::A, Alert::A)) {
        return;
    }
    logLine("ENTRO A DESCARGAR PARTIDOS");
    if (unusable(documents_.cupFixtures(feed::DocumentBody::taken(event.response),
                                        texts_.language(), kCupFixtures),
                 kCupFixtures, Alert::A)) {
        return;
    }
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
    if (unusable(documents_.leagueFixtures(feed::DocumentBody::taken(event.response),
                                           texts_.language(), kLeagueFixtures),
                 kLeagueFixtures, Alert::A)) {
        return;
    }
    // Both fixtures documents are in: what changed since the last look at followed matches.
    alerts_.checkAll();
    obtenerDatosGoleadoresChampions();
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
    if (unusable(documents_.scorers(feed::DocumentBody::taken(event.response),
                                    lists_.retornarGoleadoresChampions(), kCupScorers),
                 kCupScorers, Alert::C)) {
        return;
    }
    obtenerPlayoffs();
}

void CargarData::obtenerPlayoffs() {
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
    if (unusable(documents_.scorers(feed::DocumentBody::taken(event.response),
                                    lists_.retornarGoleadores(), kLeagueScorers),
                 kLeagueScorers, Alert::C)) {
        return;
    }
    logLine("-- descargo datos finales FINALES --");
    documents_.chainEnded();
    app_.store().updateTablaParametros(1, 1);
    platform::SceneManager& scenes = app_.platform().scenes();
    scenes.removeScene(kSceneMatches);
    delivering_ = true;
    scenes.gotoScene(kSceneMatches);
    delivering_ = false;
    spin_.exitSpin();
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
        app_.platform().scenes().gotoScene(kSceneError);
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
