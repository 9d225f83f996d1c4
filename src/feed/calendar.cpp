#include "feed/calendar.h"

#include <algorithm>

namespace velmora::feed {
namespace {

std::string stageKey(const std::string& fecha, const std::string& stage) {
    std::string key;
    key.reserve(fecha.size() + 1 + stage.size());
    key.append(fecha).append(1, '\n').append(stage);
    return key;
}

} // namespace

bool kicksOffBefore(const Partido& a, const Partido& b) {
    if (a.fecha != b.fecha) {
        return a.fecha < b.fecha;
    }
    return a.hora < b.hora;
}

Calendar::Calendar(FeedLists& lists, DateTexts& texts)
    : dias_(lists.retornarPartidos().cat_fecha), partidos_(lists.retornarPartidos().partido),
      texts_(texts), firstNew_(partidos_.size()) {
    for (std::size_t i = 0; i < dias_.size(); ++i) {
        dayIndex_.emplace(dias_[i].fecha, i);
        for (const FaseDia& fase : dias_[i].fase) {
            stages_.insert(stageKey(dias_[i].fecha, fase.stage));
        }
    }
}

void Calendar::add(Partido partido, const std::tm& local) {
    auto day = dayIndex_.find(partido.fecha);
    if (day == dayIndex_.end()) {
        day = dayIndex_.emplace(partido.fecha, dias_.size()).first;
        dias_.push_back({partido.fecha, texts_.fechaFormato(local), {}});
    }
    if (stages_.insert(stageKey(partido.fecha, partido.fase)).second) {
        dias_[day->second].fase.push_back({partido.fase});
    }
    partidos_.push_back(std::move(partido));
}

void Calendar::sort() {
    const auto middle = partidos_.begin() + static_cast<std::ptrdiff_t>(firstNew_);
    std::stable_sort(middle, partidos_.end(), kicksOffBefore);
    std::inplace_merge(partidos_.begin(), middle, partidos_.end(), kicksOffBefore);
    firstNew_ = partidos_.size();
    std::sort(dias_.begin(), dias_.end(),
              [](const DiaPartidos& a, const DiaPartidos& b) { return a.fecha < b.fecha; });
    for (std::size_t i = 0; i < dias_.size(); ++i) {
        dayIndex_[dias_[i].fecha] = i;
    }
}

} // namespace velmora::feed
