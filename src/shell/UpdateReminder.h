#pragma once
// The update reminder's decision, apart from the settings store: at most
// about once every fourteen days the program asks whether to look for an
// update. The stored date ("Duration") is kept with a four-digit year
// (yyyy-mm-dd) so it reads back the same everywhere; a stored text that is
// not such a date counts as missing.
#include <optional>
#include <string>
#include <string_view>

namespace qra::shell {

struct CivilDate {
  int year = 1;
  int month = 1;
  int day = 1;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// Days since 1970-01-01 of a proleptic Gregorian date.
long long DaysFromCivil(CivilDate date);

std::string FormatReminderDate(CivilDate date);
std::optional<CivilDate> ParseReminderDate(std::string_view text);

enum class ReminderStep {
  StoreToday,   // nothing (or nothing readable) stored: store today, ask nothing
  Nothing,      // within fourteen days either way: no question, nothing written
  AskAndStore,  // ask the question, then store today whatever the answer
};

ReminderStep DecideReminder(std::string_view storedText, CivilDate today);

inline constexpr int kReminderDays = 14;

}  // namespace qra::shell
