// The activities of the category "Marriage": "Engagement", "Marriage" and
// "First Entrance of the Bride".
#include "muhurtha/rules/Members.h"
#include "muhurtha/rules/RuleLines.h"

namespace qra::muhurtha {
namespace {

using R = ReportSectionRatings;

}  // namespace

const MemberRules& EngagementRules() {
  static const MemberRules rules{
      .bound = 5,
      .threshold = 2,
      .steps = {
          NakshatraLine(2, {"Uttara Phalguni", "Uttara Ashadha", "Uttara Bhadrapada", "Krittika", "Poorva Bhadrapada",
                            "Poorva Phalguni", "Purva Ashadha"}),
          // Favourable only in the bright half; a neutral tithi is not counted.
          Line(3, {{{IsNumber(Value::TithiNumber, {2, 3, 5, 7, 10})},
                    Favourable("Tithi - Favourable", &R::intTithiRating)},
                   Otherwise({"Tithi - Neutral", 0, false, &R::intTithiRating, 2, LineFinding::Neutral})}),
          UnfavourableWeekdayLine(4, {"Saturday"}),
      }};
  return rules;
}

// Lines 2, 4, 7, 8 and 9 are counted whatever their outcome, so the count
// never falls below the threshold: the verdict is "Average" or "Good".
const MemberRules& MarriageRules() {
  static const MemberRules rules{
      .bound = 10,
      .threshold = 5,
      .steps = {
          NakshatraLine(2, {"Rohini", "Uttara Ashadha", "Uttara Bhadrapada", "Mrigasira", "Revati", "Anuradha", "Moola",
                            "Swati", "Magha", "Ashwini", "Chitra", "Shravana", "Dhanistha", "Uttara Phalguni",
                            "Hasta"}),
          UnfavourableTithiLine(3, {Is(Value::TithiShown, {"Dwithiai", "Trithiai", "Panchami", "Saptami", "Dasami",
                                                           "Ekadasi", "Triodasi"})}),
          FavourableWeekdayLine(4, {"Monday", "Wednesday", "Thursday", "Friday"}),
          YogaLine(5, "Yoga - Unfavourable"),
          KaranaLine(6),
          // The special yogas: favourable while they hold, neutral otherwise,
          // counted either way.
          FavourableOrNeutralLine(7, {Holds(Value::SiddhiYoga)}, "Siddha Yoga - Favourable", "Siddha Yoga - Neutral",
                                  &R::intSiddhiYogaRating),
          FavourableOrNeutralLine(8, {Holds(Value::SarvarthaSiddhaYoga)}, "Sarvartha Yoga - Favourable",
                                  "Sarvartha Yoga - Neutral", &R::intSarvarthaSiddhaYogaRating),
          FavourableOrNeutralLine(9, {Holds(Value::AmritaSiddhiYoga)}, "Amrita Yoga - Favourable",
                                  "Amrita Yoga - Neutral", &R::intAmritaSiddhiYogaRating),
      },
      // The Amrita Siddhi exception ("Not Favourable for Marriage" on a
      // Thursday in Pushya) stands after the last line.
      .afterLines = AppendAmritaSiddhiException};
  return rules;
}

const MemberRules& BrideEntranceRules() {
  static const MemberRules rules{
      .bound = 5,
      .threshold = 2,
      .steps = {
          NakshatraLine(2, {"Uttara Phalguni", "Uttara Bhadrapada", "Uttara Ashadha", "Mrigasira", "Revati", "Chitra",
                            "Anuradha", "Hasta", "Ashwini", "Pushya", "Shravana", "Dhanistha", "Moola", "Magha",
                            "Swati"}),
          // Chaturthi, Navami and Chaturdashi of the bright half only.
          BrightRiktaTithiLine(3),
          UnfavourableWeekdayLine(4, {"Tuesday", "Sunday"}),
      }};
  return rules;
}

}  // namespace qra::muhurtha
