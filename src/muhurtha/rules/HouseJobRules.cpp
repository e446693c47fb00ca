// Rule tables of moving into a home, starting a job or a business, and
// building a house.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "muhurtha/rules/Members.h"

namespace qra::muhurtha {
namespace {

using R = ReportSectionRatings;

// A favourable special yoga: its favourable line while the yoga holds, its
// neutral line otherwise; both counted and both rated "Good".
std::vector<Row> GoodYogaRows(Value flag, std::string_view favourable, std::string_view neutral, RatingMember rating) {
  return {{{Holds(flag)}, Favourable(favourable, rating)}, Otherwise(Neutral(neutral, rating))};
}

// Lines first..first+2: the Siddhi, Sarvartha Siddha and Amrita Siddhi yogas.
std::vector<Step> ThreeGoodYogaLines(int first) {
  return {Line(first, GoodYogaRows(Value::SiddhiYoga, "Siddhi Yoga - Favourable", "Siddhi Yoga - Neutral",
                                   &R::intSiddhiYogaRating)),
          Line(first + 1, GoodYogaRows(Value::SarvarthaSiddhaYoga, "Sarvartha Siddha Yoga - Favourable",
                                       "Sarvartha Siddha Yoga - Neutral", &R::intSarvarthaSiddhaYogaRating)),
          Line(first + 2, GoodYogaRows(Value::AmritaSiddhiYoga, "Amrita Siddhi Yoga - Favourable",
                                       "Amrita Siddhi Yoga - Neutral", &R::intAmritaSiddhiYogaRating))};
}

std::vector<Step> Appended(std::vector<Step> steps, std::initializer_list<std::vector<Step>> more) {
  for (const std::vector<Step>& part : more) steps.insert(steps.end(), part.begin(), part.end());
  return steps;
}

const Row kFourGoodWeekdays{{Is(Value::Weekday, {"Monday", "Wednesday", "Thursday", "Friday"})},
                            Favourable("Weekday - Favourable", &R::intWeekdayRating)};

}  // namespace

const MemberRules& NewHouseEntryRules() {
  static const MemberRules rules{
      .bound = 9,
      .threshold = 4,
      .steps = Appended(
          {
              Line(2, {{{Is(Value::Nakshatra, {"Ashwini"})},
                        {"Very Bad Nakshatra - Unfavourable", -1, false, &R::intNakshatraRating, 1}},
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
              Line(5, {{{Is(Value::HinduMonth, {"Vaisakha", "Pausa", "Falguna", "Shravana", "Agrahayana", "Jyaistha",
                                                "Kartika", "Magha"})},
                        Favourable("Hindu Lunar Month - Favourable", &R::intHinduMonthRating)},
                       Otherwise(Neutral("Hindu Lunar Month - Neutral", &R::intHinduMonthRating))}),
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
                    {"Tara Strength - Favourable", 2, true, &R::intTarabalaRating, 2}},
                   Otherwise(Neutral("Tara Strength - Neutral", &R::intTarabalaRating))}),
          Line(1, {{{Is(Value::ChandrabalaResult, {"Favourable"})},
                    Favourable("Moon Strength - Favourable", &R::intChandrabalaRating)},
                   Otherwise(Neutral("Moon Strength - Neutral", &R::intChandrabalaRating))}),
          Line(2, {{{Is(Value::TithiClass, {"Rikta"})}, Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
                   Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))}),
          Line(3, {kFourGoodWeekdays, Otherwise(Neutral("Weekday - Neutral", &R::intWeekdayRating))}),
      }};
  return rules;
}

