#pragma once
// The six interpretation paragraphs of each nakshatra (NakshatraTexts.cpp),
// kept apart from the short fields of the table.
#include <array>
#include <string_view>

namespace qra::signstar {

struct NakshatraParagraphs {
  std::string_view GeneralAndPhysicalFeatures;
  std::string_view PositiveHumanTraits;
  std::string_view NegativeHumanTraits;
  std::string_view BestCareerOptions;
  std::string_view DomesticLife;
  std::string_view Health;
};

// Row 0 Ashwini to row 26 Revati.
const std::array<NakshatraParagraphs, 27>& NakshatraParagraphTexts();

}  // namespace qra::signstar
