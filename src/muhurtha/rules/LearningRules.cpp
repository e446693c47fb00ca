// The activities of the category "Education" after the start of education:
// learning a trade, a science, dance or music, astrology, medicine, and
// grammar, logic or philosophy.
#include "muhurtha/rules/Members.h"
#include "muhurtha/rules/RuleLines.h"

namespace qra::muhurtha {
namespace {

using R = ReportSectionRatings;

// The tithi rule of every learning activity: the favourable numbers (all of
// the bright half) first, then the unfavourable ones; the dark half but the
// new moon is neutral.
Step LearningTithiLine(int index) {
  return Line(index, {{{IsNumber(Value::TithiNumber, {2, 3, 5, 6, 10, 11, 12})},
                       Favourable("Tithi - Favourable", &R::intTithiRating)},
                      {{IsNumber(Value::TithiNumber, {4, 8, 9, 14, 15, 30})},
                       Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
                      Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))});
}

// Saraswati Yoga: a Wednesday (as chosen in the list) in Hasta.
std::vector<Condition> WednesdayInHasta() {
  return {Is(Value::Weekday, {"Wednesday"}), Is(Value::Nakshatra, {"Hasta"})};
}

Step SaraswatiYogaLine(int index) {
  return FavourableOrNeutralLine(index, WednesdayInHasta(), "Saraswati Yoga - Favourable", "Saraswati Yoga - Neutral",
                                 &R::intSaraswatiYogaRating);
}

// Medicine after its weekday line. Dhanistha is favourable once more (it is
// also in the favourable list, so it is counted twice). Under a neutral
// nakshatra the weekday is judged again without being counted again: Sunday,
// Monday and Tuesday become favourable, every other day neutral; so a
// Saturday loses its unfavourable point and rating but stays uncounted.
void DhanisthaStep(Judgement& j) {
  static const std::vector<Row> weekdayAgain{
      {{Is(Value::Weekday, {"Sunday", "Tuesday", "Monday"})},
       {"Weekday - Favourable", 1, false, &R::intWeekdayRating, 2, LineFinding::Favourable}},
      Otherwise({"Weekday - Neutral", 0, false, &R::intWeekdayRating, 2, LineFinding::Neutral}),
  };
  if (j.Text(Value::Nakshatra) == "Dhanistha") {
    j.Write(2, Favourable("Nakshatra - Favourable", &R::intNakshatraRating));
  } else if (j.Points(2) == 0) {
    j.Judge(4, weekdayAgain);
  }
}

}  // namespace

// The caption ends with the planets in the tenth sign from the table lagna.
const MemberRules& LearningTradeRules() {
  static const MemberRules rules{
      .bound = 5,
      .threshold = 2,
      .steps =
          {
              LearningTithiLine(2),
              // No neutral weekday: every other day is "favourable" with 0 points.
              Line(3, {{{Is(Value::Weekday, {"Tuesday", "Saturday"})},
                        Unfavourable("Weekday - Unfavourable", &R::intWeekdayRating)},
                       Otherwise({"Weekday - Favourable", 0, true, &R::intWeekdayRating, 2, LineFinding::Favourable})}),
              SaraswatiYogaLine(4),
          },
      .afterVerdict = AppendTenthHousePlanets};
  return rules;
}

// No nakshatra line; line 5 repeats the Saraswati Yoga test under its own
// texts and rates no report section.
const MemberRules& LearningScienceRules() {
  static const MemberRules rules{
      .bound = 6,
      .threshold = 3,
      .steps = {
          LearningTithiLine(2),
          UnfavourableWeekdayLine(3, {"Tuesday", "Saturday"}),
          SaraswatiYogaLine(4),
          FavourableOrNeutralLine(5, WednesdayInHasta(), "Learning of any Science - Favourable",
                                  "Learning of any Science - Neutral", nullptr),
      }};
  return rules;
}

const MemberRules& LearningDanceMusicRules() {
  static const MemberRules rules{
      .bound = 6,
      .threshold = 3,
      .steps = {
          NakshatraLine(2, {"Revati", "Anuradha", "Dhanistha", "Shatabhisha", "Hasta", "Rohini", "Mrigasira", "Pushya",
                            "Uttara Phalguni", "Uttara Ashadha", "Uttara Bhadrapada"}),
          LearningTithiLine(3),
          Line(4, {{{Is(Value::Weekday, {"Tuesday", "Saturday"})},
                    Unfavourable("Weekday - Unfavourable", &R::intWeekdayRating)},
                   {{Is(Value::Weekday, {"Monday", "Wednesday", "Thursday", "Friday"})},
                    Favourable("Weekday - Favourable", &R::intWeekdayRating)},
                   Otherwise(Neutral("Weekday - Neutral", &R::intWeekdayRating))}),
          SaraswatiYogaLine(5),
      }};
  return rules;
}

const MemberRules& LearningAstrologyRules() {
  static const MemberRules rules{
      .bound = 6,
      .threshold = 3,
      .steps = {
          NakshatraLine(2, {"Ashwini", "Punarvasu", "Pushya", "Hasta", "Swati", "Moola", "Revati"}),
          LearningTithiLine(3),
          UnfavourableWeekdayLine(4, {"Tuesday", "Saturday"}),
          SaraswatiYogaLine(5),
      }};
  return rules;
}

// Lines 0 to 5; the Dhanistha step runs between the weekday and the
// Saraswati Yoga line.
const MemberRules& LearningMedicineRules() {
  static const MemberRules rules{
      .bound = 6,
      .threshold = 3,
      .steps = {
          NakshatraLine(2, {"Hasta", "Chitra", "Swati", "Anuradha", "Punarvasu", "Shravana", "Dhanistha", "Shatabhisha",
                            "Moola", "Revati", "Pushya", "Jyeshtha", "Ashlesha", "Ardra", "Mrigasira", "Ashwini"}),
          LearningTithiLine(3),
          UnfavourableWeekdayLine(4, {"Saturday"}),
          Hook(DhanisthaStep),
          SaraswatiYogaLine(5),
      }};
  return rules;
}

// Lines 7 and 8 (the weekdays of grammar and of logic) are never judged:
// they stay empty, uncounted and unrated. The caption and the total start at
// line 1, so the Tara line is judged and counted but neither listed nor
// added.
const MemberRules& LearningGrammarRules() {
  static const MemberRules rules{
      .bound = 9,
      .threshold = 4,
      .steps = {
          LearningTithiLine(2),
          UnfavourableWeekdayLine(3, {"Tuesday", "Saturday"}),
          SaraswatiYogaLine(4),
          FavourableOrNeutralLine(
              5, {Is(Value::Nakshatra, {"Rohini", "Mrigasira", "Punarvasu", "Pushya", "Hasta", "Dhanistha", "Revati"})},
              "Nakshatra of Grammar - Favourable", "Nakshatra of Grammar- Neutral", &R::intNakshatraRating),
          FavourableOrNeutralLine(
              6, {Is(Value::Nakshatra, {"Shravana", "Shatabhisha", "Hasta", "Uttara Phalguni", "Moola", "Revati"})},
              "Nakshatra of Logic And and Philosophy - Favourable", "Nakshatra of Logic And and Philosophy - Neutral",
              &R::intNakshatraRating),
      },
      .captionFirstLine = 1};
  return rules;
}

}  // namespace qra::muhurtha
