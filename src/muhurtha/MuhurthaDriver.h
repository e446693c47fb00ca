#pragma once
// The computing part of the Muhurtha driver, without the window: a page's
// values become the inputs of the Muhurtha engine copy, a moment is computed
// with the engine and the panchanga into its nine result texts, and the
// judgement runs the rules on the Muhurtha state.
//
//   const MuhurthaPages pages = ...;             // the window's pages, read once
//   MuhurthaState& state = modMuhurtha();
//   if (!ComputeMoments(pages, state)) ...;      // not computed: nothing changed, no judgement
//   ... the wait page ...
//   JudgeActivity(state);                        // state.evaluation: caption, verdict, ratings
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "muhurtha/MuhurthaPages.h"
#include "muhurtha/rules/MuhurthaState.h"
#include "panchanga/TithiYogaKarana.h"

namespace qra::engine {
class Engine;
}

namespace qra::muhurtha {

// The Muhurtha calculator's panchanga (the module
// modMuhurtha_Tithi_Yoga_Karana), bound to the Muhurtha engine copy; it lives
// for the whole process and keeps the moment it computed last.
panchanga::TithiYogaKarana& modMuhurtha_Tithi_Yoga_Karana();

// One moment as the engine takes it.
struct MomentInputs {
  std::int16_t month = 1;
  std::int16_t day = 1;
  std::int16_t year = 1900;
  std::int16_t hour = 0;
  std::int16_t minute = 0;
  std::int16_t zoneHours = 0;    // magnitude
  std::int16_t zoneMinutes = 0;  // magnitude
  // The zone as picked, west of Greenwich: east negative, the minutes with
  // the sign of the hours.
  int zoneHoursWest = 0;
  int zoneMinutesWest = 0;
  std::int16_t lonDeg = 0;
  std::int16_t lonMin = 0;
  std::int16_t latDeg = 0;
  std::int16_t latMin = 0;
  bool east = true;
  bool south = false;
  bool daylightSaving = false;
  friend bool operator==(const MomentInputs&, const MomentInputs&) = default;
};

// A text as a 16-bit whole number: blanks around it, an optional sign and a
// decimal fraction (rounded to the nearest, halves to even) are allowed;
// nothing for anything else or a value outside -32768..32767.
std::optional<std::int16_t> ToInt16(std::string_view text);

// The page's values as engine inputs; nothing when a text does not convert.
std::optional<MomentInputs> ReadMomentPage(const MomentPageTexts& page);

// Writes the inputs into an engine copy, the zone with its sign; false when
// the engine refuses the zone (its zone is then left as it was).
[[nodiscard]] bool WriteEngineInputs(const MomentInputs& inputs, engine::Engine& engine);

// Computes the moment with the Muhurtha engine copy (ascendant, then Moon)
// and the panchanga, and returns its nine texts (Moon sign, its lord,
// nakshatra, its lord, lagna, tithi as shown, yoga, karana, weekday; slot 9
// stays empty). The engine copy and the panchanga keep the moment's values.
// Nothing when the engine refuses the zone or the panchanga the moment (a
// year it cannot show, such as 32767 once the zone moves it past 9999).
std::optional<MomentResults> ComputeMoment(const MomentInputs& inputs);

// Computes the birth moment, then the chosen moment, into the state: both
// records, the chosen moment's date, time, planet positions and panchanga
// values, and the pages' date lists and the chosen weekday. Returns false,
// changing nothing in the state, when a page's text does not convert or a
// moment cannot be computed (see ComputeMoment): then nothing may be judged.
[[nodiscard]] bool ComputeMoments(const MuhurthaPages& pages, MuhurthaState& state);

// Tarabala, Chandrabala, then the evaluation of the state's activity.
void JudgeActivity(MuhurthaState& state);

}  // namespace qra::muhurtha
