#pragma once

namespace kestrova::host {

/// On a shared server a user without a password chooses one before signing on.
void requirePasswords(bool required);

/// Asks who works in which entity, site and period, and sets the sign-on context; false when the user cancels.
/// A database without users is asked for its first supervisor before.
bool signOn();

/// Whether the period of the sign-on context is closed.
bool signedOnToClosedPeriod();

} // namespace kestrova::host
