#pragma once
// Saving a file whole or not at all. Every save of the program goes through
// here: the bytes go into a new file with a short name of its own in the
// target's folder, which replaces the target only when every byte has been
// written and flushed; then the folder is flushed too, so that the new file
// stays in place through a crash or power cut. A failed write (a full disk, a
// file-size limit, a folder that cannot be written) leaves an existing file
// exactly as it was and removes the new one.
//
// Saved over, a file keeps its group (where the user may give it that group)
// and its permissions, set-group-id included, so that a file shared in a
// folder of a group stays shared; the new file's owner is the user.
//
//   QString error;
//   switch (qra::platform::SaveFileWhole(path, bytes, &error)) {
//     case SaveResult::Saved: break;
//     case SaveResult::SavedUnconfirmed:
//       MsgBox(SavedUnconfirmedMessage(path, error), MsgIcon::Exclamation);
//       break;
//     case SaveResult::NotSaved:
//       MsgBox(QStringLiteral("The chart could not be saved to \"%1\".\n\n%2").arg(path, error), MsgIcon::Critical);
//       break;
//   }
#include <QByteArrayView>
#include <QString>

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

// The system calls that finish a save. Only tests replace them, to make one
// fail with a reason of their choosing.
struct SaveFileCalls {
  int (*fsync)(int fd);                            // the new file's bytes to the disk
  int (*close)(int fd);                            // the new file
  int (*rename)(const char* from, const char* to);  // the new file over the target
  int (*syncFolder)(int folder);                   // the folder's entries to the disk
};

// Puts `calls` in place and gives back those used until then.
SaveFileCalls SetSaveFileCallsForTests(const SaveFileCalls& calls);

}  // namespace qra::platform
