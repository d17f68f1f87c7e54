// What the wish flow needs of the results panel: show it filled with the
// ten-wish's items, tell whether it is on screen, and close it (the close
// also ends a single wish). A null link shows no panel.
#pragma once

namespace gw {

// The results panel fills this in.
class ResultsPanelLink {
public:
    virtual ~ResultsPanelLink() = default;
    virtual void show_results() = 0;
    virtual bool results_shown() const = 0;
    virtual void closefinalpanel() = 0;
};

}  // namespace gw
