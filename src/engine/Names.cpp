#include "engine/Names.h"

#include "engine/PositionText.h"

namespace qra::engine {
namespace {

using NakshatraList = std::array<std::string_view, kNakshatraCount>;
using SignList = std::array<std::string_view, kSignCount>;

constexpr NakshatraList kNakshatraCommon = {
    "Ashwini",  "Bharani",        "Krittika",       "Rohini",       "Mrigasira",       "Ardra",
    "Punarvasu", "Pushya",        "Ashlesha",       "Magha",        "Poorva Phalguni", "Uttara Phalguni",
    "Hasta",    "Chitra",         "Swati",          "Vishakha",     "Anuradha",        "Jyeshtha",
    "Moola",    "Purva Ashadha",  "Uttara Ashadha", "Shravana",     "Dhanistha",       "Shatabhisha",
    "Poorva Bhadrapada", "Uttara Bhadrapada", "Revati"};

constexpr NakshatraList kNakshatraBirthChart = {
    "Aswini",   "Bharani",        "Krittika",       "Rohini",       "Mrigsira",        "Ardra",
    "Punarvasu", "Pushya",        "Aslesha",        "Magha",        "Purbha Phalguni", "Uttara Phalguni",
    "Hasta",    "Chitra",         "Swati",          "Vishakha",     "Anuradha",        "Jyeshtha",
    "Mula",     "Purva Ashadha",  "Uttara Ashadha", "Shravana",     "Dhanishtha",      "Shatbisha",
    "Poorva Bhadrapada", "Uttara Bhadrapada", "Revati"};

constexpr NakshatraList kNakshatraDivisional = {
    "Aswini",   "Bharani",   "Krittika",  "Rohini",     "Mrigsira",        "Ardra",
    "Punarvasu", "Pushya",   "Aslesha",   "Magha",      "Purbha Phalguni", "Uttara Phalguni",
    "Hasta",    "Chitra",    "Swati",     "Vishakha",   "Anuradha",        "Jyeshtha",
    "Mula",     "P.Shadya",  "U.Shadya",  "Shravana",   "Dhanishtha",      "Shatbisha",
    "Purbha Phadra", "Uttara Phadra", "Revati"};

constexpr SignList kMoonSignRashi = {"Mesha", "Vrishabha", "Mithuna", "Kataka", "Simha",  "Kanya",
                                     "Thula", "Vrischika", "Dhanus",  "Makara", "Kumbha", "Meena"};

constexpr SignList kMoonSignCharts = {"Mesha", "Vrishabha", "Mithuna", "Kataka", "Simha",  "Kanya",
                                      "Thula", "Vrishcika", "Dhanush", "Makara", "Kumbha", "Meena"};

constexpr SignList kAscendantMuhurtha = kMoonSignRashi;

constexpr SignList kSignLords = {"Mars",  "Venus", "Mercury", "Moon",   "Sun",    "Mercury",
                                 "Venus", "Mars",  "Jupiter", "Saturn", "Saturn", "Jupiter"};

constexpr std::array<std::string_view, 9> kNakshatraLordCycle = {
    "Ketu", "Venus", "Sun", "Moon", "Mars", "Rahu", "Jupiter", "Saturn", "Mercury"};

}  // namespace

const NakshatraList& NakshatraNames(EngineKind kind) {
  switch (kind) {
    case EngineKind::BirthChart:
      return kNakshatraBirthChart;
    case EngineKind::Divisional:
      return kNakshatraDivisional;
    default:
      return kNakshatraCommon;
  }
}

const SignList& MoonSignNames(EngineKind kind) {
  switch (kind) {
    case EngineKind::Muhurtha:
    case EngineKind::BirthChart:
    case EngineKind::Divisional:
      return kMoonSignCharts;
    default:
      return kMoonSignRashi;
  }
}

const SignList& MuhurthaAscendantNames() { return kAscendantMuhurtha; }
const SignList& MoonSignLords() { return kSignLords; }

std::string_view NakshatraLord(int nakshatraIndex) {
  if (nakshatraIndex < 0 || nakshatraIndex >= kNakshatraCount) return {};
  return kNakshatraLordCycle[static_cast<std::size_t>(nakshatraIndex % 9)];
}

int SignIndexFromAbbreviation(std::string_view key) {
  for (int k = 0; k < kSignCount; ++k) {
    if (SignAbbreviation(k) == key) return k;
  }
  return -1;
}

}  // namespace qra::engine
