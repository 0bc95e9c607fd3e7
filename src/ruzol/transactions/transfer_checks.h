#pragma once

#include "ruzol/transactions/refusals.h"

#include <array>

// What is asked about the transfer in FAT by its list, its forms and the pending approvals.
namespace kestrova::ruzol {

/// One of the three things that a transfer can change about its assets.
struct Move {
    runtime::Variable& ticked;
    runtime::Variable& from;
    runtime::Variable& to;
    /// Where the asset in FAI has it.
    runtime::Variable& ofAsset;
    /// What a refusal calls the new value.
    const char* name;

    bool lacksOld() const { return ticked == 1 && from.blank(); }
    bool lacksNew() const { return ticked == 1 && to.blank(); }
};

/// Department, location and caretaker.
std::array<Move, 3> Moves();

/// The site of the transfer's type, which is in FAT2. Blank until a type is chosen.
std::string TypeSiteID();
/// Whether the setting that keeps locations to their site rules out the location in FAL.
bool LocationIsOfOtherSite();

bool HasLineAssetsToApprove();
bool HasUndisposedLineAssetsToApprove();
/// For a list: those two, with the test for the new values between them.
bool TransferLineTests();
/// A failure of this test does not keep a transfer from being saved, since approving asks again.
bool HasUndisposedLineAssetsToSave();

/// The database's own checks.
bool TransferMayBeVoided();
bool TransferMayBeUnapproved();
/// Of the line in FAT4. A failure passes, since the database checks again when the line is stored.
bool LineMayTakeAsset();

} // namespace kestrova::ruzol
