// A label bound to a localisation key. It shows its key's text when it
// first starts and again after every language load; a key the table lacks
// leaves the label's text as it was. Until any language has loaded, the
// label shows the key itself, so a broken language file is readable.
// A label given a count shows the text of the count's form of its key
// (PluralForms), in whatever language is loaded.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/behaviour.hpp"

namespace gw {

class LocalizationManager;
class Text;

class LocalizedText : public Behaviour {
public:
    std::string key;
    LocalizationManager* localizationManager = nullptr;  // found on first use when null
    Text* text = nullptr;                                // the label on this object, likewise

    const std::string& Key() const { return key; }
    // Shows the new key's text at once, even before this label has started.
    void Key(std::string value);
    // The number the label's word stands beside: from now on the key's form
    // for it is shown, at once.
    void Count(int64_t value);

    virtual void UpdateText();

    void start() override;
    // Until it has started, a label refreshes when it is shown: one shown
    // in the middle of a frame starts only on the next, and would be drawn
    // once with the text it was built with (its key, before any language).
    void on_enable() override;
    void on_destroy() override;
    const char* class_name() const override { return "LocalizedText"; }

private:
    void find_links();
    std::optional<int64_t> m_count;  // none: the key itself is shown
    int m_subscription = 0;          // 0: not subscribed
};

}  // namespace gw
