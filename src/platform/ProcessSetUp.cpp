#include "platform/ProcessSetUp.h"

#include <csignal>

namespace qra::platform {

void SetUpProcess() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace qra::platform
