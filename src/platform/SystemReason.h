#pragma once
// The system's own words for an error number, as the user reads them in a
// message: "File too large", "Permission denied".
//
// Plain C++; no Qt.
#include <string>

namespace qra::platform {

std::string SystemReason(int error);

}  // namespace qra::platform
