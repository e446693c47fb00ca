#include "platform/SystemReason.h"

#include <cstring>

namespace qra::platform {

std::string SystemReason(int error) { return std::strerror(error); }

}  // namespace qra::platform
