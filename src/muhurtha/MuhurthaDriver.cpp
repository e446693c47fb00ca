#include "muhurtha/MuhurthaDriver.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/Engine.h"
#include "engine/Instances.h"
#include "engine/PositionText.h"
#include "muhurtha/MuhurthaValidation.h"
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
  const int monthIndex = page.date.month.position;
  if (monthIndex < 0 || monthIndex > 11) return std::nullopt;
  inputs.month = static_cast<std::int16_t>(monthIndex + 1);
  const CoordinateTexts& place = page.coordinates;
  const struct {
    const std::string& text;
    std::int16_t& value;
  } fields[] = {
      {page.date.day.text, inputs.day},   {page.date.year.text, inputs.year}, {page.hour, inputs.hour},
      {page.minute, inputs.minute},       {place.degreeLong, inputs.lonDeg},  {place.minuteLong, inputs.lonMin},
      {place.degreeLat, inputs.latDeg},   {place.minuteLat, inputs.latMin},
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

namespace {

// One moment as the judgement takes it: its nine texts and its panchanga.
struct ComputedMoment {
  MomentResults texts;
  panchanga::TithiYogaKaranaValues panchanga;
};

std::optional<ComputedMoment> ComputeMomentAndPanchanga(const MomentInputs& inputs) {
  engine::Engine& engine = engine::modMuhurthaEphemeris();
  if (!WriteEngineInputs(inputs, engine)) return std::nullopt;
  engine.CalculateAscendantAndMC();
  engine.CalculateMoon();
  ComputedMoment moment;
  moment.texts[kSlotMoonSign] = engine.varMoonSignName;
  moment.texts[kSlotMoonSignLord] = engine.MoonSignLord;
  moment.texts[kSlotNakshatra] = engine.varNakshatraName;
  moment.texts[kSlotNakshatraLord] = engine.NakshatraLordName;
  moment.texts[kSlotLagna] = engine.varAscendantText;
  std::optional<panchanga::TithiYogaKaranaValues> panchanga =
      modMuhurtha_Tithi_Yoga_Karana().CalculateTithiYogaKarana();
  if (!panchanga) return std::nullopt;
  moment.texts[kSlotTithi] = panchanga->varTithiDisplayName;
  moment.texts[kSlotYoga] = panchanga->varYogaName;
  moment.texts[kSlotKarana] = panchanga->varKaranaName;
  moment.texts[kSlotWeekday] = panchanga->varWeekdayName;
  moment.panchanga = std::move(*panchanga);
  return moment;
}

// The positions of Sun to Saturn at a moment, from its inputs alone.
std::array<std::string, 7> PlanetPositionsOf(const MomentInputs& inputs) {
  engine::Engine moment(engine::EngineKind::Muhurtha);
  if (!WriteEngineInputs(inputs, moment)) return {};
  return PlanetPositionsAt(moment, inputs.zoneHoursWest, inputs.zoneMinutesWest);
}

}  // namespace

panchanga::TithiYogaKarana& modMuhurtha_Tithi_Yoga_Karana() {
  static panchanga::TithiYogaKarana module(engine::modMuhurthaEphemeris());
  return module;
}

std::optional<MomentResults> ComputeMoment(const MomentInputs& inputs) {
  std::optional<ComputedMoment> moment = ComputeMomentAndPanchanga(inputs);
  if (!moment) return std::nullopt;
  return std::move(moment->texts);
}

bool ComputeMoments(const MuhurthaPages& pages, MuhurthaState& state) {
  const std::optional<MomentInputs> birth = ReadMomentPage(pages.birth);
  const std::optional<MomentInputs> chosen = ReadMomentPage(pages.chosen);
  if (!birth || !chosen) return false;
  // Everything the judgement reads comes from each call's own result; the
  // order (birth moment first) only leaves the engine copy and the panchanga
  // holding the chosen moment afterwards, as the module's values are meant to.
  const std::optional<ComputedMoment> birthMoment = ComputeMomentAndPanchanga(*birth);
  if (!birthMoment) return false;
  const std::optional<ComputedMoment> chosenMoment = ComputeMomentAndPanchanga(*chosen);
  if (!chosenMoment) return false;
  MuhurthaContext& context = state.context;
  context.strBirthResults = birthMoment->texts;
  context.strMuhurthaResults = chosenMoment->texts;
  // The chosen moment's date and time, positions and panchanga for the rules.
  context.strMuhurthaMonth = std::string(kMonthNames[static_cast<std::size_t>(chosen->month - 1)]);
  context.intMuhurthaDay = chosen->day;
  context.intMuhurthaYear = chosen->year;
  context.intMuhurthaHour = chosen->hour;
  context.intMuhurthaMinute = chosen->minute;
  const std::array<std::string, 7> positions = PlanetPositionsOf(*chosen);
  context.strMuhurthaPlanetPositions = {};
  for (std::size_t i = 0; i < positions.size(); ++i) context.strMuhurthaPlanetPositions[i] = positions[i];
  const panchanga::TithiYogaKaranaValues& panchanga = chosenMoment->panchanga;
  context.intTithiNumber = panchanga.intTithiNumber;
  context.strTithiName = panchanga.strTithiName;
  context.strTithiClass = panchanga.strTithiClass;
  context.strPaksha = panchanga.strPaksha;
  context.cboMuhurthaWeekday = pages.chosen.weekday;
  context.birthDate = pages.birth.date;
  context.chosenDate = pages.chosen.date;
  return true;
}

void JudgeActivity(MuhurthaState& state) {
  CalculateTarabala(state.context);
  CalculateChandrabala(state.context);
  EvaluateSelectedActivity(state);
}

}  // namespace qra::muhurtha
