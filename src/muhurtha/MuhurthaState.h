#pragma once
// Shared values of the Muhurtha window that live for the whole process.
#include <string>

#include "muhurtha/MuhurthaDriver.h"

namespace qra::muhurtha {

// The checked activity's text, "" when none.
inline std::string strSelectedActivity;
// "Male" or "Female", as the birth page's Next set it.
inline std::string strNativeSex = "Male";
// True when the chosen-moment page's "TZ Help" opened the time-zone picker,
// false when the birth page's did.
inline bool bZoneForMuhurthaPage = false;

// The birth moment and the chosen moment.
inline MomentSlots strBirthResults;
inline MomentSlots strMuhurthaResults;

}  // namespace qra::muhurtha
