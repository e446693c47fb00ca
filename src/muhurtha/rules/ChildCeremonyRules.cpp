// The child ceremonies: naming, ear piercing, thread ceremony, first solid
// food, adoption and the start of education.
//
// The age windows of naming, ear piercing and the thread ceremony, and the
// month line of the first solid food, measure the child's real age at the
// chosen date (elapsed days, completed months, completed years between the
// two dates), never the difference of one date field alone: a child born on
// 25 January is eleven days old on 5 February. A chosen date before the
// birth date opens no window.
#include "muhurtha/rules/Members.h"
#include "muhurtha/rules/RuleLines.h"

namespace qra::muhurtha {
namespace {

using R = ReportSectionRatings;

// Ashtami of the dark half.
Row DarkAshtami(std::string_view line) {
  return {{Is(Value::TithiShown, {"Ashtami"}), Is(Value::Paksha, {"Krishna Paksha"})},
          Unfavourable(line, &R::intTithiRating)};
}

}  // namespace

const MemberRules& NamingOfChildRules() {
  static const MemberRules rules{
      .bound = 7,
      .threshold = 3,
      .shortcut = {{IsNumber(Value::ElapsedDays, {10, 11, 12, 16})}, 5},
      .steps = {
          Line(2, {{{Is(Value::Nakshatra, {"Anuradha", "Punarvasu", "Magha", "Rohini", "Uttara Ashadha",
                                           "Uttara Bhadrapada", "Shatabhisha", "Swati", "Dhanistha", "Shravana",
                                           "Ashwini", "Mrigasira", "Revati", "Hasta", "Pushya", "Uttara Phalguni"})},
                    Favourable("Nakshatra - Favourable", &R::intNakshatraRating)},
                   // Counted, yet the report calls a neutral nakshatra bad for a naming.
                   Otherwise({"Nakshatra - Neutral", 0, true, &R::intNakshatraRating, 1, LineFinding::Neutral})}),
          Line(3, {{{Is(Value::TithiShown, {"Chathurthi", "Navami", "Chaturdasi"})},
                    Unfavourable("Tithi - Unavourable", &R::intTithiRating)},
                   DarkAshtami("Tithi - Unavourable"),
                   Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))}),
          DayOfWeekLine(4),
          YogaLine(5, "Yoga - Unavourable"),
          KaranaLine(6),
      }};
  return rules;
}

const MemberRules& EarPiercingRules() {
  static const MemberRules rules{
      .bound = 8,
      .threshold = 3,
      .shortcut = {{IsNumber(Value::ElapsedDays, {10, 12, 16}), IsNumber(Value::CompletedMonths, {6, 7, 8}),
                    IsOdd(Value::CompletedYears)},
                   6},
      .steps = {
          NakshatraLine(2, {"Mrigasira", "Chitra", "Anuradha", "Revati", "Ashwini", "Pushya", "Hasta", "Shravana",
                            "Dhanistha", "Punarvasu"}),
          // The fourth, ninth and fourteenth tithi and the new moon are only
          // neutral; every other tithi but the dark Ashtami is favourable.
          Line(3, {{{Is(Value::TithiShown, {"Chathurthi", "Navami", "Chaturdasi", "Ammavasai"})},
                    Neutral("Tithi - Neutral", &R::intTithiRating)},
                   DarkAshtami("Tithi - Unavourable"),
                   Otherwise(Favourable("Tithi - Favourable", &R::intTithiRating))}),
          DayOfWeekLine(4),
          YogaLine(5, "Yoga - Unavourable"),
          UnfavourableRashiLine(6, {"Kumbha", "Simha", "Vrishcika"}),
          KaranaLine(7),
      }};
  return rules;
}

const MemberRules& ThreadCeremonyRules() {
  static const MemberRules rules{
      .bound = 6,
      .threshold = 2,
      .shortcut = {{IsNumber(Value::CompletedYears, {5, 8}), AtLeast(Value::CompletedYears, 21)}, 4},
      .steps = {
          NakshatraLine(2, {"Anuradha", "Hasta", "Chitra", "Swati", "Shravana", "Dhanistha", "Shatabhisha",
                            "Uttara Phalguni", "Uttara Ashadha", "Uttara Bhadrapada", "Revati", "Rohini", "Mrigasira",
                            "Ashwini", "Punarvasu", "Pushya"}),
          // Judged by number: the unfavourable numbers are those of the
          // bright half only.
          Line(3, {{{Is(Value::Paksha, {"Shukla Paksha"}), IsNumber(Value::TithiNumber, {2, 3, 5, 7, 10, 13})},
                    Favourable("Tithi - Favourable", &R::intTithiRating)},
                   {{Is(Value::Paksha, {"Krishna Paksha"}), IsNumber(Value::TithiNumber, {16, 17, 18})},
                    Favourable("Tithi - Favourable", &R::intTithiRating)},
                   {{IsNumber(Value::TithiNumber, {4, 8, 9, 11, 12, 14})},
                    Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
                   Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))}),
          Line(4, {{{FavouredWeekday()}, Favourable("Day of Week - Favourable", &R::intWeekdayRating)},
                   {{Is(Value::Weekday, {"Tuesday"})}, Unfavourable("Day of Week - Unfavourable", &R::intWeekdayRating)},
                   Otherwise(Neutral("Day of Week - Neutral", &R::intWeekdayRating))}),
          FavourableRashiLine(5, {"Mesha", "Vrishabha", "Mithuna", "Kataka", "Kanya", "Thula", "Kumbha"}),
      }};
  return rules;
}

