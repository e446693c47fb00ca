// Rule tables of the three journeys.
//
// The lagna lines rate no report section. A malefic yoga that does not hold
// writes its neutral line with no points, not counted and without a rating,
// so the report leaves out the section of a yoga that is absent.
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "muhurtha/rules/Members.h"
#include "muhurtha/rules/RuleLines.h"

namespace qra::muhurtha {
namespace {

using R = ReportSectionRatings;

// A favourable special yoga, rated "Good" whether or not it holds; its
// neutral line is counted unless told otherwise.
std::vector<Row> GoodYogaRows(Value flag, std::string_view favourable, std::string_view neutral, RatingMember rating,
                              bool neutralCounted = true) {
  return {{{Holds(flag)}, Favourable(favourable, rating)},
          Otherwise({neutral, 0, neutralCounted, rating, 2, LineFinding::Neutral})};
}

// A malefic special yoga: -1 and "Bad" while it holds; never counted.
std::vector<Row> BadYogaRows(Value flag, std::string_view unfavourable, std::string_view neutral, RatingMember rating) {
  return {{{Holds(flag)}, Unfavourable(unfavourable, rating)},
          Otherwise({neutral, 0, false, nullptr, 0, LineFinding::Neutral})};
}

// Lines first..first+2: Mrityu, Dagdha and Yamaghata.
std::vector<Step> BadYogaLines(int first) {
  return {Line(first, BadYogaRows(Value::MrityuYoga, "Mrityu Yoga - Unfavourable", "Mrityu Yoga - Neutral",
                                  &R::intMrityuYogaRating)),
          Line(first + 1, BadYogaRows(Value::DaghdaYoga, "Dagdha Yoga - Unfavourable", "Dagdha Yoga - Neutral",
                                      &R::intDaghdaYogaRating)),
          Line(first + 2, BadYogaRows(Value::YamaghataYoga, "Yamaghata Yoga - Unfavourable", "Yamaghata Yoga - Neutral",
                                      &R::intYamaghataYogaRating))};
}

// Lines first..first+3: Siddhi, then Sarvartha Siddha, Tripushkar and Amrita
// Siddhi, whose neutral lines are counted when `laterNeutralCounted`.
std::vector<Step> GoodYogaLines(int first, bool laterNeutralCounted) {
  return {Line(first, GoodYogaRows(Value::SiddhiYoga, "Siddhi Yoga - Favourable", "Siddhi Yoga - Neutral",
                                   &R::intSiddhiYogaRating)),
          Line(first + 1,
               GoodYogaRows(Value::SarvarthaSiddhaYoga, "Sarvartha Siddha Yoga - Favourable",
                            "Sarvartha Siddha Yoga - Neutral", &R::intSarvarthaSiddhaYogaRating, laterNeutralCounted)),
          Line(first + 2, GoodYogaRows(Value::TripushkarYoga, "Tripushkar Yoga - Favourable",
                                       "Tripushkar Yoga - Neutral", &R::intTripushkarYogaRating, laterNeutralCounted)),
          Line(first + 3,
               GoodYogaRows(Value::AmritaSiddhiYoga, "Amrita Siddhi Yoga - Favourable", "Amrita Siddhi Yoga - Neutral",
                            &R::intAmritaSiddhiYogaRating, laterNeutralCounted))};
}

const std::vector<Row>& TithiRows() {
  static const std::vector<Row> rows{
      {{IsNumber(Value::TithiNumber, {14, 15, 30})}, Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
      {{IsNumber(Value::TithiNumber, {2, 3, 5, 7, 10, 11, 13})}, Favourable("Tithi - Favourable", &R::intTithiRating)},
      Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))};
  return rows;
}

// Tuesday costs a point but still counts.
const Row& LeastFavourableTuesday() {
  static const Row row{{Is(Value::Weekday, {"Tuesday"})},
                       {"Weekday - Least Favourable", -1, true, &R::intWeekdayRating, 2, LineFinding::Favourable}};
  return row;
}

// The weekday line of the domestic and religious journeys.
const std::vector<Row>& WeekdayRows() {
  static const std::vector<Row> rows{LeastFavourableTuesday(),
                                     Otherwise(Favourable("Weekday - Favourable", &R::intWeekdayRating))};
  return rows;
}

Step RashiLine() { return FavourableRashiLine(5, {"Mesha", "Vrishabha", "Kataka", "Simha", "Thula", "Dhanush"}); }

// Line 6: a lagna five, seven or nine signs on from the birth lagna is
// unfavourable; any other distance gives `otherDistance`.
Step LagnaDistanceLine(Outcome otherDistance) {
  return Line(6,
              {{{IsNumber(Value::LagnaDistance, {5, 7, 9})},
                {"Muhurtha Lagna from Birth Lagna - Unfavourable", -1, false, nullptr, 0, LineFinding::Unfavourable}},
               Otherwise(otherDistance)});
}

// Line 7: the table lagna in the birth Moon sign but not in the birth lagna.
Step LagnaWithBirthLine(bool neutralCounted) {
  return Line(
      7, {{{Holds(Value::LagnaWithBirth)},
           {"Muhurtha Lagna with Birth Rashi and Lagna - Favourable", 1, true, nullptr, 0, LineFinding::Favourable}},
          Otherwise({"Muhurtha Lagna with Birth Rashi and Lagna - Neutral", 0, neutralCounted, nullptr, 0,
                     LineFinding::Neutral})});
}

// The domestic journey's lines, with the nakshatra and weekday lines given.
std::vector<Step> DomesticShapedLines(std::vector<Row> nakshatraRows, std::vector<Row> weekdayRows) {
  return Appended(
      {Line(2, std::move(nakshatraRows)), Line(3, TithiRows()), Line(4, std::move(weekdayRows)), RashiLine(),
       LagnaDistanceLine({"Muhurtha Lagna from Birth Lagna - Neutral", 0, true, nullptr, 0, LineFinding::Neutral}),
       LagnaWithBirthLine(true)},
      {GoodYogaLines(8, true), BadYogaLines(12)});
}

const std::initializer_list<std::string_view> kLeastFavourableNakshatras = {"Krittika", "Bharani"};
const std::initializer_list<std::string_view> kUnfavourableNakshatras = {"Ashlesha", "Vishakha", "Poorva Phalguni",
                                                                         "Poorva Bhadrapada", "Ardra"};

}  // namespace

