/*
 * Turns a match's kick-off into a local notification, using the switch, clock reading and first
 * line that beginDocument stores. Until beginDocument has run, on_ is false and schedule does
 * nothing. The event listener is added with the first reminder that passes the checks, and the
 * destructor removes it.
 */
#include "feed/reminders.h"

#include "platform/log/console_log.h"

namespace velmora::feed {

Reminders::Reminders(platform::LocalNotifications& notifications, const platform::Device& device,
                     store::FileSqlite& store, const i18n::Traductor& traductor)
    : notifications_(notifications), device_(device), store_(store), traductor_(traductor) {}

Reminders::~Reminders() {
    if (listener_) {
        notifications_.removeListener(listener_);
    }
}

void Reminders::beginDocument(const std::string& language) {
    on_ = store_.consultarTablaNotificaciones() == 1;
    now_ = device_.nowSeconds();
    firstLine_ = traductor_.traducir(language, kAlert);
}

void Reminders::schedule(const Partido& partido, std::int64_t kickoffUtc) {
    // A C++ remainder keeps the sign of its dividend, hence the second step into 0..59: 125
    // becomes 120, and -5 becomes -60.
    const std::int64_t kickoff = kickoffUtc - ((kickoffUtc % 60) + 60) % 60;
    if (!on_ || now_ > kickoff) {
        return;
    }
    if (!listener_) {
        listen();
    }
    std::string alert;
    // The 6 covers the newline and the five characters of " VS. ".
    alert.reserve(firstLine_.size() + partido.eq_local.size() + partido.eq_visitante.size() + 6);
    alert.append(firstLine_).append("\n").append(partido.eq_local).append(" VS. ");
    alert.append(partido.eq_visitante);
    notifications_.schedule(kickoff - kLeadSeconds, std::move(alert), 1, payload_);
}

void Reminders::listen() {
    listener_ = notifications_.addListener([](const platform::NotificationEvent& event) {
        platform::logLine("**************");
        platform::logLine(event.name);
        if (event.payload.contains("foo")) {
            platform::logLine(event.payload.value("foo").toString().toStdString());
        }
    });
}

} // namespace velmora::feed
