// Rule tables of the money, legal, medical and buying-and-selling activities.
#include "muhurtha/rules/Members.h"

namespace qra::muhurtha {
namespace {

using R = ReportSectionRatings;

// The native's own birth star goes against lending, borrowing, an operation
// and the land and item deals; it is tested before any list of the line.
Row OwnBirthStarRow() {
  return {{Holds(Value::NakshatraIsBirthNakshatra)}, Unfavourable("Nakshatra - Unfavourable", &R::intNakshatraRating)};
}

Row NakshatraFavourableRow(std::initializer_list<std::string_view> nakshatras) {
  return {{Is(Value::Nakshatra, nakshatras)}, Favourable("Nakshatra - Favourable", &R::intNakshatraRating)};
}

Row NakshatraNeutralRow() { return Otherwise(Neutral("Nakshatra - Neutral", &R::intNakshatraRating)); }

// Chaturthi, Navami and Chaturdashi of the bright half; their dark-half
// namesakes (19, 24, 29) are neutral.
Step BrightRiktaTithiLine(int index) {
  return Line(index,
              {{{IsNumber(Value::TithiNumber, {4, 9, 14})}, Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
               Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))});
}

// The new-moon tithi as displayed.
Step NewMoonTithiLine(int index) {
  return Line(index,
              {{{Is(Value::TithiShown, {"Ammavasai"})}, Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
               Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))});
}

Step UnfavourableWeekdayLine(int index, std::initializer_list<std::string_view> weekdays) {
  return Line(index, {{{Is(Value::Weekday, weekdays)}, Unfavourable("Weekday - Unfavourable", &R::intWeekdayRating)},
                      Otherwise(Neutral("Weekday - Neutral", &R::intWeekdayRating))});
}

Step FavourableWeekdayLine(int index, std::initializer_list<std::string_view> weekdays) {
  return Line(index, {{{Is(Value::Weekday, weekdays)}, Favourable("Weekday - Favourable", &R::intWeekdayRating)},
                      Otherwise(Neutral("Weekday - Neutral", &R::intWeekdayRating))});
}

Step TripushkarLine(int index) {
  return Line(
      index, {{{Holds(Value::TripushkarYoga)}, Favourable("Tripushkar Yoga - Favourable", &R::intTripushkarYogaRating)},
              Otherwise(Neutral("Tripushkar Yoga - Neutral", &R::intTripushkarYogaRating))});
}

// Nakshatra, tithi and weekday lines 2 to 4, shared by buying and selling land.
std::vector<Step> LandLines() {
  return {Line(2, {OwnBirthStarRow(),
                   NakshatraFavourableRow({"Ashwini", "Rohini", "Mrigasira", "Punarvasu", "Pushya", "Uttara Phalguni",
                                           "Hasta", "Swati", "Anuradha", "Uttara Ashadha", "Shravana", "Dhanistha",
                                           "Shatabhisha", "Uttara Bhadrapada"}),
                   NakshatraNeutralRow()}),
          BrightRiktaTithiLine(3),
          // Sunday, Tuesday and Friday are neutral by name; no other text is judged.
          Line(4, {{{Is(Value::Weekday, {"Monday", "Wednesday", "Thursday", "Saturday"})},
                    Favourable("Weekday - Favourable", &R::intWeekdayRating)},
                   {{Is(Value::Weekday, {"Sunday", "Tuesday", "Friday"})},
                    Neutral("Weekday - Neutral", &R::intWeekdayRating)}})};
}

std::vector<Step> Joined(std::vector<Step> first, std::initializer_list<Step> then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

}  // namespace

const MemberRules& LendingMoneyRules() {
  static const MemberRules rules{
      .bound = 5,
      .threshold = 2,
      .steps = {
          Line(2,
               {OwnBirthStarRow(),
                {{Is(Value::Nakshatra, {"Krittika", "Magha", "Moola", "Shatabhisha", "Uttara Phalguni", "Punarvasu"})},
                 Unfavourable("Nakshatra - Unfavourable", &R::intNakshatraRating)},
                NakshatraNeutralRow()}),
          // Full or new moon on a Saturday, one test.
          Line(3, {{{Is(Value::TithiShown, {"Poornami", "Ammavasai"}), Is(Value::Weekday, {"Saturday"})},
                    Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
                   Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))}),
          UnfavourableWeekdayLine(4, {"Tuesday", "Friday"}),
      }};
  return rules;
}

// No weekday line: the report's weekday section stays out.
const MemberRules& BorrowingMoneyRules() {
  static const MemberRules rules{.bound = 4,
                                 .threshold = 2,
                                 .steps = {
                                     Line(2, {OwnBirthStarRow(),
                                              {{Is(Value::Nakshatra, {"Krittika", "Moola", "Punarvasu", "Dhanistha"})},
                                               Unfavourable("Nakshatra - Unfavourable", &R::intNakshatraRating)},
                                              NakshatraNeutralRow()}),
                                     BrightRiktaTithiLine(3),
                                 }};
  return rules;
}

