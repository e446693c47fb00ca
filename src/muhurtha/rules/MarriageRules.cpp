// The activities of the category "Marriage": "Engagement", "Marriage" and
// "First Entrance of the Bride".
#include "muhurtha/rules/Members.h"

namespace qra::muhurtha {
namespace {

using R = ReportSectionRatings;

// The nakshatra line: favourable for the listed nakshatras, neutral (and
// counted) for every other.
Step NakshatraLine(std::initializer_list<std::string_view> favourable) {
  return Line(2, {{{Is(Value::Nakshatra, favourable)}, Favourable("Nakshatra - Favourable", &R::intNakshatraRating)},
                  Otherwise(Neutral("Nakshatra - Neutral", &R::intNakshatraRating))});
}

// A line on one of the special yogas: favourable when it holds, neutral
// otherwise, counted either way.
Step YogaFlagLine(int index, Value flag, std::string_view favourable, std::string_view neutral, RatingMember rating) {
  return Line(index, {{{Holds(flag)}, Favourable(favourable, rating)}, Otherwise(Neutral(neutral, rating))});
}

}  // namespace

const MemberRules& EngagementRules() {
  static const MemberRules rules{
      .bound = 5,
      .threshold = 2,
      .steps = {
          NakshatraLine({"Uttara Phalguni", "Uttara Ashadha", "Uttara Bhadrapada", "Krittika", "Poorva Bhadrapada",
                         "Poorva Phalguni", "Purva Ashadha"}),
          // Favourable only in the bright half; a neutral tithi is not counted.
          Line(3, {{{IsNumber(Value::TithiNumber, {2, 3, 5, 7, 10})},
                    Favourable("Tithi - Favourable", &R::intTithiRating)},
                   Otherwise({"Tithi - Neutral", 0, false, &R::intTithiRating, 2})}),
          Line(4, {{{Is(Value::Weekday, {"Saturday"})}, Unfavourable("Weekday - Unfavourable", &R::intWeekdayRating)},
                   Otherwise(Neutral("Weekday - Neutral", &R::intWeekdayRating))}),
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
          NakshatraLine({"Rohini", "Uttara Ashadha", "Uttara Bhadrapada", "Mrigasira", "Revati", "Anuradha", "Moola",
                         "Swati", "Magha", "Ashwini", "Chitra", "Shravana", "Dhanistha", "Uttara Phalguni", "Hasta"}),
          Line(3, {{{Is(Value::TithiShown,
                        {"Dwithiai", "Trithiai", "Panchami", "Saptami", "Dasami", "Ekadasi", "Triodasi"})},
                    Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
                   Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))}),
          Line(4, {{{Is(Value::Weekday, {"Monday", "Wednesday", "Thursday", "Friday"})},
                    Favourable("Weekday - Favourable", &R::intWeekdayRating)},
                   Otherwise(Neutral("Weekday - Neutral", &R::intWeekdayRating))}),
          Line(5, {{{Is(Value::Yoga, {"Vishkambha", "Atiganda", "Soola", "Ganda", "Vyaghata", "Vajra", "Vyatipata",
                                      "Parigha", "Vaidhruthi"})},
                    Unfavourable("Yoga - Unfavourable", &R::intYogaRating)},
                   Otherwise(Neutral("Yoga - Neutral", &R::intYogaRating))}),
          Line(6, {{{Is(Value::Karana, {"Visti"})}, Unfavourable("Karana - Unfavourable", &R::intKaranaRating)},
                   Otherwise(Neutral("Karana - Neutral", &R::intKaranaRating))}),
          YogaFlagLine(7, Value::SiddhiYoga, "Siddha Yoga - Favourable", "Siddha Yoga - Neutral",
                       &R::intSiddhiYogaRating),
          YogaFlagLine(8, Value::SarvarthaSiddhaYoga, "Sarvartha Yoga - Favourable", "Sarvartha Yoga - Neutral",
                       &R::intSarvarthaSiddhaYogaRating),
          YogaFlagLine(9, Value::AmritaSiddhiYoga, "Amrita Yoga - Favourable", "Amrita Yoga - Neutral",
                       &R::intAmritaSiddhiYogaRating),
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
          NakshatraLine({"Uttara Phalguni", "Uttara Bhadrapada", "Uttara Ashadha", "Mrigasira", "Revati", "Chitra",
                         "Anuradha", "Hasta", "Ashwini", "Pushya", "Shravana", "Dhanistha", "Moola", "Magha", "Swati"}),
          // Chaturthi, Navami and Chaturdashi of the bright half only.
          Line(3, {{{IsNumber(Value::TithiNumber, {4, 9, 14})}, Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
                   Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))}),
          Line(4, {{{Is(Value::Weekday, {"Tuesday", "Sunday"})},
                    Unfavourable("Weekday - Unfavourable", &R::intWeekdayRating)},
                   Otherwise(Neutral("Weekday - Neutral", &R::intWeekdayRating))}),
      }};
  return rules;
}

}  // namespace qra::muhurtha
