#include "shell/ui/DateLists.h"

#include <QComboBox>
#include <string_view>

#include "engine/CivilDate.h"

namespace qra::shell {
namespace {

template <typename Names>
void FillNames(QComboBox* list, const Names& names) {
  for (std::string_view name : names) list->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace

void FillNumbers(QComboBox* list, int first, int last) {
  for (int n = first; n <= last; ++n) list->addItem(QString::number(n));
}

void FillYears(QComboBox* list) { FillNumbers(list, engine::kFirstListYear, engine::kLastListYear); }

void FillMonths(QComboBox* list) { FillNames(list, engine::kMonthNames); }

void FillWeekdays(QComboBox* list) { FillNames(list, engine::kWeekdayNames); }

void FillDateAndTimeLists(QComboBox* month, QComboBox* day, QComboBox* year, QComboBox* hour, QComboBox* minute,
                          QComboBox* second) {
  FillMonths(month);
  FillNumbers(day, 1, 31);
  FillYears(year);
  FillNumbers(hour, 0, 23);
  FillNumbers(minute, 0, 59);
  FillNumbers(second, 0, 59);
  for (QComboBox* list : {month, day, year, hour, minute, second}) list->setCurrentIndex(0);
}

}  // namespace qra::shell
