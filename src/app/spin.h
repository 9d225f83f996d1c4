#pragma once

#include "platform/platform.h"
#include "platform/widgets/spinner.h"

#include <memory>

namespace velmora::app {

// The busy overlay (`spin`) shown while the results feed downloads: the whole canvas dimmed,
// a spinner turning above the centre. One at a time.
class Spin {
public:
    static constexpr double kSpinnerSize = 80;
    static constexpr double kSpinnerX = 384;
    static constexpr double kSpinnerY = 412;

    explicit Spin(platform::Platform& platform) : platform_(platform) {}
    ~Spin();
    Spin(const Spin&) = delete;
    Spin& operator=(const Spin&) = delete;

    void crearSpin();
    void exitSpin();
    bool showing() const { return group_ != nullptr; }

private:
    platform::Platform& platform_;
    std::shared_ptr<platform::Group> group_;
    std::shared_ptr<platform::Spinner> spinner_;
};

} // namespace velmora::app
