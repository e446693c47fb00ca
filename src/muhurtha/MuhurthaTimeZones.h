#pragma once
// The Muhurtha time-zone picker's own zone table: the 71 zone texts of its
// list, each a zone name, its abbreviation and its offset in hours west of
// Greenwich (east negative), with the whole hours and the minutes a pick
// writes into a page's zone labels. The hours keep their sign, truncated
// toward zero (-10.5 gives -10); the minutes are 30 for a half-hour zone and 0
// otherwise, never negative. Indian Time is "-5.5" in this table.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qra::muhurtha {

inline constexpr int kMuhurthaZoneCount = 71;

struct MuhurthaZone {
  std::string_view text;
  std::int16_t hours;
  std::int16_t minutes;
};

// The zones in list order (positions 0 to 70).
const std::array<MuhurthaZone, kMuhurthaZoneCount>& MuhurthaZones();

// The zone at a list position; nullopt for a position outside 0..70 (a list
// with nothing selected reports -1).
std::optional<MuhurthaZone> MuhurthaZoneAt(int position);

}  // namespace qra::muhurtha
