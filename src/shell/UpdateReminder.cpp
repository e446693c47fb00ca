#include "shell/UpdateReminder.h"

#include <cstdio>

#include "engine/CivilDate.h"

namespace qra::shell {

long long DaysFromCivil(CivilDate date) {
  // Howard Hinnant's days_from_civil.
  const long long y = date.year - (date.month <= 2 ? 1 : 0);
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long mp = (date.month + 9) % 12;
  const long long doy = (153 * mp + 2) / 5 + date.day - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

std::string FormatReminderDate(CivilDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

std::optional<CivilDate> ParseReminderDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int fields[3] = {0, 0, 0};
  const std::size_t starts[3] = {0, 5, 8};
  const std::size_t lengths[3] = {4, 2, 2};
  for (int f = 0; f < 3; ++f) {
    for (std::size_t i = 0; i < lengths[f]; ++i) {
      const char c = text[starts[f] + i];
      if (c < '0' || c > '9') return std::nullopt;
      fields[f] = fields[f] * 10 + (c - '0');
    }
  }
  const CivilDate date{fields[0], fields[1], fields[2]};
  if (date.year < 1 || date.month < 1 || date.month > 12) return std::nullopt;
  if (date.day < 1 || date.day > engine::DaysInMonth(date.year, date.month)) return std::nullopt;
  return date;
}

ReminderStep DecideReminder(std::string_view storedText, CivilDate today) {
  const std::optional<CivilDate> stored = ParseReminderDate(storedText);
  if (!stored) return ReminderStep::StoreToday;
  const long long n = DaysFromCivil(*stored) - DaysFromCivil(today);
  if (n >= -kReminderDays && n <= kReminderDays) return ReminderStep::Nothing;
  return ReminderStep::AskAndStore;
}

}  // namespace qra::shell
