// What the hub needs of the wish history screen: showing its first page.
#pragma once

namespace gw {

// The history screen fills this in.
class HistoryScreenLink {
public:
    virtual ~HistoryScreenLink() = default;
    virtual void Open() = 0;
};

}  // namespace gw
