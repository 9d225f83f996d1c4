// SPDX-License-Identifier: MIT
#pragma once

#include "feed/records.h"

#include <cstddef>
#include <vector>

namespace velmora::app {

// One fixture a quiet refresh changed in place: where it sits in the feed's match list
// (`FeedLists::retornarPartidos().partido`) and the record as it was before the change. The
// record at that position already holds the new values when listeners hear of it.
struct FixtureChange {
    std::size_t position = 0;
    feed::Partido before;
};

// A quiet refresh only ever changes fixtures already listed: new or removed fixtures wait for the
// next full download. So positions stay valid between two full downloads, and a screen can keep
// them to find its rows again.
struct FixtureChanges {
    std::vector<FixtureChange> changed;
};

// What a screen that shows fixtures does when a quiet refresh changed some: redraw those in place,
// without rebuilding, scrolling or moving what is under the user's finger.
class FixtureListener {
public:
    virtual void fixturesChanged(const FixtureChanges& changes) = 0;

protected:
    ~FixtureListener() = default;
};

// Where those screens sign up while they are showing. The quiet refresh implements it; a
// listener removes itself before it goes.
class FixtureUpdates {
public:
    virtual void addFixtureListener(FixtureListener& listener) = 0;
    virtual void removeFixtureListener(FixtureListener& listener) = 0;

protected:
    ~FixtureUpdates() = default;
};

} // namespace velmora::app
