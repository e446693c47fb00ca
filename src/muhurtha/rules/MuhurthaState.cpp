#include "muhurtha/rules/MuhurthaState.h"

namespace qra::muhurtha {

MuhurthaState& modMuhurtha() {
  static MuhurthaState state;
  return state;
}

int MonthIndex(std::string_view monthName) {
  for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
    if (kMonthNames[i] == monthName) return static_cast<int>(i);
  }
  return -1;
}

std::string_view SignPartOfPosition(std::string_view positionText) {
  if (positionText.size() <= 3) return {};
  return positionText.substr(3, 3);
}

}  // namespace qra::muhurtha
