#pragma once

namespace kestrova::host {

/// Asks who works in which entity, site and period, and sets the sign-on context; false when the user cancels.
/// A database without users is asked for its first supervisor before.
bool signOn();

} // namespace kestrova::host
