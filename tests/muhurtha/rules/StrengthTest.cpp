#include "muhurtha/rules/Strength.h"

#include <gtest/gtest.h>

#include "engine/Names.h"

namespace qra::muhurtha {
namespace {

struct TaraCase {
  const char* birth;
  const char* chosen;
  int taraNumber;
  const char* result;
};

// Counted from the birth star: the birth star is the first tara, the next
// star the second, and so on round the circle; the ninth tara is 0.
TEST(Tarabala, CountsFromTheBirthStar) {
  const TaraCase cases[] = {
      {"Ashwini", "Ashwini", 1, "Unfavourable"},      // the birth star itself
      {"Ashwini", "Bharani", 2, "Favourable"},
      {"Bharani", "Ashwini", 0, "Very Favourable"},   // 27th tara: 27 mod 9
      {"Ashwini", "Krittika", 3, "Unfavourable"},
      {"Ashwini", "Pushya", 8, "Favourable"},
      {"Ashwini", "Ashlesha", 0, "Very Favourable"},  // ninth tara
      {"Ashwini", "Magha", 1, "Unfavourable"},        // tenth tara
      {"Magha", "Ashwini", 1, "Unfavourable"},        // 19th tara
      {"Hasta", "Anuradha", 5, "Unfavourable"},
      {"Anuradha", "Hasta", 6, "Favourable"},         // 24th tara
      {"Revati", "Ashwini", 2, "Favourable"},         // across the end of the circle
      {"Ashwini", "Revati", 0, "Very Favourable"},
      {"Revati", "Bharani", 3, "Unfavourable"},
      {"Uttara Bhadrapada", "Krittika", 5, "Unfavourable"},
      {"Poorva Phalguni", "Uttara Phalguni", 2, "Favourable"},
  };
  for (const TaraCase& c : cases) {
    MuhurthaContext context;
    context.strBirthResults[kSlotNakshatra] = c.birth;
    context.strMuhurthaResults[kSlotNakshatra] = c.chosen;
    CalculateTarabala(context);
    EXPECT_EQ(context.intTaraNumber, c.taraNumber) << c.birth << " -> " << c.chosen;
    EXPECT_EQ(context.strTarabalaResult, c.result) << c.birth << " -> " << c.chosen;
  }
}

struct ChandraCase {
  const char* birth;
  const char* chosen;
  int house;
  const char* result;
};

// The house of the chosen Moon counted from the birth Moon; the 6th, 8th and
// 12th are unfavourable.
TEST(Chandrabala, CountsTheHouseFromTheBirthMoon) {
  const ChandraCase cases[] = {
      {"Mesha", "Mesha", 1, "Favourable"},
      {"Mesha", "Kanya", 6, "Unfavourable"},
      {"Kanya", "Mesha", 8, "Unfavourable"},
      {"Mesha", "Vrishcika", 8, "Unfavourable"},
      {"Vrishcika", "Mesha", 6, "Unfavourable"},
      {"Mesha", "Meena", 12, "Unfavourable"},
      {"Meena", "Mesha", 2, "Favourable"},  // across the end of the zodiac
      {"Simha", "Thula", 3, "Favourable"},
      {"Dhanush", "Mithuna", 7, "Favourable"},
      {"Meena", "Simha", 6, "Unfavourable"},
      {"Vrishabha", "Dhanush", 8, "Unfavourable"},
      {"Kumbha", "Makara", 12, "Unfavourable"},
      {"Makara", "Kumbha", 2, "Favourable"},
  };
  for (const ChandraCase& c : cases) {
    MuhurthaContext context;
    context.strBirthResults[kSlotMoonSign] = c.birth;
    context.strMuhurthaResults[kSlotMoonSign] = c.chosen;
    CalculateChandrabala(context);
    EXPECT_EQ(context.intChandrabalaNumber, c.house) << c.birth << " -> " << c.chosen;
    EXPECT_EQ(context.strChandrabalaResult, c.result) << c.birth << " -> " << c.chosen;
  }
}

// Every name the Muhurtha engine writes into the two slots is found at its
// own position; the spellings of other calculators are not names here.
TEST(Strength, EveryEngineSpellingFindsItsPosition) {
  const auto& nakshatras = engine::NakshatraNames(engine::EngineKind::Muhurtha);
  for (int i = 0; i < engine::kNakshatraCount; ++i) {
    EXPECT_EQ(NakshatraPosition(nakshatras[static_cast<std::size_t>(i)]), i + 1) << nakshatras[static_cast<std::size_t>(i)];
  }
  const auto& signs = engine::MoonSignNames(engine::EngineKind::Muhurtha);
  for (int i = 0; i < engine::kSignCount; ++i) {
    EXPECT_EQ(MoonSignPosition(signs[static_cast<std::size_t>(i)]), i + 1) << signs[static_cast<std::size_t>(i)];
  }
  EXPECT_EQ(NakshatraPosition("Aswini"), 0);
  EXPECT_EQ(NakshatraPosition("hasta"), 0);
  EXPECT_EQ(MoonSignPosition("Vrischika"), 0);  // the lagna's spelling, not the Moon sign's
  EXPECT_EQ(MoonSignPosition(""), 0);
}

}  // namespace
}  // namespace qra::muhurtha
