#pragma once

#include "ruzol/windows/structure.h"

namespace kestrova::ruzol {

/// The row of a new transaction, from the opening of its form until it is saved. It is in the database so that remarks,
/// lines and approvers have something to belong to, but it is its connection's alone and goes with that connection.
class Draft {
public:
    /// Stores what is in FAT as a draft, which gives it its key. Called again, it replaces a draft that was lost.
    bool Begin();
    /// Writes FAT, be it a draft or not. A draft's provisional number stays out of the buffer.
    bool Write();
    /// Removes the row, unless it has been saved.
    void Discard() const;

    /// Whether the draft holds more than it began with.
    bool Written() const { return written_; }

private:
    std::string siteId_;
    int sys_ = 0;
    bool written_ = false;
};

} // namespace kestrova::ruzol
