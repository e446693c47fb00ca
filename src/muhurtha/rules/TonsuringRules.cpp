#include "muhurtha/rules/Members.h"

namespace qra::muhurtha {

const MemberRules& TonsuringRules() {
  using R = ReportSectionRatings;
  static const MemberRules rules{
      .bound = 7,
      .threshold = 3,
      .steps = {
          Line(2, {{{Is(Value::Nakshatra, {"Punarvasu", "Swati", "Shravana", "Dhanistha", "Shatabhisha", "Ashwini",
                                           "Pushya", "Hasta", "Mrigasira", "Revati", "Chitra", "Jyeshtha"})},
                    Favourable("Nakshatra - Favourable", &R::intNakshatraRating)},
                   Otherwise(Neutral("Nakshatra - Neutral", &R::intNakshatraRating))}),
          Line(3, {{{Is(Value::TithiShown,
                        {"Dwithiai", "Trithiai", "Panchami", "Saptami", "Dasami", "Ekadasi", "Triodasi"})},
                    Unfavourable("Tithi - Unavourable", &R::intTithiRating)},
                   Otherwise(Neutral("Tithi - Neutral", &R::intTithiRating))}),
          Line(4, {{{Is(Value::Weekday, {"Monday", "Wednesday", "Thursday", "Friday"})},
                    Favourable("Day of Week - Favourable", &R::intWeekdayRating)},
                   Otherwise(Neutral("Day of Week - Neutral", &R::intWeekdayRating))}),
          Line(5, {{{Is(Value::Yoga, {"Vishkambha", "Atiganda", "Soola", "Ganda", "Vyaghata", "Vajra", "Vyatipata",
                                      "Parigha", "Vaidhruthi"})},
                    Unfavourable("Yoga - Unavourable", &R::intYogaRating)},
                   Otherwise(Neutral("Yoga - Neutral", &R::intYogaRating))}),
          Line(6, {{{Is(Value::Karana, {"Visti"})}, Unfavourable("Karana - Unfavourable", &R::intKaranaRating)},
                   Otherwise(Neutral("Karana - Neutral", &R::intKaranaRating))}),
      }};
  return rules;
}

}  // namespace qra::muhurtha
