#pragma once
// Saving a file whole or not at all. Every save of the program goes through
// here: the bytes go into a new file with a short name of its own in the
// target's folder, which replaces the target only when every byte has been
// written and flushed; then the folder is flushed too, so that the new file
// stays in place through a crash or power cut. A failed write (a full disk, a
// file-size limit, a folder that cannot be written) leaves an existing file
// exactly as it was and removes the new one.
//
// Saved over, a file keeps who may use it: its ACL and its user attributes
// (`user.*`), its group where the user may give it that group, its owner
// where the user may give it (the superuser), and its permissions, set-id
// bits included, so that a file shared with a group or a person stays
// shared, and nobody gains access. Where the owner cannot be kept the new
// file is the user's.
//
// A save through a symbolic link writes the file the link leads to and
// leaves the link; a link that cannot be followed (a loop) fails the save
// with the system's reason. A file with other hard links is replaced by a
// file of its own: the other names keep the old content, as with every
// save that replaces a file whole.
//
// Every window saves with SaveFileTellingUser, which tells the user the
// outcome in the program's one way:
//
//   if (!qra::platform::SaveFileTellingUser(path, bytes, QStringLiteral("The chart could not be saved to"))) return;
#include <QByteArrayView>
#include <QString>
#include <cstddef>

namespace qra::platform {

enum class SaveResult {
  Saved,             // the file holds the bytes, and the system says they are on the disk
  SavedUnconfirmed,  // the file holds the bytes, but flushing its folder failed: they may not stay through a crash
  NotSaved,          // nothing was saved; an old file is as it was
};

// Writes `bytes` as the whole content of the file `path`. Unless the result is
// Saved, `error` (when given) says why in the system's words, as "No space
// left on device", "File too large", "Permission denied" or "Read-only file
// system".
SaveResult SaveFileWhole(const QString& path, QByteArrayView bytes, QString* error = nullptr);

// The system's own words for the error number `error`, as "File too large".
QString SystemReason(int error);

// What every save tells the user of a SavedUnconfirmed result: the file at
// `path` is saved, but the system could not confirm that it is safely on the
// disk, for `reason`.
QString SavedUnconfirmedMessage(const QString& path, const QString& reason);

// What every save tells the user when nothing was saved: `failure` (the
// window's own words, as "The chart could not be saved to"), the path in
// quotes, and `reason`.
QString NotSavedMessage(const QString& failure, const QString& path, const QString& reason);

// Tells the user the outcome of a save of `path`: nothing when it is Saved,
// a warning when it is SavedUnconfirmed, and NotSavedMessage when it is
// NotSaved. True when the file holds the bytes (Saved or SavedUnconfirmed).
bool TellSaveOutcome(SaveResult result, const QString& path, const QString& reason, const QString& failure);

// SaveFileWhole, then TellSaveOutcome.
bool SaveFileTellingUser(const QString& path, QByteArrayView bytes, const QString& failure);

// The system calls that finish a save. Only tests replace them, to make one
// fail with a reason of their choosing.
struct SaveFileCalls {
  int (*fsync)(int fd);                            // the new file's bytes to the disk
  int (*close)(int fd);                            // the new file
  int (*rename)(const char* from, const char* to);  // the new file over the target
  int (*syncFolder)(int folder);                   // the folder's entries to the disk
  int (*setAttribute)(int fd, const char* name, const void* value, size_t size, int flags);  // an ACL or attribute
};

// The system's own calls, those in place until a test replaces them.
SaveFileCalls SystemSaveFileCalls();

// Puts `calls` in place and gives back those used until then.
SaveFileCalls SetSaveFileCallsForTests(const SaveFileCalls& calls);

}  // namespace qra::platform
