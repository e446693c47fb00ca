#include "muhurtha/MuhurthaDriver.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/Engine.h"
#include "engine/Instances.h"
#include "engine/PositionText.h"
#include "muhurtha/MuhurthaValidation.h"
#include "panchanga/TithiYogaKarana.h"
#include "muhurtha/rules/Catalogue.h"
#include "muhurtha/rules/MuhurthaLagna.h"
#include "muhurtha/rules/Strength.h"

namespace qra::muhurtha {

std::optional<std::int16_t> ToInt16(std::string_view text) {
  const std::optional<double> rounded = engine::RoundedNumber(text);
  if (!rounded ||
      !(*rounded >= std::numeric_limits<std::int16_t>::min() && *rounded <= std::numeric_limits<std::int16_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(*rounded);
}

std::optional<MomentInputs> ReadMomentPage(const MomentPageTexts& page) {
  MomentInputs inputs;
  if (page.monthIndex < 0 || page.monthIndex > 11) return std::nullopt;
  inputs.month = static_cast<std::int16_t>(page.monthIndex + 1);
  const struct {
    const std::string& text;
    std::int16_t& value;
  } fields[] = {
      {page.day, inputs.day},       {page.year, inputs.year},     {page.hour, inputs.hour},
      {page.minute, inputs.minute}, {page.lonDeg, inputs.lonDeg}, {page.lonMin, inputs.lonMin},
      {page.latDeg, inputs.latDeg}, {page.latMin, inputs.latMin},
  };
  for (const auto& field : fields) {
    const auto value = ToInt16(field.text);
    if (!value) return std::nullopt;
    field.value = *value;
  }
  const auto zoneHour = ToInt16(page.zoneHour);
  const auto zoneMinute = ToInt16(page.zoneMinute);
  if (!zoneHour || !zoneMinute || *zoneHour == std::numeric_limits<std::int16_t>::min() ||
      *zoneMinute == std::numeric_limits<std::int16_t>::min()) {
    return std::nullopt;
  }
  inputs.zoneHours = static_cast<std::int16_t>(std::abs(*zoneHour));
  inputs.zoneMinutes = static_cast<std::int16_t>(std::abs(*zoneMinute));
  inputs.zoneHoursWest = *zoneHour;
  inputs.zoneMinutesWest = *zoneHour < 0 ? -inputs.zoneMinutes : inputs.zoneMinutes;
  inputs.east = page.east;
  inputs.south = page.south;
  inputs.daylightSaving = page.daylightSaving;
  return inputs;
}

bool WriteEngineInputs(const MomentInputs& inputs, engine::Engine& engine) {
  engine.intMonth = inputs.month;
  engine.intDay = inputs.day;
  engine.intYear = inputs.year;
  engine.intHour = inputs.hour;
  engine.intMinute = inputs.minute;
  engine.intLonDeg = inputs.lonDeg;
  engine.intLonMin = inputs.lonMin;
  engine.intLatDeg = inputs.latDeg;
  engine.intLatMin = inputs.latMin;
  engine.bDaylightSaving = inputs.daylightSaving ? 1 : 0;
  engine.bEastLongitude = inputs.east ? 1 : 0;
  engine.bSouthLatitude = inputs.south ? 1 : 0;
  // The picked zone with its sign: one universal time for the engine and
  // the panchanga, whichever hemisphere the place lies in.
  return engine.SetSignedZone(inputs.zoneHoursWest, inputs.zoneMinutesWest);
}

std::optional<MomentResults> ComputeMoment(const MomentInputs& inputs) {
  engine::Engine& engine = engine::modMuhurthaEphemeris();
  if (!WriteEngineInputs(inputs, engine)) return std::nullopt;
  engine.CalculateAscendantAndMC();
  engine.CalculateMoon();
  MomentResults moment;
  moment[kSlotMoonSign] = engine.varMoonSignName;
  moment[kSlotMoonSignLord] = engine.MoonSignLord;
  moment[kSlotNakshatra] = engine.varNakshatraName;
  moment[kSlotNakshatraLord] = engine.NakshatraLordName;
  moment[kSlotLagna] = engine.varAscendantText;
  panchanga::TithiYogaKarana& tithiYogaKarana = panchanga::modMuhurtha_Tithi_Yoga_Karana();
  if (!tithiYogaKarana.CalculateTithiYogaKarana()) return std::nullopt;
  moment[kSlotTithi] = tithiYogaKarana.varTithiDisplayName;
  moment[kSlotYoga] = tithiYogaKarana.varYogaName;
  moment[kSlotKarana] = tithiYogaKarana.varKaranaName;
  moment[kSlotWeekday] = tithiYogaKarana.varWeekdayName;
  return moment;
}

bool ComputeMoments(const JudgementPages& pages, MuhurthaState& state) {
  const std::optional<MomentInputs> birth = ReadMomentPage(pages.birth);
  const std::optional<MomentInputs> chosen = ReadMomentPage(pages.chosen);
  if (!birth || !chosen) return false;
  // The chosen moment last: the engine copy and the panchanga keep its values.
  const std::optional<MomentResults> birthResults = ComputeMoment(*birth);
  if (!birthResults) return false;
  const std::optional<MomentResults> chosenResults = ComputeMoment(*chosen);
  if (!chosenResults) return false;
  MuhurthaContext& context = state.context;
  context.strBirthResults = *birthResults;
  context.strMuhurthaResults = *chosenResults;
  // The chosen moment's date and time, positions and panchanga for the rules.
  context.strMuhurthaMonth = std::string(kMonthNames[static_cast<std::size_t>(chosen->month - 1)]);
  context.intMuhurthaDay = chosen->day;
  context.intMuhurthaYear = chosen->year;
  context.intMuhurthaHour = chosen->hour;
  context.intMuhurthaMinute = chosen->minute;
  const std::array<std::string, 7> positions =
      PlanetPositionsAt(engine::modMuhurthaEphemeris(), chosen->zoneHoursWest, chosen->zoneMinutesWest);
  context.strMuhurthaPlanetPositions = {};
  for (std::size_t i = 0; i < positions.size(); ++i) context.strMuhurthaPlanetPositions[i] = positions[i];
  const panchanga::TithiYogaKarana& tithiYogaKarana = panchanga::modMuhurtha_Tithi_Yoga_Karana();
  context.intTithiNumber = tithiYogaKarana.intTithiNumber;
  context.strTithiName = tithiYogaKarana.strTithiName;
  context.strTithiClass = tithiYogaKarana.strTithiClass;
  context.strPaksha = tithiYogaKarana.strPaksha;
  context.cboMuhurthaWeekday = pages.chosenWeekday;
  context.birthDate = pages.birthDate;
  context.chosenDate = pages.chosenDate;
  return true;
}

void JudgeActivity(MuhurthaState& state) {
  CalculateTarabala(state.context);
  CalculateChandrabala(state.context);
  EvaluateSelectedActivity(state);
}

}  // namespace qra::muhurtha
