#pragma once
// The X authority file of on_x_display: one random MIT-MAGIC-COOKIE-1 that
// the X server asks every client for (its -auth) and that the test program
// shows (its XAUTHORITY), made anew for every run.
//
//   if (!qra::test::WriteAuthority(runtime + "/xauthority")) std::perror("X authority file");
//
// Plain C++ and Linux system calls.
#include <string>

namespace qra::test {

// Writes an X authority file at `path`, made anew (never one that is there
// already, nor through a link) and readable by this user only, with one
// entry: a random 16-byte MIT-MAGIC-COOKIE-1 for any address and any display
// number. False, with errno, where it could not.
bool WriteAuthority(const std::string& path);

}  // namespace qra::test
