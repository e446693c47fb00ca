#include "muhurtha/rules/RuleLines.h"

#include <utility>

namespace qra::muhurtha {
namespace {

using R = ReportSectionRatings;

}  // namespace

Condition FavouredWeekday() { return Is(Value::Weekday, {"Monday", "Wednesday", "Thursday", "Friday"}); }

Condition InauspiciousYoga() {
  return Is(Value::Yoga, {"Vishkambha", "Atiganda", "Soola", "Ganda", "Vyaghata", "Vajra", "Vyatipata", "Parigha",
                          "Vaidhruthi"});
}

Step FavourableOrNeutralLine(int index, std::vector<Condition> when, std::string_view favourable,
                             std::string_view neutral, RatingMember rating) {
  return Line(index, {{std::move(when), Favourable(favourable, rating)}, Otherwise(Neutral(neutral, rating))});
}

Step UnfavourableOrNeutralLine(int index, std::vector<Condition> when, std::string_view unfavourable,
                               std::string_view neutral, RatingMember rating) {
  return Line(index, {{std::move(when), Unfavourable(unfavourable, rating)}, Otherwise(Neutral(neutral, rating))});
}

Step NakshatraLine(int index, std::initializer_list<std::string_view> favourable) {
  return FavourableOrNeutralLine(index, {Is(Value::Nakshatra, favourable)}, "Nakshatra - Favourable",
                                 "Nakshatra - Neutral", &R::intNakshatraRating);
}

Step UnfavourableTithiLine(int index, std::vector<Condition> when) {
  return UnfavourableOrNeutralLine(index, std::move(when), "Tithi - Unfavourable", "Tithi - Neutral",
                                   &R::intTithiRating);
}

Step FavourableTithiLine(int index, std::initializer_list<int> numbers) {
  return FavourableOrNeutralLine(index, {IsNumber(Value::TithiNumber, numbers)}, "Tithi - Favourable",
                                 "Tithi - Neutral", &R::intTithiRating);
}

Step BrightRiktaTithiLine(int index) {
  return UnfavourableTithiLine(index, {IsNumber(Value::TithiNumber, {4, 9, 14})});
}

Step DayOfWeekLine(int index) {
  return FavourableOrNeutralLine(index, {FavouredWeekday()}, "Day of Week - Favourable", "Day of Week - Neutral",
                                 &R::intWeekdayRating);
}

Step FavourableWeekdayLine(int index, std::initializer_list<std::string_view> weekdays) {
  return FavourableOrNeutralLine(index, {Is(Value::Weekday, weekdays)}, "Weekday - Favourable", "Weekday - Neutral",
                                 &R::intWeekdayRating);
}

Step UnfavourableWeekdayLine(int index, std::initializer_list<std::string_view> weekdays) {
  return UnfavourableOrNeutralLine(index, {Is(Value::Weekday, weekdays)}, "Weekday - Unfavourable",
                                   "Weekday - Neutral", &R::intWeekdayRating);
}

Step YogaLine(int index, std::string_view unfavourable) {
  return UnfavourableOrNeutralLine(index, {InauspiciousYoga()}, unfavourable, "Yoga - Neutral", &R::intYogaRating);
}

Step KaranaLine(int index) {
  return UnfavourableOrNeutralLine(index, {Is(Value::Karana, {"Visti"})}, "Karana - Unfavourable", "Karana - Neutral",
                                   &R::intKaranaRating);
}

Step FavourableRashiLine(int index, std::initializer_list<std::string_view> signs) {
  return FavourableOrNeutralLine(index, {Is(Value::MoonSign, signs)}, "Rashi - Favourable", "Rashi - Neutral",
                                 &R::intRashiRating);
}

Step UnfavourableRashiLine(int index, std::initializer_list<std::string_view> signs) {
  return UnfavourableOrNeutralLine(index, {Is(Value::MoonSign, signs)}, "Rashi - Unfavourable", "Rashi - Neutral",
                                   &R::intRashiRating);
}

std::vector<Step> Appended(std::vector<Step> steps, std::initializer_list<std::vector<Step>> more) {
  for (const std::vector<Step>& part : more) steps.insert(steps.end(), part.begin(), part.end());
  return steps;
}

}  // namespace qra::muhurtha
