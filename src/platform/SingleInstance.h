#pragma once
// One running copy per user: a lock file in the user's runtime folder (the
// temporary folder where there is none), named after the program and the
// user. The first copy holds it for the rest of its life; the operating
// system's process check frees a lock left by a copy that died.
#include <QString>

namespace qra::platform {

// Takes the lock; false when another running copy of this program (same
// executable name, same user) holds it. Taking it again in the same process
// answers true.
bool AcquireSingleInstanceLock();

QString SingleInstanceLockPath();

}  // namespace qra::platform
