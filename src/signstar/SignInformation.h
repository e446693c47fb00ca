#pragma once
// The sign interpretation table of the Lagna and Rashi calculators: one record
// of 27 texts per sign, Aries (Mesha) to Pisces (Meena), and the one current
// record that the result and report windows of both calculators read.
#include <array>
#include <string>
#include <string_view>

namespace qra::signstar {

inline constexpr int kSignRowCount = 12;

// One sign's interpretation, in the order the windows and the report use.
struct SignInformation {
  std::string RevozName;             // Sanskrit sign name ("Mesha" .. "Meena")
  std::string EnglishName;           // English name; its first three letters are the abbreviation
  std::string RulingPlanet;
  std::string Symbol;
  std::string InbornNature;          // the element
  std::string SignColor;
  std::string TypeOfSign;            // Movable, Fixed or Mixed
  std::string Gender;
  std::string BestPeriodOfActivity;  // Day or Night
  std::string Barren;                // Barren, Semi-Fruitful or Fruitful
  std::string SignCaste;
  std::string SignPosition;          // Dwara, Bahya or Garbha
  std::string ConstituentCharacter;
  std::string LuckyDays;
  std::string LuckyNumbers;
  std::string BestDirection;
  std::string LuckyColors;
  std::string LuckyGemstone;
  std::string PartOfTheBody;
  std::string Physique;              // Short, Even or Tall
  std::string Looks;                 // paragraph
  std::string Nature;                // paragraph
  std::string CareerAndFinance;      // paragraph
  std::string LoveAndDomesticLife;   // paragraph
  std::string Health;                // paragraph
  std::string CompatibleWith;
  std::string NotCompatibleWith;

  bool operator==(const SignInformation&) const = default;
};

// The twelve rows, index 0 Aries to 11 Pisces. The content is fixed.
const std::array<SignInformation, kSignRowCount>& SignInformationTable();

// The current sign record of the process. Empty at start; only the two
// lookups below write it.
SignInformation& CurrentSignInformation();

// Lagna calculator: key is the ascendant sign's abbreviation ("Ari" .. "Pis"),
// matched exactly against the first three letters of EnglishName.
void LoadLagnaInformation(std::string_view key);

// Rashi calculator: key is the Moon sign's Sanskrit name, matched exactly
// against RevozName.
//
// Both lookups copy the first matching row into CurrentSignInformation. A key
// that matches no row empties the record, so the windows never show the texts
// of a sign other than the one asked for.
void LoadRashiInformation(std::string_view key);

}  // namespace qra::signstar
