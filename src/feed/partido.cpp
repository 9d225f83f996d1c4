// SPDX-License-Identifier: MIT
#include "feed/record_arena.h"
#include "feed/records.h"

#include <array>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>

namespace velmora::feed {
namespace {

// The events' array opens the block, so the block is aligned for it; the texts follow.
constexpr std::size_t kBlockAlignment = alignof(MatchEvent);

// Every text of `p`, set, so that writing them copies the whole record.
MatchTexts everyTextOf(const Partido& p) {
    const auto optional = [](const HeldOptional<HeldText>& text) {
        return text ? std::optional<std::string_view>(*text) : std::nullopt;
    };
    MatchTexts texts{.eq_local = p.eq_local,
                     .eq_visitante = p.eq_visitante,
                     .fecha = p.fecha,
                     .hora = p.hora,
                     .estado = p.estado,
                     .estadio = optional(p.estadio),
                     .mensaje = optional(p.mensaje),
                     .eventos = std::nullopt,
                     .fase = p.fase,
                     .fecha_detalles = p.fecha_detalles,
                     .posesion = optional(p.posesion),
                     .formacion_local = optional(p.formacion_local),
                     .formacion_visitante = optional(p.formacion_visitante),
                     .tv = optional(p.tv),
                     .penalties = std::nullopt};
    if (p.eventos) {
        texts.eventos = std::span<const MatchEvent>(*p.eventos);
    }
    if (p.penalties) {
        texts.penalties = ShootOutTexts{p.penalties->home, p.penalties->away};
    }
    return texts;
}

} // namespace

Partido::Partido(const Partido& o, const Allocator& a) : memory_(a.resource()) {
    copyNumbers(o);
    write(everyTextOf(o));
}

Partido::Partido(Partido&& o) noexcept : memory_(o.memory_) {
    copyNumbers(o);
    takeTexts(o);
}

Partido::Partido(Partido&& o, const Allocator& a) : memory_(a.resource()) {
    copyNumbers(o);
    if (*memory_ == *o.memory_) {
        takeTexts(o);
    } else {
        write(everyTextOf(o));
    }
}

Partido& Partido::operator=(const Partido& o) {
    if (this != &o) {
        Partido copy(o, Allocator(memory_));
        freeBlock();
        copyNumbers(copy);
        takeTexts(copy);
    }
    return *this;
}

Partido& Partido::operator=(Partido&& o) {
    if (this == &o) {
        return *this;
    }
    if (*memory_ != *o.memory_) {
        return *this = std::as_const(o);
    }
    freeBlock();
    copyNumbers(o);
    takeTexts(o);
    return *this;
}

void Partido::copyNumbers(const Partido& o) {
    resul_local = o.resul_local;
    resul_visit = o.resul_visit;
    kickoffUtc = o.kickoffUtc;
    siguiente_ronda = o.siguiente_ronda;
    detailSpan = o.detailSpan;
}

HeldText& Partido::textOf(Partido& p, HeldText Partido::*field) {
    return p.*field;
}

HeldText& Partido::textOf(Partido& p, HeldOptional<HeldText> Partido::*field) {
    return (p.*field).value_;
}

template <typename Visit> void Partido::forEachText(Visit&& visit) {
    // Long texts a download repeats across its records, which an arena holds once. The short
    // ones (a date, a time, a status) are copied: looking one up costs more than its bytes save.
    constexpr bool kRepeats = true;
    visit(&Partido::eq_local, &MatchTexts::eq_local, kRepeats);
    visit(&Partido::eq_visitante, &MatchTexts::eq_visitante, kRepeats);
    visit(&Partido::fecha, &MatchTexts::fecha, !kRepeats);
    visit(&Partido::hora, &MatchTexts::hora, !kRepeats);
    visit(&Partido::estado, &MatchTexts::estado, !kRepeats);
    visit(&Partido::estadio, &MatchTexts::estadio, kRepeats);
    visit(&Partido::mensaje, &MatchTexts::mensaje, !kRepeats);
    visit(&Partido::fase, &MatchTexts::fase, kRepeats);
    visit(&Partido::fecha_detalles, &MatchTexts::fecha_detalles, !kRepeats);
    visit(&Partido::posesion, &MatchTexts::posesion, !kRepeats);
    visit(&Partido::formacion_local, &MatchTexts::formacion_local, !kRepeats);
    visit(&Partido::formacion_visitante, &MatchTexts::formacion_visitante, !kRepeats);
    visit(&Partido::tv, &MatchTexts::tv, kRepeats);
}

void Partido::takeTexts(Partido& o) {
    forEachText([&o, this](auto field, auto, bool) {
        textOf(*this, field).rebind(textOf(o, field));
        if constexpr (std::is_same_v<decltype(field), HeldOptional<HeldText> Partido::*>) {
            (o.*field).reset();
        } else {
            (o.*field).rebind(HeldText());
        }
    });
    eventos.value_.rebind(o.eventos.value_);
    o.eventos.reset();
    penalties.value_.rebind(o.penalties.value_);
    o.penalties.reset();
    block_ = std::exchange(o.block_, nullptr);
    blockBytes_ = std::exchange(o.blockBytes_, 0);
}

void Partido::freeBlock() {
    if (block_) {
        memory_->deallocate(block_, blockBytes_, kBlockAlignment);
        block_ = nullptr;
        blockBytes_ = 0;
    }
}

bool Partido::inBlock(const void* p) const {
    const auto* at = static_cast<const char*>(p);
    return block_ && std::greater_equal<const char*>()(at, block_) &&
           std::less<const char*>()(at, block_ + blockBytes_);
}

// A text the write sets is copied, or shared when the record lives in an arena that holds the
// texts a download repeats; one it keeps is copied when it lies in the old block, and kept as it
// is otherwise (a shared text, a literal, or absent). Empty and shared texts are settled at once
// and the copies noted, so that the new block is sized without a second look at any text; the
// old block is freed last, since the new texts may be views of it.
void Partido::write(const MatchTexts& texts) {
    auto* const arena = dynamic_cast<RecordArena*>(memory_);
    struct Copy {
        HeldText* into;
        std::string_view text;
    };
    // Every text field and both sides of the shoot-out.
    std::array<Copy, 16> copies;
    std::size_t copyCount = 0;
    std::size_t textBytes = 0;
    const auto settle = [&](HeldText& text, std::optional<std::string_view> incoming,
                            std::optional<std::size_t> sharedAs) {
        if (!incoming) {
            if (inBlock(text.data())) {
                copies[copyCount++] = {&text, text.view()};
                textBytes += text.size();
            }
        } else if (incoming->empty()) {
            text.rebind(HeldText());
        } else if (sharedAs && arena) {
            text.rebind(arena->share(*incoming, *sharedAs));
        } else {
            copies[copyCount++] = {&text, *incoming};
            textBytes += incoming->size();
        }
    };
    std::size_t field = 0;
    forEachText([&](auto member, auto edit, bool repeats) {
        settle(textOf(*this, member), texts.*edit, repeats ? std::optional(field) : std::nullopt);
        ++field;
    });
    const std::size_t kindField = field;
    const auto& newShootOut = texts.penalties;
    settle(penalties.value_.home, newShootOut ? std::optional(newShootOut->home) : std::nullopt,
           std::nullopt);
    settle(penalties.value_.away, newShootOut ? std::optional(newShootOut->away) : std::nullopt,
           std::nullopt);

    const bool newEvents = texts.eventos.has_value();
    const bool carriedEvents = !newEvents && eventos && inBlock(eventos->begin());
    const std::span<const MatchEvent> events = newEvents       ? *texts.eventos
                                               : carriedEvents ? std::span(*eventos)
                                                               : std::span<const MatchEvent>();
    // An event's text is copied when it is new (its kind only outside an arena) or carried in
    // the old block.
    const auto copiesText = [&](const HeldText& text, bool shared) {
        return newEvents ? !text.empty() && !(shared && arena) : inBlock(text.data());
    };
    for (const MatchEvent& event : events) {
        textBytes += (copiesText(event.kind, true) ? event.kind.size() : 0) +
                     (copiesText(event.caption, false) ? event.caption.size() : 0);
    }

    const std::size_t arrayBytes = events.size() * sizeof(MatchEvent);
    const std::size_t bytes = arrayBytes + textBytes;
    char* const block =
        bytes ? static_cast<char*>(memory_->allocate(bytes, kBlockAlignment)) : nullptr;
    char* cursor = block + arrayBytes;
    const auto place = [&cursor](std::string_view text) {
        std::memcpy(cursor, text.data(), text.size());
        const HeldText placed(std::string_view(cursor, text.size()));
        cursor += text.size();
        return placed;
    };
    for (std::size_t i = 0; i < copyCount; ++i) {
        copies[i].into->rebind(place(copies[i].text));
    }
    auto* const array = reinterpret_cast<MatchEvent*>(block);
    const auto eventText = [&](const HeldText& text, bool shared) {
        if (copiesText(text, shared)) {
            return place(text);
        }
        if (!newEvents) {
            return text;
        }
        return text.empty() ? HeldText() : arena->share(text, kindField);
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        MatchEvent* event = new (array + i) MatchEvent();
        event->kind.rebind(eventText(events[i].kind, true));
        event->caption.rebind(eventText(events[i].caption, false));
    }
    if (newEvents || carriedEvents) {
        eventos.value_.rebind(EventList());
        eventos.value_.data_ = events.empty() ? nullptr : array;
        eventos.value_.size_ = static_cast<std::uint32_t>(events.size());
    }
    freeBlock();
    block_ = block;
    blockBytes_ = bytes;
}

} // namespace velmora::feed
