#pragma once
// The interpretation table of the 27 nakshatras (Ashwini to Revati) and the
// current nakshatra record of the Nakshatra calculator. The calculator stores
// the engine's nakshatra name in CurrentNakshatraInformation().Name and calls
// LoadNakshatraInformation with it; the result and report windows then read
// the current record.
#include <array>
#include <string>
#include <string_view>

namespace qra::signstar {

// One nakshatra's interpretation: 22 texts, in this order.
struct NakshatraInformation {
  std::string Name;  // the key, spelled as the Nakshatra engine instance spells it
  std::string RulingDeva;
  std::string PurposeOfTheDeva;
  std::string RulingPlanet;
  std::string AnimalSymbol;
  std::string Symbol;
  std::string AstronomicalName;
  std::string Element;
  std::string PartOfBody;
  std::string Nature;
  std::string Gender;
  std::string PurposeInLife;
  std::string Dosha;
  std::string Temperaments;
  std::string BestDirection;
  std::string LuckyGemstone;
  // Paragraphs: plain text; only Vishakha's positive traits hold two
  // paragraphs, separated by an empty line ("\n\n").
  std::string GeneralAndPhysicalFeatures;
  std::string PositiveHumanTraits;
  std::string NegativeHumanTraits;
  std::string BestCareerOptions;
  std::string DomesticLife;
  std::string Health;

  bool operator==(const NakshatraInformation&) const = default;
};

inline constexpr int kNakshatraInformationFieldCount = 22;
inline constexpr int kNakshatraTableRowCount = 27;

// The fields of a record in their order, with their names, for code that
// walks a whole record.
struct NakshatraInformationField {
  std::string_view name;
  std::string NakshatraInformation::*member;
};
const std::array<NakshatraInformationField, kNakshatraInformationFieldCount>& NakshatraInformationFields();

// The fixed table: row 0 "Ashwini" to row 26 "Revati", in zodiac order.
const std::array<NakshatraInformation, kNakshatraTableRowCount>& NakshatraInformationTable();

// The current record, kept for the whole run; empty at start.
NakshatraInformation& CurrentNakshatraInformation();

// Row whose Name equals key exactly (case-sensitive, no trimming); -1 if none.
int FindNakshatraRow(std::string_view key);

// Copies fields 2 to 22 (RulingDeva to Health) of the row whose Name equals
// key into the current record. A key that matches no row empties those
// fields, so no other nakshatra's texts are left standing under the new name.
// Name itself is never touched: the caller stores it before the call.
void LoadNakshatraInformation(std::string_view key);

}  // namespace qra::signstar