const MemberRules& NewJobRules() {
  static const MemberRules rules{
      .bound = 8,
      .threshold = 4,
      .steps = Appended(
          {
              Line(2,
                   {{{Is(Value::Nakshatra, {"Hasta", "Ashwini", "Pushya", "Mrigasira", "Chitra", "Revati", "Anuradha",
                                            "Uttara Phalguni", "Uttara Ashadha", "Uttara Bhadrapada", "Rohini"})},
                     Favourable("Nakshatra - Favourable", &R::intNakshatraRating)},
                    Otherwise(Neutral("Nakshatra - Neutral", &R::intNakshatraRating))}),
              Line(3, {{{IsNumber(Value::TithiNumber, {2, 3, 5, 7, 10, 11, 13, 15})},
                        Favourable("Tithi - Favourable", &R::intTithiRating)},
                       Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))}),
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
              Line(2, {{{Is(Value::Nakshatra,
                            {"Mrigasira", "Chitra", "Anuradha", "Revati", "Ashwini", "Pushya", "Hasta"})},
                        Favourable("Nakshatra - Favourable", &R::intNakshatraRating)},
                       Otherwise(Neutral("Nakshatra - Neutral", &R::intNakshatraRating))}),
              // The displayed names stand for the tithi of either half.
              Line(3, {{{Is(Value::TithiShown, {"Dwithiai", "Poornami", "Trithiai", "Panchami", "Saptami", "Dasami",
                                                "Ekadasi", "Triodasi"})},
                        Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
                       Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))}),
              Line(4, {kFourGoodWeekdays, Otherwise(Neutral("Weekday - Neutral", &R::intWeekdayRating))}),
          },
          {ThreeGoodYogaLines(5),
           {
               Line(8, {{{Is(Value::Yoga, {"Vishkambha", "Atiganda", "Soola", "Ganda", "Vyaghata", "Vajra", "Vyatipata",
                                           "Parigha", "Vaidhruthi"})},
                         Unfavourable("Yoga - Unfavourable", &R::intYogaRating)},
                        Otherwise(Neutral("Yoga - Neutral", &R::intYogaRating))}),
               Line(9, {{{Is(Value::Karana, {"Visti"})}, Unfavourable("Karana - Unfavourable", &R::intKaranaRating)},
                        Otherwise(Neutral("Karana - Neutral", &R::intKaranaRating))}),
           }}),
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
          Line(5, {{{Is(Value::HinduMonth, {"Chaitra", "Vaisakha", "Shravana", "Kartika", "Magha"})},
                    Favourable("Hindu Lunar Month - Favourable", &R::intHinduMonthRating)},
                   Otherwise(Neutral("Hindu Lunar Month - Neutral", &R::intHinduMonthRating))}),
      }};
  return rules;
}

const MemberRules& HouseConstructionRules() {
  static const MemberRules rules{
      .bound = 7,
      .threshold = 3,
      .steps = {
          Line(2, {{{Is(Value::Nakshatra,
                        {"Uttara Phalguni", "Uttara Ashadha", "Uttara Bhadrapada", "Rohini", "Mrigasira", "Revati",
                         "Chitra", "Anuradha", "Swati", "Shatabhisha", "Hasta", "Pushya", "Dhanistha"})},
                    Favourable("Nakshatra - Favourable", &R::intNakshatraRating)},
                   Otherwise(Neutral("Nakshatra - Neutral", &R::intNakshatraRating))}),
          Line(3, {{{IsNumber(Value::TithiNumber, {4, 8, 9, 14, 15})},
                    Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
                   Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))}),
          Line(4, {{{Is(Value::Weekday, {"Tuesday"})}, Unfavourable("Weekday - Unfavourable", &R::intWeekdayRating)},
                   Otherwise(Neutral("Weekday - Neutral", &R::intWeekdayRating))}),
          Line(5, {{{Is(Value::HinduMonth, {"Falguna", "Shravana", "Agrahayana", "Pausa", "Vaisakha"})},
                    Favourable("Hindu Lunar Month - Favourable", &R::intHinduMonthRating)},
                   Otherwise(Neutral("Hindu Lunar Month - Neutral", &R::intHinduMonthRating))}),
          Line(6, {{{Is(Value::MoonSign, {"Mithuna", "Kanya", "Dhanush", "Meena"})},
                    Favourable("Rashi - Favourable", &R::intRashiRating)},
                   Otherwise(Neutral("Rashi - Neutral", &R::intRashiRating))}),
      }};
  return rules;
}

}  // namespace qra::muhurtha
