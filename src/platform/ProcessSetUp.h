#pragma once
// What the process needs before anything else runs; main() calls it first.
//
// A write past the file-size limit (ulimit -f) fails with EFBIG instead of
// ending the process with SIGXFSZ: a save then says "File too large" and
// keeps the old file, and the single-instance lock is held with an empty
// file when not even the process id fits.

namespace qra::platform {

void SetUpProcess();

}  // namespace qra::platform
