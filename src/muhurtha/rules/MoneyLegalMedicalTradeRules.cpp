// Rule tables of the money, legal, medical and buying-and-selling activities.
#include "muhurtha/rules/Members.h"
#include "muhurtha/rules/RuleLines.h"

namespace qra::muhurtha {
namespace {

using R = ReportSectionRatings;

// The native's own birth star goes against lending, borrowing, an operation
// and the land and item deals; it is tested before any list of the line.
Row OwnBirthStarRow() {
  return {{Holds(Value::NakshatraIsBirthNakshatra)}, Unfavourable("Nakshatra - Unfavourable", &R::intNakshatraRating)};
}

Row NakshatraNeutralRow() { return Otherwise(Neutral("Nakshatra - Neutral", &R::intNakshatraRating)); }

// Line 2 of a deal: the own birth star, then the listed nakshatras
// favourable, every other neutral.
Step DealNakshatraLine(std::initializer_list<std::string_view> favourable) {
  return Line(2, {OwnBirthStarRow(),
                  {{Is(Value::Nakshatra, favourable)}, Favourable("Nakshatra - Favourable", &R::intNakshatraRating)},
                  NakshatraNeutralRow()});
}

// Line 2 of lending and borrowing: the own birth star, then the listed
// nakshatras unfavourable, every other neutral.
Step LoanNakshatraLine(std::initializer_list<std::string_view> unfavourable) {
  return Line(2, {OwnBirthStarRow(),
                  {{Is(Value::Nakshatra, unfavourable)},
                   Unfavourable("Nakshatra - Unfavourable", &R::intNakshatraRating)},
                  NakshatraNeutralRow()});
}

// The new-moon tithi as displayed.
Step NewMoonTithiLine(int index) { return UnfavourableTithiLine(index, {Is(Value::TithiShown, {"Ammavasai"})}); }

Step TripushkarLine(int index) {
  return FavourableOrNeutralLine(index, {Holds(Value::TripushkarYoga)}, "Tripushkar Yoga - Favourable",
                                 "Tripushkar Yoga - Neutral", &R::intTripushkarYogaRating);
}

// Nakshatra, tithi and weekday lines 2 to 4, shared by buying and selling land.
std::vector<Step> LandLines() {
  return {DealNakshatraLine({"Ashwini", "Rohini", "Mrigasira", "Punarvasu", "Pushya", "Uttara Phalguni", "Hasta",
                             "Swati", "Anuradha", "Uttara Ashadha", "Shravana", "Dhanistha", "Shatabhisha",
                             "Uttara Bhadrapada"}),
          BrightRiktaTithiLine(3),
          // Sunday, Tuesday and Friday are neutral by name; no other text is judged.
          Line(4, {{{Is(Value::Weekday, {"Monday", "Wednesday", "Thursday", "Saturday"})},
                    Favourable("Weekday - Favourable", &R::intWeekdayRating)},
                   {{Is(Value::Weekday, {"Sunday", "Tuesday", "Friday"})},
                    Neutral("Weekday - Neutral", &R::intWeekdayRating)}})};
}

}  // namespace

const MemberRules& LendingMoneyRules() {
  static const MemberRules rules{
      .bound = 5,
      .threshold = 2,
      .steps = {
          LoanNakshatraLine({"Krittika", "Magha", "Moola", "Shatabhisha", "Uttara Phalguni", "Punarvasu"}),
          // Full or new moon on a Saturday, one test.
          UnfavourableTithiLine(3,
                                {Is(Value::TithiShown, {"Poornami", "Ammavasai"}), Is(Value::Weekday, {"Saturday"})}),
          UnfavourableWeekdayLine(4, {"Tuesday", "Friday"}),
      }};
  return rules;
}

// No weekday line: the report's weekday section stays out.
const MemberRules& BorrowingMoneyRules() {
  static const MemberRules rules{.bound = 4,
                                 .threshold = 2,
                                 .steps = {
                                     LoanNakshatraLine({"Krittika", "Moola", "Punarvasu", "Dhanistha"}),
                                     BrightRiktaTithiLine(3),
                                 }};
  return rules;
}

const MemberRules& LegalMatterRules() {
  static const MemberRules rules{
      .bound = 5,
      .threshold = 2,
      .steps = {
          NakshatraLine(2, {"Ashwini", "Rohini", "Mrigasira", "Pushya", "Uttara Phalguni", "Hasta", "Chitra",
                            "Anuradha", "Dhanistha", "Revati"}),
          BrightRiktaTithiLine(3),
          UnfavourableWeekdayLine(4, {"Tuesday", "Saturday"}),
      }};
  return rules;
}

// The weekday is judged first, into line 3; the nakshatra (line 2) only on a
// good weekday, so on any other day line 2 stays unjudged and the report has
// no nakshatra section.
const MemberRules& ChronicTreatmentRules() {
  static const MemberRules rules{
      .bound = 4,
      .threshold = 2,
      .steps = {
          FavourableWeekdayLine(3, {"Monday", "Wednesday", "Thursday", "Friday"}),
          Line(2, {{{FavouredWeekday(),
                     Is(Value::Nakshatra, {"Ashwini", "Hasta", "Chitra", "Punarvasu", "Rohini", "Mrigasira", "Pushya",
                                           "Uttara Phalguni", "Uttara Ashadha", "Uttara Bhadrapada", "Swati",
                                           "Anuradha", "Shravana", "Dhanistha", "Shatabhisha", "Revati"})},
                    Favourable("Nakshatra - Favourable", &R::intNakshatraRating)},
                   {{FavouredWeekday()}, Neutral("Nakshatra - Neutral", &R::intNakshatraRating)}}),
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
          DealNakshatraLine({"Ardra", "Jyeshtha", "Ashlesha", "Moola"}),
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
      .steps = Appended(LandLines(),
                        {{FavourableOrNeutralLine(5, {Holds(Value::DvipushkarYoga)}, "Dvipushkar Yoga - Favourable",
                                                  "Dvipushkar Yoga - Neutral", &R::intDvipushkarYogaRating),
                          TripushkarLine(6)}}),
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
          DealNakshatraLine({"Ashwini", "Chitra", "Swati", "Shravana", "Shatabhisha", "Revati"}),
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
          NakshatraLine(2, {"Bharani", "Krittika", "Ashlesha", "Poorva Phalguni", "Vishakha", "Purva Ashadha",
                            "Poorva Bhadrapada"}),
          NewMoonTithiLine(3),
          UnfavourableOrNeutralLine(4, {Is(Value::Lagna, {"Kumbha"})}, "Lagna - Unfavourable", "Lagna - Neutral",
                                    nullptr),
          FavourableOrNeutralLine(5, {Holds(Value::LagnaIsBirthSign)}, "Sale time Lagna - Favourable",
                                  "Sale time Lagna - Neutral", &R::intLagnaRating),
      }};
  return rules;
}

}  // namespace qra::muhurtha
