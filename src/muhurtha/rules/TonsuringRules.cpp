#include "muhurtha/rules/Members.h"
#include "muhurtha/rules/RuleLines.h"

namespace qra::muhurtha {

const MemberRules& TonsuringRules() {
  using R = ReportSectionRatings;
  static const MemberRules rules{
      .bound = 7,
      .threshold = 3,
      .steps = {
          NakshatraLine(2, {"Punarvasu", "Swati", "Shravana", "Dhanistha", "Shatabhisha", "Ashwini", "Pushya", "Hasta",
                            "Mrigasira", "Revati", "Chitra", "Jyeshtha"}),
          // "Unavourable" is the program's own spelling of this line.
          UnfavourableOrNeutralLine(3,
                                    {Is(Value::TithiShown, {"Dwithiai", "Trithiai", "Panchami", "Saptami", "Dasami",
                                                            "Ekadasi", "Triodasi"})},
                                    "Tithi - Unavourable", "Tithi - Neutral", &R::intTithiRating),
          DayOfWeekLine(4),
          YogaLine(5, "Yoga - Unavourable"),
          KaranaLine(6),
      }};
  return rules;
}

}  // namespace qra::muhurtha