const MemberRules& FirstSolidFoodRules() {
  static const MemberRules rules{
      .bound = 9,
      .threshold = 4,
      .steps = {
          Line(2, {{{Is(Value::Nakshatra, {"Ashwini", "Mrigasira", "Punarvasu", "Dhanistha", "Pushya", "Hasta", "Swati",
                                           "Anuradha", "Shravana", "Shatabhisha", "Uttara Phalguni", "Chitra"})},
                    Favourable("Nakshatra - Favourable", &R::intNakshatraRating)},
                   {{Is(Value::Nakshatra, {"Ardra", "Krittika", "Jyeshtha", "Bharani", "Ashlesha", "Purva Ashadha",
                                           "Poorva Bhadrapada"})},
                    Unfavourable("Nakshatra - Unfavourable", &R::intNakshatraRating)},
                   Otherwise(Neutral("Nakshatra - Neutral", &R::intNakshatraRating))}),
          UnfavourableTithiLine(3, {Is(Value::TithiShown, {"Dwithiai", "Trithiai", "Panchami", "Saptami", "Dasami",
                                                           "Triodasi", "Poornami"})}),
          DayOfWeekLine(4),
          // The child's age in completed months: odd months from the seventh
          // for a boy, even months from the sixth for a girl. No report
          // section follows this line.
          Line(5, {{{Is(Value::NativeSex, {"Male"}), IsNumber(Value::CompletedMonths, {7, 9, 11})},
                    Favourable("Month - Favourable", nullptr)},
                   {{Is(Value::NativeSex, {"Male"})}, Neutral("Month - Neutral", nullptr)},
                   {{IsNumber(Value::CompletedMonths, {6, 8, 10, 12})}, Favourable("Month - Favourable", nullptr)},
                   Otherwise(Neutral("Month - Neutral", nullptr))}),
          YogaLine(6, "Yoga - Unfavourable"),
          KaranaLine(7),
          UnfavourableRashiLine(8, {"Mesha", "Vrishcika", "Meena"}),
      }};
  return rules;
}

const MemberRules& AdoptionRules() {
  static const MemberRules rules{
      .bound = 5,
      .threshold = 2,
      .steps = {
          // A neutral nakshatra is not counted here.
          Line(2, {{{Is(Value::Nakshatra, {"Hasta", "Swati", "Anuradha", "Shravana", "Dhanistha", "Ashwini", "Pushya",
                                           "Chitra", "Vishakha"})},
                    Favourable("Nakshatra - Favourable", &R::intNakshatraRating)},
                   Otherwise({"Nakshatra - Neutral", 0, false, &R::intNakshatraRating, 2, LineFinding::Neutral})}),
          FavourableTithiLine(3, {1, 2, 3, 5, 7, 10, 11, 13}),
          Line(4, {{{Is(Value::Weekday, {"Sunday", "Tuesday", "Thursday", "Friday"})},
                    Favourable("Day of Week - Favourable", &R::intWeekdayRating)},
                   Otherwise(Neutral("Day of Week - Neutral", &R::intWeekdayRating))}),
      }};
  return rules;
}

const MemberRules& StartOfEducationRules() {
  static const MemberRules rules{
      .bound = 5,
      .threshold = 2,
      .shortcut = {{Is(Value::Nakshatra, {"Ashwini"})}, 3},
      .steps = {
          NakshatraLine(2, {"Mrigasira", "Ardra", "Punarvasu", "Pushya", "Hasta", "Chitra", "Swati", "Shravana",
                            "Dhanistha", "Shatabhisha", "Rohini", "Uttara Phalguni", "Vishakha", "Revati"}),
          UnfavourableTithiLine(3, {IsNumber(Value::TithiNumber, {4, 8, 9, 14, 15, 30})}),
          // The weekday is judged with the nakshatra. A Sunday is in neither
          // list: the line stays unjudged.
          Line(4, {{{Is(Value::Weekday, {"Tuesday", "Saturday"})},
                    Unfavourable("Day of Week - Unfavourable", &R::intWeekdayRating)},
                   {{FavouredWeekday(),
                     Is(Value::Nakshatra, {"Punarvasu", "Ardra", "Hasta", "Chitra", "Shravana", "Revati"})},
                    Favourable("Day of Week - Favourable", &R::intWeekdayRating)},
                   {{FavouredWeekday()}, Neutral("Day of Week - Neutral", &R::intWeekdayRating)}}),
      }};
  return rules;
}

}  // namespace qra::muhurtha
