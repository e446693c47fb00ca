#pragma once
// The pictures of the Lagna, Rashi and Nakshatra calculators: the two sets of
// twelve sign pictures, the 27 nakshatra pictures, the input windows' main
// pictures, the calculators' icons and the small label icons. All of them are
// compiled into the program; no call needs any setup by the caller.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace qra::signstar {

// The two sign result windows each have their own set of twelve pictures:
// Rashi (frmResultRashi) and Lagna (frmResultLagna).
enum class SignPictureSet { Rashi, Lagna };

enum class SignStarCalculator { Lagna, Rashi, Nakshatra };

// The sign picture under its English name, "Aries" .. "Pisces". The key must
// match exactly (case and blanks included); any other text gives a null
// QPixmap. The pictures are square.
QPixmap SignPicture(SignPictureSet set, const QString& englishName);

// The nakshatra picture under its name, "Ashwini" .. "Revati" ("Poorva
// Phalguni", "Purva Ashadha", ... spelled as the nakshatra table spells
// them). Exact match only; any other text gives a null QPixmap. The pictures
// are taller than wide.
QPixmap NakshatraPicture(const QString& name);

// What frmResultLagna's picture box shows before a sign is chosen: the Lagna
// set's "Aquarius".
QPixmap InitialLagnaResultPicture();

// What picNakshatra shows before a nakshatra is chosen; also the main
// picture of the Nakshatra input window. Same size as the nakshatra pictures.
QPixmap InitialNakshatraPicture();

// The fixed main picture (picMain) of each input window. All three have the
// size of a nakshatra picture.
QPixmap InputWindowPicture(SignStarCalculator c);

// The calculator's icon: the window icon of its input, result and report
// windows and the picture on the About page (16, 32 and 64 pixels).
QIcon CalculatorIcon(SignStarCalculator c);

// The small icons beside the link label and beside "TZ Help" (16 x 16).
QPixmap LinkIcon();
QPixmap TimeZoneHelpIcon();

}  // namespace qra::signstar
