// SPDX-License-Identifier: MIT
#pragma once

#include "app/shell.h"
#include "platform/platform.h"
#include "platform/widgets/spinner.h"

#include <memory>

namespace velmora::shell {

// The busy overlay (`spin`) shown while the results feed downloads: the whole canvas dimmed,
// a spinner turning above the centre. One at a time.
class Spin : public app::Spinner {
public:
    static constexpr double kSpinnerSize = 80;
    static constexpr double kSpinnerX = 384;
    static constexpr double kSpinnerY = 412;

    explicit Spin(platform::Platform& platform) : platform_(platform) {}
    ~Spin() override;
    Spin(const Spin&) = delete;
    Spin& operator=(const Spin&) = delete;

    void crearSpin() override;
    void exitSpin() override;
    bool showing() const { return group_ != nullptr; }

private:
    platform::Platform& platform_;
    std::shared_ptr<platform::Group> group_;
    std::shared_ptr<platform::Spinner> spinner_;
};

} // namespace velmora::shell
