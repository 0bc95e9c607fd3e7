#pragma once

#include <optional>
#include <string>

// What the Print buttons do. Each returns when the preview has been closed, or at once when the report does not load.
namespace kestrova::ruzol {

/// Prints the transaction that is in the FAT buffer. Its Printed may have risen in the database afterwards, so the
/// calling list reads its row again.
void PrintTransaction(const std::string& reportId, const std::string& title);

/// Prints a whole value list.
void PrintValueList(const std::string& reportId, const std::string& title);

/// The caption of a Print button: for a report id, or for that id followed by "R" once the row has been printed.
/// Nothing when the database fails, which the user has been told.
std::optional<std::string> PrintLabel(const std::string& labelId);

} // namespace kestrova::ruzol
