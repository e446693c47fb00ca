#pragma once
// The Hindu month of the chosen date, from its Gregorian month and day alone:
// each Gregorian month has one change-over day; a day up to and including it
// falls in the first of the two Hindu months of that row, a later day in the
// second.
#include "muhurtha/rules/MuhurthaState.h"

namespace qra::muhurtha {

// Reads strMuhurthaMonth and intMuhurthaDay; writes strHinduMonth ("Chaitra"
// .. "Falguna"). A month text that is no month name leaves it as it was.
void CalculateHinduMonth(MuhurthaContext& context);

}  // namespace qra::muhurtha
