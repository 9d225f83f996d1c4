// SPDX-License-Identifier: MIT
#pragma once

#include "platform/widgets/radio_switch.h"
#include "platform/widgets/widget_button.h"

#include <memory>
#include <string>
#include <vector>

namespace velmora::app {
class App;
}

namespace velmora::shell {

// The language screen (`Idioma`), laid over the whole canvas from the side menu. A choice is
// stored at once; the back button makes the last one the app's language, on which the whole
// interface is rebuilt in it and the feed downloads again.
class Idioma {
public:
    static constexpr int kGrowMs = 600;
    static constexpr double kStartScale = 0.05;
    static constexpr double kRadioScale = 1.3;
    static constexpr double kFontSize = 26;
    static constexpr double kRowHeight = 100;

    explicit Idioma(app::App& app) : app_(app) {}
    ~Idioma();
    Idioma(const Idioma&) = delete;
    Idioma& operator=(const Idioma&) = delete;

    void crearIdioma();
    void cerrarPlantilla();

    bool showing() const { return group_ != nullptr; }
    // The language whose switch is on; empty when the screen is closed.
    std::string selected() const;

private:
    void addRow(const std::string& name, const std::string& code, double y, bool on);
    // What a screen reader hears of each row: its language, and whether it is the one chosen.
    void nameRows();

    app::App& app_;
    std::shared_ptr<platform::Group> group_;
    std::shared_ptr<platform::WidgetButton> back_;
    std::shared_ptr<platform::RadioGroup> radios_;
    std::vector<std::shared_ptr<platform::RadioSwitch>> radioSwitches_;
    std::vector<std::shared_ptr<platform::WidgetButton>> rows_;
    std::vector<std::string> rowNames_;
};

} // namespace velmora::shell
