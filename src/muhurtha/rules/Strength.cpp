#include "muhurtha/rules/Strength.h"

#include <array>

namespace qra::muhurtha {
namespace {

constexpr std::array<std::string_view, 27> kNakshatraList = {
    "Ashwini",     "Bharani",         "Krittika",       "Rohini",   "Mrigasira",         "Ardra",
    "Punarvasu",   "Pushya",          "Ashlesha",       "Magha",    "Poorva Phalguni",   "Uttara Phalguni",
    "Hasta",       "Chitra",          "Swati",          "Vishakha", "Anuradha",          "Jyeshtha",
    "Moola",       "Purva Ashadha",   "Uttara Ashadha", "Shravana", "Dhanistha",         "Shatabhisha",
    "Poorva Bhadrapada", "Uttara Bhadrapada", "Revati"};

constexpr std::array<std::string_view, 12> kMoonSignList = {"Mesha", "Vrishabha", "Mithuna", "Kataka",
                                                            "Simha", "Kanya",     "Thula",   "Vrishcika",
                                                            "Dhanush", "Makara",  "Kumbha",  "Meena"};

template <std::size_t N>
int PositionIn(const std::array<std::string_view, N>& list, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (list[i] == name) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

int NakshatraPosition(std::string_view name) { return PositionIn(kNakshatraList, name); }
int MoonSignPosition(std::string_view name) { return PositionIn(kMoonSignList, name); }

void CalculateTarabala(MuhurthaContext& context) {
  const int b = NakshatraPosition(context.strBirthResults[kSlotNakshatra]);
  const int m = NakshatraPosition(context.strMuhurthaResults[kSlotNakshatra]);
  const int tara = (m - b + 27) % 27 + 1;
  context.intTaraNumber = static_cast<std::int16_t>(tara % 9);
  switch (context.intTaraNumber) {
    case 0:
      context.strTarabalaResult = "Very Favourable";
      break;
    case 2:
    case 4:
    case 6:
    case 8:
      context.strTarabalaResult = "Favourable";
      break;
    default:
      context.strTarabalaResult = "Unfavourable";
      break;
  }
}

void CalculateChandrabala(MuhurthaContext& context) {
  const int b = MoonSignPosition(context.strBirthResults[kSlotMoonSign]);
  const int m = MoonSignPosition(context.strMuhurthaResults[kSlotMoonSign]);
  context.intChandrabalaNumber = static_cast<std::int16_t>((m - b + 12) % 12 + 1);
  const int house = context.intChandrabalaNumber;
  context.strChandrabalaResult = (house == 6 || house == 8 || house == 12) ? "Unfavourable" : "Favourable";
}

}  // namespace qra::muhurtha
