// The activities of the category "Education" after the start of education:
// learning a trade, a science, dance or music, astrology, medicine, and
// grammar, logic or philosophy.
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

// The tithi rule of every learning activity: the favourable numbers (all of
// the bright half) first, then the unfavourable ones; the dark half but the
// new moon is neutral.
Step TithiLine(int index) {
  return Line(index, {{{IsNumber(Value::TithiNumber, {2, 3, 5, 6, 10, 11, 12})},
                       Favourable("Tithi - Favourable", &R::intTithiRating)},
                      {{IsNumber(Value::TithiNumber, {4, 8, 9, 14, 15, 30})},
                       Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
                      Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))});
}

// The weekday line of most learning activities: unfavourable on the listed
// days, neutral on the others.
Step WeekdayLine(int index, std::initializer_list<std::string_view> unfavourable) {
  return Line(index, {{{Is(Value::Weekday, unfavourable)}, Unfavourable("Weekday - Unfavourable", &R::intWeekdayRating)},
                      Otherwise(Neutral("Weekday - Neutral", &R::intWeekdayRating))});
}

// Saraswati Yoga: a Wednesday (as chosen in the list) in Hasta.
Row WednesdayInHasta(Outcome then) {
  return {{Is(Value::Weekday, {"Wednesday"}), Is(Value::Nakshatra, {"Hasta"})}, then};
}

Step SaraswatiYogaLine(int index) {
  return Line(index, {WednesdayInHasta(Favourable("Saraswati Yoga - Favourable", &R::intSaraswatiYogaRating)),
                      Otherwise(Neutral("Saraswati Yoga - Neutral", &R::intSaraswatiYogaRating))});
}

// Medicine after its weekday line. Dhanistha is favourable once more (it is
// also in the favourable list, so it is counted twice). Under a neutral
// nakshatra the weekday is judged again without being counted again: Sunday,
// Monday and Tuesday become favourable, every other day neutral; so a
// Saturday loses its unfavourable point and rating but stays uncounted.
void DhanisthaStep(Judgement& j) {
  static const std::vector<Row> weekdayAgain{
      {{Is(Value::Weekday, {"Sunday", "Tuesday", "Monday"})},
       {"Weekday - Favourable", 1, false, &R::intWeekdayRating, 2}},
      Otherwise({"Weekday - Neutral", 0, false, &R::intWeekdayRating, 2}),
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
      .steps = {
          TithiLine(2),
          // No neutral weekday: every other day is "favourable" with 0 points.
          Line(3, {{{Is(Value::Weekday, {"Tuesday", "Saturday"})},
                    Unfavourable("Weekday - Unfavourable", &R::intWeekdayRating)},
                   Otherwise({"Weekday - Favourable", 0, true, &R::intWeekdayRating, 2})}),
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
          TithiLine(2),
          WeekdayLine(3, {"Tuesday", "Saturday"}),
          SaraswatiYogaLine(4),
          Line(5, {WednesdayInHasta(Favourable("Learning of any Science - Favourable", nullptr)),
                   Otherwise(Neutral("Learning of any Science - Neutral", nullptr))}),
      }};
  return rules;
}

const MemberRules& LearningDanceMusicRules() {
  static const MemberRules rules{
      .bound = 6,
      .threshold = 3,
      .steps = {
          NakshatraLine({"Revati", "Anuradha", "Dhanistha", "Shatabhisha", "Hasta", "Rohini", "Mrigasira", "Pushya",
                         "Uttara Phalguni", "Uttara Ashadha", "Uttara Bhadrapada"}),
          TithiLine(3),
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
          NakshatraLine({"Ashwini", "Punarvasu", "Pushya", "Hasta", "Swati", "Moola", "Revati"}),
          TithiLine(3),
          WeekdayLine(4, {"Tuesday", "Saturday"}),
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
          NakshatraLine({"Hasta", "Chitra", "Swati", "Anuradha", "Punarvasu", "Shravana", "Dhanistha", "Shatabhisha",
                         "Moola", "Revati", "Pushya", "Jyeshtha", "Ashlesha", "Ardra", "Mrigasira", "Ashwini"}),
          TithiLine(3),
          WeekdayLine(4, {"Saturday"}),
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
          TithiLine(2),
          WeekdayLine(3, {"Tuesday", "Saturday"}),
          SaraswatiYogaLine(4),
          Line(5, {{{Is(Value::Nakshatra, {"Rohini", "Mrigasira", "Punarvasu", "Pushya", "Hasta", "Dhanistha", "Revati"})},
                    Favourable("Nakshatra of Grammar - Favourable", &R::intNakshatraRating)},
                   Otherwise(Neutral("Nakshatra of Grammar- Neutral", &R::intNakshatraRating))}),
          Line(6, {{{Is(Value::Nakshatra, {"Shravana", "Shatabhisha", "Hasta", "Uttara Phalguni", "Moola", "Revati"})},
                    Favourable("Nakshatra of Logic And and Philosophy - Favourable", &R::intNakshatraRating)},
                   Otherwise(Neutral("Nakshatra of Logic And and Philosophy - Neutral", &R::intNakshatraRating))}),
      },
      .captionFirstLine = 1};
  return rules;
}

}  // namespace qra::muhurtha
