#pragma once
// What the cases of the test tooling and of the scripts share: files and
// folders of the case's own, and waiting for a sign that something has
// happened (never a fixed time).
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>

namespace qra::test {

// A new folder, mode 0700, named `name` and a part nobody can guess, in the
// test's temporary folder (TMPDIR, which the test runner made for this test
// alone); empty where none could be made.
std::string MakeFolder(const std::string& name);

// Whether there is an entry `path` (a link counts as itself, not followed).
bool Exists(const std::string& path);
// The file's content; empty where there is none.
std::string ReadFile(const std::string& path);
// Writes `text` to `path` (made anew or emptied, never through a link) with
// `mode` from the moment it has any of the text; false where it could not.
bool WriteFile(const std::string& path, const std::string& text, mode_t mode = 0644);

// Looks every 10 ms whether `done` holds, up to `limit`; true once it does.
bool WaitUntil(std::chrono::milliseconds limit, const std::function<bool()>& done);

}  // namespace qra::test
