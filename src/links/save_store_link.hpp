// What the wish flow, the hub and the history ask of the save store: copy
// the wallet, one banner's counters or the collection counts into the save
// record, and write the record to the file. A null link skips the saving.
#pragma once
#include <cstdint>

namespace gw {

// The save store fills this in.
class SaveStoreLink {
public:
    virtual ~SaveStoreLink() = default;
    virtual void SaveBucks() = 0;
    virtual void SaveDL(int32_t idbanner) = 0;
    virtual void SaveInFile() = 0;
    virtual void SaveCollection() = 0;
};

}  // namespace gw
