#pragma once
// What the user is told of a save. Every window saves with
// SaveFileTellingUser, which saves the file whole (save/SaveFile.h) and
// tells the outcome in the program's one way:
//
//   if (!qra::platform::SaveFileTellingUser(path, bytes, QStringLiteral("The chart could not be saved to"))) return;
//
// Nothing is shown for a file saved and on the disk; a warning for one
// saved whose place the system could not confirm, and for one saved where
// another file that came under its name was moved aside; for one not saved,
// the window's own words, the path in quotes, a blank line and the reason.
#include <QByteArrayView>
#include <QString>

#include "platform/save/SaveFile.h"

namespace qra::platform {

// Tells the user the outcome of a save of `path`: nothing when it is Saved;
// a warning that the file is saved but the system could not confirm that it
// is safely on the disk, for `reason`, when it is SavedUnconfirmed; a
// warning that it is saved but another file that took its name meanwhile was
// moved aside and could not be put back, with `reason` (where that file is),
// when it is SavedOtherMovedAside; and when it is NotSaved, `failure` (the
// window's own words, as "The chart could not be saved to"), the path in
// quotes, and `reason`. True when the file holds the bytes (any result but
// NotSaved).
bool TellSaveOutcome(SaveResult result, const QString& path, const QString& reason, const QString& failure);

// SaveFileWhole, then TellSaveOutcome. Where the save waits for another
// that holds the file, the pointer shows meanwhile that the program is busy,
// over windows drawn anew before the wait.
bool SaveFileTellingUser(const QString& path, QByteArrayView bytes, const QString& failure);

}  // namespace qra::platform