const MemberRules& LegalMatterRules() {
  static const MemberRules rules{
      .bound = 5,
      .threshold = 2,
      .steps = {
          Line(2, {NakshatraFavourableRow({"Ashwini", "Rohini", "Mrigasira", "Pushya", "Uttara Phalguni", "Hasta",
                                           "Chitra", "Anuradha", "Dhanistha", "Revati"}),
                   NakshatraNeutralRow()}),
          BrightRiktaTithiLine(3),
          UnfavourableWeekdayLine(4, {"Tuesday", "Saturday"}),
      }};
  return rules;
}

// The weekday is judged first, into line 3; the nakshatra (line 2) only on a
// good weekday, so on any other day line 2 stays unjudged and the report has
// no nakshatra section.
const MemberRules& ChronicTreatmentRules() {
  static const Condition goodWeekday = Is(Value::Weekday, {"Monday", "Wednesday", "Thursday", "Friday"});
  static const MemberRules rules{
      .bound = 4,
      .threshold = 2,
      .steps = {
          Line(3, {{{goodWeekday}, Favourable("Weekday - Favourable", &R::intWeekdayRating)},
                   Otherwise(Neutral("Weekday - Neutral", &R::intWeekdayRating))}),
          Line(2, {{{goodWeekday,
                     Is(Value::Nakshatra, {"Ashwini", "Hasta", "Chitra", "Punarvasu", "Rohini", "Mrigasira", "Pushya",
                                           "Uttara Phalguni", "Uttara Ashadha", "Uttara Bhadrapada", "Swati",
                                           "Anuradha", "Shravana", "Dhanistha", "Shatabhisha", "Revati"})},
                    Favourable("Nakshatra - Favourable", &R::intNakshatraRating)},
                   {{goodWeekday}, Neutral("Nakshatra - Neutral", &R::intNakshatraRating)}}),
      }};
  return rules;
}

// The whole bright half is against an operation; in the dark half the Rikta
// tithis favour it and the new moon does not.
const MemberRules& OperationRules() {
  static const MemberRules rules{
      .bound = 5,
      .threshold = 2,
      .steps = {
          Line(2, {OwnBirthStarRow(), NakshatraFavourableRow({"Ardra", "Jyeshtha", "Ashlesha", "Moola"}),
                   NakshatraNeutralRow()}),
          Line(3, {{{Is(Value::Paksha, {"Shukla Paksha"})}, Unfavourable("Tithi - Unfavourable", &R::intTithiRating)},
                   {{IsNumber(Value::TithiNumber, {19, 24, 29})}, Favourable("Tithi - Favourable", &R::intTithiRating)},
                   {{IsNumber(Value::TithiNumber, {30})}, Unfavourable("Tithi - Uafvourable", &R::intTithiRating)},
                   Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))}),
          FavourableWeekdayLine(4, {"Monday", "Wednesday"}),
      }};
  return rules;
}

const MemberRules& BuyingLandRules() {
  static const MemberRules rules{
      .bound = 7,
      .threshold = 3,
      .steps =
          Joined(LandLines(), {Line(5, {{{Holds(Value::DvipushkarYoga)},
                                         Favourable("Dvipushkar Yoga - Favourable", &R::intDvipushkarYogaRating)},
                                        Otherwise(Neutral("Dvipushkar Yoga - Neutral", &R::intDvipushkarYogaRating))}),
                               TripushkarLine(6)}),
  };
  return rules;
}

const MemberRules& SellingLandRules() {
  static const MemberRules rules{.bound = 5, .threshold = 2, .steps = LandLines()};
  return rules;
}

// No weekday line.
const MemberRules& BuyingItemRules() {
  static const MemberRules rules{
      .bound = 5,
      .threshold = 2,
      .steps = {
          Line(2, {OwnBirthStarRow(),
                   NakshatraFavourableRow({"Ashwini", "Chitra", "Swati", "Shravana", "Shatabhisha", "Revati"}),
                   NakshatraNeutralRow()}),
          NewMoonTithiLine(3),
          TripushkarLine(4),
      }};
  return rules;
}

// The engine's lagna of the chosen moment is judged twice: against Kumbha
// (no report section), and against the native's birth Moon sign and birth
// lagna, which alone rates the report's lagna section.
const MemberRules& SellingItemRules() {
  static const MemberRules rules{
      .bound = 6,
      .threshold = 3,
      .steps = {
          Line(2, {NakshatraFavourableRow({"Bharani", "Krittika", "Ashlesha", "Poorva Phalguni", "Vishakha",
                                           "Purva Ashadha", "Poorva Bhadrapada"}),
                   NakshatraNeutralRow()}),
          NewMoonTithiLine(3),
          Line(4, {{{Is(Value::Lagna, {"Kumbha"})}, Unfavourable("Lagna - Unfavourable", nullptr)},
                   Otherwise(Neutral("Lagna - Neutral", nullptr))}),
          Line(5, {{{Holds(Value::LagnaIsBirthSign)}, Favourable("Sale time Lagna - Favourable", &R::intLagnaRating)},
                   Otherwise(Neutral("Sale time Lagna - Neutral", &R::intLagnaRating))}),
      }};
  return rules;
}

}  // namespace qra::muhurtha
