#include "muhurtha/rules/SpecialYogas.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

namespace qra::muhurtha {
namespace {

using Names = std::initializer_list<std::string_view>;

bool OneOf(std::string_view value, Names names) {
  return std::find(names.begin(), names.end(), value) != names.end();
}

// One row of a weekday table: the weekday and the names paired with it.
struct WeekdayPair {
  std::string_view weekday;
  Names names;
};

bool HoldsForPair(std::initializer_list<WeekdayPair> table, std::string_view weekday, std::string_view value) {
  return std::any_of(table.begin(), table.end(),
                     [&](const WeekdayPair& row) { return row.weekday == weekday && OneOf(value, row.names); });
}

const std::string& ChosenWeekday(const MuhurthaContext& c) { return c.cboMuhurthaWeekday; }
const std::string& DateWeekday(const MuhurthaContext& c) { return c.strMuhurthaResults[kSlotWeekday]; }
const std::string& Nakshatra(const MuhurthaContext& c) { return c.strMuhurthaResults[kSlotNakshatra]; }
const std::string& TithiShown(const MuhurthaContext& c) { return c.strMuhurthaResults[kSlotTithi]; }

// The tithi and weekday that the two pushkar yogas share.
bool PushkarTithiAndWeekday(const MuhurthaContext& c) {
  return OneOf(TithiShown(c), {"Dwithiai", "Saptami", "Dwadasi"}) &&
         OneOf(DateWeekday(c), {"Sunday", "Tuesday", "Saturday"});
}

}  // namespace

void CheckSiddhiYoga(MuhurthaContext& c) {
  c.yogas.bSiddhiYoga = HoldsForPair({{"Friday", {"Nanda"}},
                                      {"Wednesday", {"Bhadra"}},
                                      {"Tuesday", {"Jaya"}},
                                      {"Saturday", {"Rikta"}},
                                      {"Thursday", {"Poorna"}}},
                                     ChosenWeekday(c), c.strTithiClass);
}

void CheckSarvarthaSiddhaYoga(MuhurthaContext& c) {
  c.yogas.bSarvarthaSiddhaYoga = HoldsForPair(
      {{"Monday", {"Shravana", "Rohini", "Mrigasira", "Pushya", "Anuradha"}},
       {"Tuesday", {"Ashwini", "Uttara Bhadrapada", "Krittika", "Ashlesha"}},
       {"Wednesday", {"Rohini", "Anuradha", "Hasta", "Krittika", "Mrigasira"}},
       {"Thursday", {"Revati", "Anuradha", "Ashwini", "Punarvasu", "Pushya"}},
       {"Friday", {"Revati", "Anuradha", "Ashwini", "Punarvasu", "Shravana"}},
       {"Saturday", {"Shravana", "Rohini", "Swati"}},
       {"Sunday", {"Hasta", "Moola", "Uttara Ashadha", "Uttara Phalguni", "Uttara Bhadrapada", "Ashwini", "Pushya"}}},
      ChosenWeekday(c), Nakshatra(c));
}

void CheckAmritaSiddhiYoga(MuhurthaContext& c) {
  struct AmritaRow {
    std::string_view weekday;
    std::string_view nakshatra;
    std::string_view exception;
  };
  static constexpr std::array<AmritaRow, 7> kRows = {{
      {"Sunday", "Hasta", ""},
      {"Monday", "Mrigasira", ""},
      {"Tuesday", "Ashwini", "Not Favourable for Griha Pravesha"},
      {"Wednesday", "Anuradha", ""},
      {"Thursday", "Pushya", "Not Favourable for Marriage"},
      {"Friday", "Revati", ""},
      {"Saturday", "Rohini", "Not Favourable for Travel"},
  }};
  c.yogas.bAmritaSiddhiYoga = false;
  c.yogas.strAmritaSiddhiException.clear();
  for (const AmritaRow& row : kRows) {
    if (row.weekday == DateWeekday(c) && row.nakshatra == Nakshatra(c)) {
      c.yogas.bAmritaSiddhiYoga = true;
      c.yogas.strAmritaSiddhiException = row.exception;
    }
  }
}

void CheckDvipushkarYoga(MuhurthaContext& c) {
  c.yogas.bDvipushkarYoga = OneOf(Nakshatra(c), {"Dhanistha", "Chitra", "Mrigasira"}) && PushkarTithiAndWeekday(c);
}

void CheckTripushkarYoga(MuhurthaContext& c) {
  c.yogas.bTripushkarYoga = OneOf(Nakshatra(c), {"Krittika", "Punarvasu", "Uttara Phalguni", "Vishakha",
                                                 "Uttara Ashadha", "Uttara Bhadrapada"}) &&
                            PushkarTithiAndWeekday(c);
}

void CheckMrityuYoga(MuhurthaContext& c) {
  c.yogas.bMrityuYoga = HoldsForPair({{"Tuesday", {"Pratipad", "Shashti", "Ekadasi"}},
                                      {"Sunday", {"Pratipad", "Shashti", "Ekadasi"}},
                                      {"Monday", {"Saptami", "Dwadasi"}},
                                      {"Friday", {"Saptami", "Dwadasi"}},
                                      {"Wednesday", {"Trithiai", "Ashtami", "Triodasi"}},
                                      {"Thursday", {"Chathurthi", "Navami", "Chaturdasi"}},
                                      {"Saturday", {"Panchami", "Dasami", "Poornami"}}},
                                     DateWeekday(c), TithiShown(c));
}

void CheckDaghdaYoga(MuhurthaContext& c) {
  c.yogas.bDaghdaYoga = HoldsForPair({{"Sunday", {"Bharani"}},
                                      {"Monday", {"Chitra"}},
                                      {"Tuesday", {"Uttara Ashadha"}},
                                      {"Wednesday", {"Dhanistha"}},
                                      {"Thursday", {"Uttara Phalguni"}},
                                      {"Friday", {"Jyeshtha"}},
                                      {"Saturday", {"Revati"}}},
                                     DateWeekday(c), Nakshatra(c));
}

void CheckYamaghataYoga(MuhurthaContext& c) {
  c.yogas.bYamaghataYoga = HoldsForPair({{"Sunday", {"Magha"}},
                                         {"Monday", {"Vishakha"}},
                                         {"Tuesday", {"Ardra"}},
                                         {"Wednesday", {"Moola"}},
                                         {"Thursday", {"Krittika"}},
                                         {"Friday", {"Rohini"}},
                                         {"Saturday", {"Hasta"}}},
                                        DateWeekday(c), Nakshatra(c));
}

void CheckSpecialYogas(MuhurthaContext& c) {
  CheckSiddhiYoga(c);
  CheckSarvarthaSiddhaYoga(c);
  CheckAmritaSiddhiYoga(c);
  CheckDvipushkarYoga(c);
  CheckTripushkarYoga(c);
  CheckMrityuYoga(c);
  CheckDaghdaYoga(c);
  CheckYamaghataYoga(c);
}

}  // namespace qra::muhurtha
