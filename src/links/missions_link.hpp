// The hub's delayed call into the daily missions: the day check at start-up.
#pragma once

namespace gw {

// The daily missions fill this in.
class MissionsLink {
public:
    virtual ~MissionsLink() = default;
    virtual void SetData() = 0;
};

}  // namespace gw
