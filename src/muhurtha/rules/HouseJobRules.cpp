// Rule tables of moving into a home, starting a job or a business, and
// building a house.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "muhurtha/rules/Members.h"
#include "muhurtha/rules/RuleLines.h"

namespace qra::muhurtha {
namespace {

using R = ReportSectionRatings;

// Lines first..first+2: the Siddhi, Sarvartha Siddha and Amrita Siddhi
// yogas, each favourable while it holds and neutral otherwise; counted and
// rated "Good" either way.
std::vector<Step> ThreeGoodYogaLines(int first) {
  return {FavourableOrNeutralLine(first, {Holds(Value::SiddhiYoga)}, "Siddhi Yoga - Favourable",
                                  "Siddhi Yoga - Neutral", &R::intSiddhiYogaRating),
          FavourableOrNeutralLine(first + 1, {Holds(Value::SarvarthaSiddhaYoga)}, "Sarvartha Siddha Yoga - Favourable",
                                  "Sarvartha Siddha Yoga - Neutral", &R::intSarvarthaSiddhaYogaRating),
          FavourableOrNeutralLine(first + 2, {Holds(Value::AmritaSiddhiYoga)}, "Amrita Siddhi Yoga - Favourable",
                                  "Amrita Siddhi Yoga - Neutral", &R::intAmritaSiddhiYogaRating)};
}

// The Hindu lunar month: favourable in the listed months, neutral in the
// others.
Step HinduMonthLine(int index, std::initializer_list<std::string_view> months) {
  return FavourableOrNeutralLine(index, {Is(Value::HinduMonth, months)}, "Hindu Lunar Month - Favourable",
                                 "Hindu Lunar Month - Neutral", &R::intHinduMonthRating);
}

const Row kFourGoodWeekdays{{FavouredWeekday()}, Favourable("Weekday - Favourable", &R::intWeekdayRating)};

}  // namespace

const MemberRules& NewHouseEntryRules() {
  static const MemberRules rules{
      .bound = 9,
      .threshold = 4,
      .steps = Appended(
          {
              Line(2, {{{Is(Value::Nakshatra, {"Ashwini"})},
                        {"Very Bad Nakshatra - Unfavourable", -1, false, &R::intNakshatraRating, 1,
                         LineFinding::Unfavourable}},
                       {{Is(Value::Nakshatra,
                            {"Mrigasira", "Revati", "Chitra", "Anuradha", "Swati", "Shatabhisha", "Hasta", "Pushya",
                             "Dhanistha", "Uttara Phalguni", "Uttara Ashadha", "Uttara Bhadrapada", "Rohini"})},
                        Favourable("Good Nakshatra - Favourable", &R::intNakshatraRating)},
                       {{Is(Value::Nakshatra, {"Bharani", "Krittika", "Ardra", "Ashlesha", "Poorva Phalguni",
                                               "Vishakha", "Jyeshtha", "Purva Ashadha", "Poorva Bhadrapada"})},
                        Unfavourable("Bad Nakshatra - Unfavourable", &R::intNakshatraRating)},
                       Otherwise(Neutral("Nakshatra - Neutral", &R::intNakshatraRating))}),
              // Rikta tithis and the new moon are unfavourable, the rest of
              // the bright half and the first tithi of the dark half
              // favourable.
              Line(3,
                   {{{Is(Value::TithiClass, {"Rikta"})}, Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
                    {{IsNumber(Value::TithiNumber, {4, 9, 14})},
                     Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
                    {{Is(Value::TithiName, {"Amavashya"})}, Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
                    {{Is(Value::Paksha, {"Shukla Paksha"})}, Favourable("Tithi - Favourable", &R::intTithiRating)},
                    {{IsNumber(Value::TithiNumber, {2, 3, 5, 7, 10, 11, 13, 15})},
                     Favourable("Tithi - Favourable", &R::intTithiRating)},
                    {{Is(Value::Paksha, {"Krishna Paksha"}), IsNumber(Value::TithiNumber, {16})},
                     Favourable("Tithi - Favourable", &R::intTithiRating)},
                    Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))}),
              Line(4, {kFourGoodWeekdays,
                       {{Is(Value::Weekday, {"Tuesday"})},
                        Unfavourable("Very Bad Weekday - Unfavourable", &R::intWeekdayRating)},
                       {{Is(Value::Weekday, {"Sunday", "Saturday"})},
                        Neutral("Weekday - Neutral", &R::intWeekdayRating)}}),
              HinduMonthLine(
                  5, {"Vaisakha", "Pausa", "Falguna", "Shravana", "Agrahayana", "Jyaistha", "Kartika", "Magha"}),
          },
          {ThreeGoodYogaLines(6)}),
      .afterLines = AppendAmritaSiddhiException};
  return rules;
}

// Its own Tara and Moon lines: counted and rated "Good" whatever the
// strength, so the verdict is always "Good".
const MemberRules& RentedHouseEntryRules() {
  static const MemberRules rules{
      .bound = 4,
      .threshold = 2,
      .strengthLines = false,
      .steps = {
          Line(0, {{{Is(Value::TarabalaResult, {"Favourable"})},
                    {"Tara Strength - Favourable", 2, true, &R::intTarabalaRating, 2, LineFinding::Favourable}},
                   Otherwise(Neutral("Tara Strength - Neutral", &R::intTarabalaRating))}),
          FavourableOrNeutralLine(1, {Is(Value::ChandrabalaResult, {"Favourable"})}, "Moon Strength - Favourable",
                                  "Moon Strength - Neutral", &R::intChandrabalaRating),
          UnfavourableTithiLine(2, {Is(Value::TithiClass, {"Rikta"})}),
          FavourableWeekdayLine(3, {"Monday", "Wednesday", "Thursday", "Friday"}),
      }};
  return rules;
}

const MemberRules& NewJobRules() {
  static const MemberRules rules{
      .bound = 8,
      .threshold = 4,
      .steps = Appended(
          {
              NakshatraLine(2, {"Hasta", "Ashwini", "Pushya", "Mrigasira", "Chitra", "Revati", "Anuradha",
                                "Uttara Phalguni", "Uttara Ashadha", "Uttara Bhadrapada", "Rohini"}),
              FavourableTithiLine(3, {2, 3, 5, 7, 10, 11, 13, 15}),
              Line(4, {{{Is(Value::Weekday, {"Monday", "Wednesday", "Thursday", "Friday", "Sunday"})},
                        Favourable("Weekday - Favourable", &R::intWeekdayRating)},
                       {{Is(Value::Weekday, {"Tuesday", "Saturday"})},
                        Neutral("Weekday - Neutral", &R::intWeekdayRating)}}),
          },
          {ThreeGoodYogaLines(5)}),
      .afterLines = AppendAmritaSiddhiException};
  return rules;
}

const MemberRules& NewBusinessRules() {
  static const MemberRules rules{
      .bound = 10,
      .threshold = 4,
      .steps = Appended(
          {
              NakshatraLine(2, {"Mrigasira", "Chitra", "Anuradha", "Revati", "Ashwini", "Pushya", "Hasta"}),
              // The displayed names stand for the tithi of either half.
              UnfavourableTithiLine(3, {Is(Value::TithiShown, {"Dwithiai", "Poornami", "Trithiai", "Panchami",
                                                               "Saptami", "Dasami", "Ekadasi", "Triodasi"})}),
              FavourableWeekdayLine(4, {"Monday", "Wednesday", "Thursday", "Friday"}),
          },
          {ThreeGoodYogaLines(5), {YogaLine(8, "Yoga - Unfavourable"), KaranaLine(9)}}),
      .afterLines = AppendAmritaSiddhiException};
  return rules;
}

const MemberRules& FoundationLayingRules() {
  static const MemberRules rules{
      .bound = 6,
      .threshold = 3,
      .steps = {
          Line(2, {{{Is(Value::Nakshatra,
                        {"Bharani", "Krittika", "Ardra", "Punarvasu", "Ashlesha", "Magha", "Poorva Phalguni",
                         "Vishakha", "Moola", "Purva Ashadha", "Shravana", "Shatabhisha", "Uttara Bhadrapada"})},
                    Unfavourable("Nakshatra - Unfavourable", &R::intNakshatraRating)},
                   {{Is(Value::Nakshatra,
                        {"Rohini", "Mrigasira", "Chitra", "Hasta", "Jyeshtha", "Uttara Phalguni", "Uttara Ashadha"})},
                    Favourable("Nakshatra - Favourable", &R::intNakshatraRating)},
                   Otherwise(Neutral("Nakshatra - Neutral", &R::intNakshatraRating))}),
          Line(3, {{{IsNumber(Value::TithiNumber, {9})}, Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
                   {{IsNumber(Value::TithiNumber, {2, 6, 10})}, Favourable("Tithi - Favourable", &R::intTithiRating)},
                   Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))}),
          Line(4, {kFourGoodWeekdays,
                   {{Is(Value::Weekday, {"Sunday", "Tuesday", "Saturday"})},
                    Neutral("Weekday - Neutral", &R::intWeekdayRating)}}),
          HinduMonthLine(5, {"Chaitra", "Vaisakha", "Shravana", "Kartika", "Magha"}),
      }};
  return rules;
}

const MemberRules& HouseConstructionRules() {
  static const MemberRules rules{
      .bound = 7,
      .threshold = 3,
      .steps = {
          NakshatraLine(2, {"Uttara Phalguni", "Uttara Ashadha", "Uttara Bhadrapada", "Rohini", "Mrigasira", "Revati",
                            "Chitra", "Anuradha", "Swati", "Shatabhisha", "Hasta", "Pushya", "Dhanistha"}),
          UnfavourableTithiLine(3, {IsNumber(Value::TithiNumber, {4, 8, 9, 14, 15})}),
          UnfavourableWeekdayLine(4, {"Tuesday"}),
          HinduMonthLine(5, {"Falguna", "Shravana", "Agrahayana", "Pausa", "Vaisakha"}),
          FavourableRashiLine(6, {"Mithuna", "Kanya", "Dhanush", "Meena"}),
      }};
  return rules;
}

}  // namespace qra::muhurtha
