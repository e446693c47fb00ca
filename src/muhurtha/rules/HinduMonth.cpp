#include "muhurtha/rules/HinduMonth.h"

#include <array>
#include <string_view>

namespace qra::muhurtha {
namespace {

struct HinduMonthRow {
  int changeOverDay;
  std::string_view upToChangeOver;
  std::string_view afterChangeOver;
};

// January to December.
constexpr std::array<HinduMonthRow, 12> kRows = {{
    {21, "Magha", "Falguna"},
    {20, "Falguna", "Chaitra"},
    {22, "Chaitra", "Vaisakha"},
    {21, "Vaisakha", "Jyaistha"},
    {22, "Jyaistha", "Asadha"},
    {22, "Asadha", "Shravana"},
    {23, "Shravana", "Bhadra"},
    {23, "Bhadra", "Asvina"},
    {23, "Asvina", "Kartika"},
    {23, "Kartika", "Agrahayana"},
    {22, "Agrahayana", "Pausa"},
    {22, "Pausa", "Magha"},
}};

}  // namespace

void CalculateHinduMonth(MuhurthaContext& context) {
  const int month = MonthIndex(context.strMuhurthaMonth);
  if (month < 0) return;
  const HinduMonthRow& row = kRows[static_cast<std::size_t>(month)];
  context.strHinduMonth = context.intMuhurthaDay <= row.changeOverDay ? row.upToChangeOver : row.afterChangeOver;
}

}  // namespace qra::muhurtha
