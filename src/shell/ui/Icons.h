#pragma once
// The program's pictures, drawn in code: the program icon and the six
// launcher pictures (birth chart, divisional charts, Muhurtha, Rashi, Lagna,
// Nakshatra, in launcher order).
#include <QIcon>
#include <QPixmap>

namespace qra::shell {

QPixmap ProgramPicture(int size);
QIcon ProgramIcon();
QPixmap LauncherPicture(int index, int size);

}  // namespace qra::shell
