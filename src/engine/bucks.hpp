// The wallet: the Gleamstone balance and the wishes bought with them, by
// wish kind ([0] event wishes, [1] standard wishes). Every change goes
// through the four operations, each followed by its change notification;
// adding 0 is how a display is made to redraw. Balances stop at the 32-bit
// limits rather than wrap.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/behaviour.hpp"
#include "platform/event.hpp"

namespace gw {

class bucks : public Behaviour {
public:
    static inline bucks* instance = nullptr;
    const char* class_name() const override { return "bucks"; }
    void awake() override { instance = this; }
    void on_destroy() override {
        if (instance == this) instance = nullptr;
    }

    void AddGleamstones(int32_t amount);
    void DecGleamstones(int32_t amount);
    void AddWishes(int32_t amount, int ind);
    void DecWishes(int32_t amount, int ind);

    int32_t gleamstones = 0;
    // Shared with the save record once the save store has started, so a
    // change of a wish count is in the record at once.
    std::shared_ptr<std::vector<int32_t>> molwish = std::make_shared<std::vector<int32_t>>(2, 0);
    Event<int32_t> OnGleamstonesQtyChange;
    Event<int32_t> OnWishesQtyChange;
};

}  // namespace gw
