#pragma once
// The five interpretation paragraphs of each sign, kept apart from the short
// fields of the sign table because of their size.
#include <array>
#include <string_view>

namespace qra::signstar {

struct SignParagraphs {
  std::string_view Looks;
  std::string_view Nature;
  std::string_view CareerAndFinance;
  std::string_view LoveAndDomesticLife;
  std::string_view Health;
};

// Index 0 Aries to 11 Pisces.
const std::array<SignParagraphs, 12>& SignParagraphTable();

}  // namespace qra::signstar