const MemberRules& DomesticJourneyRules() {
  static const MemberRules rules{
      .bound = 15,
      .threshold = 7,
      .steps = DomesticShapedLines(
          {{{Is(Value::Nakshatra, kLeastFavourableNakshatras)},
            {"Nakshatra - Least Favourable", -1, false, &R::intNakshatraRating, 2, LineFinding::Favourable}},
           {{Is(Value::Nakshatra, kUnfavourableNakshatras)},
            Unfavourable("Nakshatra - Unfavourable", &R::intNakshatraRating)},
           // The neutral nakshatra earns a point.
           Otherwise({"Nakshatra - Neutral", 1, true, &R::intNakshatraRating, 2, LineFinding::Neutral})},
          WeekdayRows())};
  return rules;
}

const MemberRules& ReligiousJourneyRules() {
  static const MemberRules rules{
      .bound = 17,
      .threshold = 8,
      .steps = Appended(
          {
              Line(2, {{{Is(Value::Nakshatra, kLeastFavourableNakshatras)},
                        {"Nakshatra - Least Favourable", -1, true, &R::intNakshatraRating, 2, LineFinding::Favourable}},
                       {{Is(Value::Nakshatra, kUnfavourableNakshatras)},
                        Neutral("Nakshatra - Neutral", &R::intNakshatraRating)},
                       Otherwise(Favourable("Nakshatra - Favourable", &R::intNakshatraRating))}),
              Line(3, TithiRows()),
              Line(4, WeekdayRows()),
              RashiLine(),
              LagnaDistanceLine(
                  {"Muhurtha Lagna from Birth Lagna - Favourable", 1, true, nullptr, 0, LineFinding::Favourable}),
              LagnaWithBirthLine(false),
              Line(8, {{{Holds(Value::JupiterRising)},
                        {"Jupiter in Rising Sign - Favourable", 1, true, nullptr, 0, LineFinding::Favourable}},
                       Otherwise({"Jupiter in Rising Sign - Neutral", 0, true, nullptr, 0, LineFinding::Neutral})}),
              Line(9, {{{Holds(Value::JupiterNinthHouse)},
                        {"Jupiter in 9th House - Favourable", 1, true, nullptr, 0, LineFinding::Favourable}},
                       Otherwise({"Jupiter in 9th House - Neutral", 0, true, nullptr, 0, LineFinding::Neutral})}),
          },
          {GoodYogaLines(10, false), BadYogaLines(14)})};
  return rules;
}

const MemberRules& ForeignJourneyRules() {
  static const MemberRules rules{
      .bound = 15,
      .threshold = 7,
      .steps = DomesticShapedLines(
          {// The native's own nakshatra is neutral, whatever the lists say.
           {{Holds(Value::NakshatraIsBirthNakshatra)}, Neutral("Nakshatra - Neutral", &R::intNakshatraRating)},
           {{Is(Value::Nakshatra, kLeastFavourableNakshatras)},
            {"Nakshatra - Least Favourable", -1, true, &R::intNakshatraRating, 2, LineFinding::Favourable}},
           {{Is(Value::Nakshatra, kUnfavourableNakshatras)},
            Unfavourable("Nakshatra - Unfavourable", &R::intNakshatraRating)},
           {{Is(Value::Nakshatra, {"Swati", "Punarvasu", "Shravana", "Dhanistha", "Shatabhisha"})},
            Favourable("Nakshatra - Favourable", &R::intNakshatraRating)},
           Otherwise(Neutral("Nakshatra - Neutral", &R::intNakshatraRating))},
          {LeastFavourableTuesday(),
           {{Is(Value::Weekday, {"Monday"})}, Favourable("Weekday - Favourable", &R::intWeekdayRating)},
           Otherwise(Neutral("Weekday - Neutral", &R::intWeekdayRating))})};
  return rules;
}

}  // namespace qra::muhurtha
