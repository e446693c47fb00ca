// The removal of a folder that others may write into.
#include "RemoveTree.h"

#include <gtest/gtest.h>

namespace {

}  // namespace
