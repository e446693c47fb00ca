#pragma once
// Filling the calculators' pick-only date and time lists: numbers without
// leading zeros ("1" to "31", "0" to "59"), the years 1900 to 2050 and the
// English month names, in order, so that a number's list position is its
// distance from the first.
class QComboBox;

namespace qra::shell {

// Adds the whole numbers first to last.
void FillNumbers(QComboBox* list, int first, int last);
// Adds the years of the calculators' year lists.
void FillYears(QComboBox* list);
// Adds "January" to "December".
void FillMonths(QComboBox* list);
// Adds "Sunday" to "Saturday".
void FillWeekdays(QComboBox* list);

// Fills the month, day, year, hour (0 to 23), minute and second (0 to 59)
// lists of an input window and selects the first entry of each: 1 January
// 1900, 0:00:00.
void FillDateAndTimeLists(QComboBox* month, QComboBox* day, QComboBox* year, QComboBox* hour, QComboBox* minute,
                          QComboBox* second);

}  // namespace qra::shell
