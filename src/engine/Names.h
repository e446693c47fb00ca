#pragma once
// Names of signs and nakshatras as each engine instance spells them. The
// calculators compare these texts exactly with tables of their own, so every
// instance keeps the spellings its calculator expects.
#include <array>
#include <string_view>

namespace qra::engine {

enum class EngineKind { Nakshatra, Lagna, Rashi, Muhurtha, BirthChart, Divisional };

inline constexpr int kNakshatraCount = 27;
inline constexpr int kSignCount = 12;

// The 27 nakshatra names, Ashwini to Revati, in the instance's spelling.
const std::array<std::string_view, kNakshatraCount>& NakshatraNames(EngineKind kind);

// Moon-sign names Aries..Pisces in the instance's spelling.
const std::array<std::string_view, kSignCount>& MoonSignNames(EngineKind kind);

// Muhurtha instance: Sanskrit names of the ascendant's sign, lords of the
// Moon's sign, and the lords of the nakshatras (index i -> lord i mod 9).
const std::array<std::string_view, kSignCount>& MuhurthaAscendantNames();
const std::array<std::string_view, kSignCount>& MoonSignLords();
std::string_view NakshatraLord(int nakshatraIndex);

// Sign index 0..11 of a three-letter abbreviation ("Ari".."Pis"), compared
// exactly; -1 when it is none of them.
int SignIndexFromAbbreviation(std::string_view key);

}  // namespace qra::engine
