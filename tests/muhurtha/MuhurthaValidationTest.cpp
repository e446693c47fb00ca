// The checks of the Muhurtha window's input pages, without the window.
#include <gtest/gtest.h>

#include "muhurtha/MuhurthaValidation.h"

namespace qra::muhurtha {
namespace {

TEST(MuhurthaValidation, Placeholder) { EXPECT_TRUE(CheckDates(MuhurthaPages{}) == std::nullopt); }

}  // namespace
}  // namespace qra::muhurtha
