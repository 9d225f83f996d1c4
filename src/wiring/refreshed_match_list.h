// SPDX-License-Identifier: MIT
#pragma once

#include "app/fixture_updates.h"
#include "screens/matches/list/partidos.h"

namespace velmora::wiring {

// The match list signed up with the quiet refresh from its creation until it goes, so that a
// refresh redraws its changed rows. A scene goes through `destroy` whenever it is removed while
// the app lives; one still live when the app is taken down outlives the refresh, so its
// destructor must not reach it.
class RefreshedMatchList final : public matches::Partidos {
public:
    RefreshedMatchList(screens::ScreenContext& context, matches::MatchListState& estado)
        : Partidos(context, estado), updates_(context.updates) {}
    RefreshedMatchList(const RefreshedMatchList&) = delete;
    RefreshedMatchList& operator=(const RefreshedMatchList&) = delete;

    void create(platform::Group& view) override {
        Partidos::create(view);
        updates_.addFixtureListener(*this);
    }
    void destroy(platform::Group& view) override {
        updates_.removeFixtureListener(*this);
        Partidos::destroy(view);
    }

private:
    app::FixtureUpdates& updates_;
};

} // namespace velmora::wiring
