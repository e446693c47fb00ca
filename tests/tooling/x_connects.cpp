// Tries to connect to the X server that DISPLAY names, with whatever
// authorization XAUTHORITY (or ~/.Xauthority) holds, as any X client would.
// Says whether the server took the connection: exit code 0 where it did, 1
// where it refused it or could not be reached.
//
//   DISPLAY=:5 build/tests/tooling/x_connects
#include <xcb/xcb.h>

#include <cstdio>

int main() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const int error = xcb_connection_has_error(connection);
  xcb_disconnect(connection);
  if (error != 0) {
    std::printf("refused (xcb error %d)\n", error);
    return 1;
  }
  std::printf("connected\n");
  return 0;
}
