// The six interpretation paragraphs of each nakshatra: general and physical
// features, positive traits, negative traits, careers, domestic life and
// health. Plain UTF-8 text; the degree sign is U+00B0.
#include "signstar/NakshatraTexts.h"

namespace qra::signstar {
namespace {

constexpr std::array<NakshatraParagraphs, 27> kParagraphs = {{
    // 0 Ashwini
    {},
    // 1 Bharani
    {},
    // 2 Krittika
    {},
    // 3 Rohini
    {},
    // 4 Mrigasira
    {},
    // 5 Ardra
    {},
    // 6 Punarvasu
    {},
    // 7 Pushya
    {},
    // 8 Ashlesha
    {},
    // 9 Magha
    {},
    // 10 Poorva Phalguni
    {},
    // 11 Uttara Phalguni
    {},
    // 12 Hasta
    {},
    // 13 Chitra
    {},
    // 14 Swati
    {},
    // 15 Vishakha
    {},
    // 16 Anuradha
    {},
    // 17 Jyeshtha
    {},
    // 18 Moola
    {},
    // 19 Purva Ashadha
    {},
    // 20 Uttara Ashadha
    {},
    // 21 Shravana
    {},
    // 22 Dhanistha
    {},
    // 23 Shatabhisha
    {},
    // 24 Poorva Bhadrapada
    {},
    // 25 Uttara Bhadrapada
    {},
    // 26 Revati
    {},
}};

}  // namespace

const std::array<NakshatraParagraphs, 27>& NakshatraParagraphTexts() { return kParagraphs; }

}  // namespace qra::signstar
