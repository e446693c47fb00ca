#pragma once
// Tarabala (strength of the star) and Chandrabala (strength of the Moon): the
// chosen moment's nakshatra and Moon sign counted from the native's. The
// driver runs both once per judgement, before the activity's evaluator.
//
// Tarabala: with b and m the positions 1..27 of the birth and the chosen
// nakshatra, the tara is ((m - b + 27) mod 27) + 1 (the birth star itself is
// the first tara); intTaraNumber is the tara mod 9, so that the ninth tara is
// 0. 1, 3, 5, 7 are "Unfavourable", 2, 4, 6, 8 "Favourable", 0 "Very
// Favourable".
// Chandrabala: with b and m the positions 1..12 of the birth and the chosen
// Moon sign, intChandrabalaNumber is ((m - b + 12) mod 12) + 1, the house of
// the chosen Moon counted from the birth Moon; the 6th, 8th and 12th are
// "Unfavourable", every other "Favourable".
// A name missing from the list counts as position 0.
#include <string_view>

#include "muhurtha/rules/MuhurthaState.h"

namespace qra::muhurtha {

// Reads slot 2 of both records; writes intTaraNumber and strTarabalaResult.
void CalculateTarabala(MuhurthaContext& context);

// Reads slot 0 of both records; writes intChandrabalaNumber and strChandrabalaResult.
void CalculateChandrabala(MuhurthaContext& context);

// Position 1..27 of a nakshatra name, 1..12 of a Moon-sign name; 0 when the
// text is none of them. Exact, case-sensitive comparison.
int NakshatraPosition(std::string_view name);
int MoonSignPosition(std::string_view name);

}  // namespace qra::muhurtha
