#include <gtest/gtest.h>

#include "muhurtha/MuhurthaDriver.h"
