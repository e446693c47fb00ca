#pragma once
// The special yogas of the chosen moment: weekday, nakshatra and tithi
// combinations. Each test writes its flag on every call.
//
// Two weekdays stay apart: the Siddha and Sarvartha Siddha yogas take the
// weekday the user chose (cboMuhurthaWeekday), every other test the weekday
// of the date (slot 8 of the chosen moment).
#include "muhurtha/rules/MuhurthaState.h"

namespace qra::muhurtha {

void CheckSiddhiYoga(MuhurthaContext& context);
void CheckSarvarthaSiddhaYoga(MuhurthaContext& context);
// Also sets strAmritaSiddhiException: the pair's exception text, or empty.
void CheckAmritaSiddhiYoga(MuhurthaContext& context);
void CheckDvipushkarYoga(MuhurthaContext& context);
void CheckTripushkarYoga(MuhurthaContext& context);
void CheckMrityuYoga(MuhurthaContext& context);
void CheckDaghdaYoga(MuhurthaContext& context);
void CheckYamaghataYoga(MuhurthaContext& context);

// All eight, in the order above.
void CheckSpecialYogas(MuhurthaContext& context);

}  // namespace qra::muhurtha
