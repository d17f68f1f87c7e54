// The open screens and dialogs, in the order they opened: Esc closes the
// topmost. A screen goes on when it opens (ClosesOnEscape does it when its
// object is shown) and off when it closes, so no screen needs to know which
// others are open over or under it.
#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace gw {

class FaultLog;
class SceneObject;

class EscapeStack {
public:
    explicit EscapeStack(FaultLog& faults) : m_faults(faults) {}

    // screen has opened; close runs when Esc reaches it and returns whether
    // it took the key (false: not now, say halfway through its opening, and
    // the key goes on down). The entry lasts while `alive` has not expired.
    // A screen pushed again moves to the top.
    void push(const SceneObject& screen, std::weak_ptr<const void> alive, std::function<bool()> close);
    void remove(const SceneObject& screen);

    // Esc: from the top, drops screens that are gone or hidden and offers
    // the key to each shown one until one takes it. False: none did.
    bool close_top();

    // The shown screens, bottom first.
    std::vector<const SceneObject*> open() const;

private:
    struct Entry {
        const SceneObject* screen;
        std::weak_ptr<const void> alive;
        std::function<bool()> close;
    };
    static bool shown(const Entry& e);

    FaultLog& m_faults;
    std::vector<Entry> m_entries;
};

}  // namespace gw
