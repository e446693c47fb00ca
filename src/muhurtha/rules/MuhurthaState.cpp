#include "muhurtha/rules/MuhurthaState.h"

namespace qra::muhurtha {

MuhurthaState& modMuhurtha() {
  static MuhurthaState state;
  return state;
}

std::optional<LineFinding> FindingOf(const Evaluation& evaluation, RatingMember section) {
  for (const SectionFinding& entry : evaluation.sectionFindings) {
    if (entry.section == section) return entry.finding;
  }
  return std::nullopt;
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
