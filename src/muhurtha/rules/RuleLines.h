#pragma once
// The factor lines that several rule tables write alike: the same rows, the
// same texts, the same points and ratings. A table whose line departs from
// these in any text, point or rating writes its own rows.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "muhurtha/rules/EvaluatorFrame.h"

namespace qra::muhurtha {

// Monday, Wednesday, Thursday and Friday, the days most members favour.
Condition FavouredWeekday();
// The nine inauspicious yogas.
Condition InauspiciousYoga();

// Line `index`: `favourable` (Favourable) while every condition holds,
// `neutral` (Neutral) otherwise.
Step FavourableOrNeutralLine(int index, std::vector<Condition> when, std::string_view favourable,
                             std::string_view neutral, RatingMember rating);
// Line `index`: `unfavourable` (Unfavourable) while every condition holds,
// `neutral` (Neutral) otherwise.
Step UnfavourableOrNeutralLine(int index, std::vector<Condition> when, std::string_view unfavourable,
                               std::string_view neutral, RatingMember rating);

// "Nakshatra - Favourable" for the listed nakshatras, "Nakshatra - Neutral"
// for every other.
Step NakshatraLine(int index, std::initializer_list<std::string_view> favourable);

// "Tithi - Unfavourable" while every condition holds, "Tithi - Neutral"
// otherwise.
Step UnfavourableTithiLine(int index, std::vector<Condition> when);
// "Tithi - Favourable" for the listed tithi numbers, "Tithi - Neutral" for
// every other.
Step FavourableTithiLine(int index, std::initializer_list<int> numbers);
// Chaturthi, Navami and Chaturdashi of the bright half are unfavourable;
// their dark-half namesakes (19, 24, 29) are neutral.
Step BrightRiktaTithiLine(int index);

// "Day of Week - Favourable" on the favoured weekdays, "Day of Week -
// Neutral" on the others.
Step DayOfWeekLine(int index);
// "Weekday - Favourable" on the listed days, "Weekday - Neutral" on the
// others.
Step FavourableWeekdayLine(int index, std::initializer_list<std::string_view> weekdays);
// "Weekday - Unfavourable" on the listed days, "Weekday - Neutral" on the
// others.
Step UnfavourableWeekdayLine(int index, std::initializer_list<std::string_view> weekdays);

// `unfavourable` for an inauspicious yoga, "Yoga - Neutral" for the others.
Step YogaLine(int index, std::string_view unfavourable);
// "Karana - Unfavourable" for Visti, "Karana - Neutral" for the others.
Step KaranaLine(int index);

// "Rashi - Favourable" (or "Rashi - Unfavourable") for the listed Moon
// signs, "Rashi - Neutral" for the others.
Step FavourableRashiLine(int index, std::initializer_list<std::string_view> signs);
Step UnfavourableRashiLine(int index, std::initializer_list<std::string_view> signs);

// `steps` followed by every part of `more`, in order.
std::vector<Step> Appended(std::vector<Step> steps, std::initializer_list<std::vector<Step>> more);

}  // namespace qra::muhurtha
