/*
 * Loads the calculators' pictures from compiled-in resources. A name is looked up in a fixed table
 * that maps it to a file stem, and the stem is joined to a folder and ".png" to form a resource
 * path. Every load first registers the resource bundle once, so callers need no setup. An unknown
 * name or a missing file yields a null pixmap.
 */
#include "signstar/ui/Pictures.h"

#include <QLatin1String>

#include <array>
#include <mutex>

// The resources live in this static library; registering them here keeps the
// users of the accessors free of any setup. Q_INIT_RESOURCE must be used
// outside a namespace.
static void RegisterSignStarPictures() {
  // call_once makes registration happen once, even when the first pictures are requested from
  // several threads at the same time.
  static std::once_flag once;
  std::call_once(once, [] { Q_INIT_RESOURCE(signstar_pictures); });
}

namespace qra::signstar {
namespace {

// key is the exact name callers pass; file is the lower-case stem without its extension.
struct Entry {
  const char* key;
  const char* file;  // file name inside the resource folder
};

constexpr std::array<Entry, 12> kSigns{{
    {"Aries", "aries"},
    {"Taurus", "taurus"},
    {"Gemini", "gemini"},
    {"Cancer", "cancer"},
    {"Leo", "leo"},
    {"Virgo", "virgo"},
    {"Libra", "libra"},
    {"Scorpio", "scorpio"},
    {"Sagittarius", "sagittarius"},
    {"Capricorn", "capricorn"},
    {"Aquarius", "aquarius"},
    {"Pisces", "pisces"},
}};

constexpr std::array<Entry, 27> kNakshatras{{
    {"Ashwini", "ashwini"},
    {"Bharani", "bharani"},
    {"Krittika", "krittika"},
    {"Rohini", "rohini"},
    {"Mrigasira", "mrigasira"},
    {"Ardra", "ardra"},
    {"Punarvasu", "punarvasu"},
    {"Pushya", "pushya"},
    {"Ashlesha", "ashlesha"},
    {"Magha", "magha"},
    {"Poorva Phalguni", "poorva_phalguni"},
    {"Uttara Phalguni", "uttara_phalguni"},
    {"Hasta", "hasta"},
    {"Chitra", "chitra"},
    {"Swati", "swati"},
    {"Vishakha", "vishakha"},
    {"Anuradha", "anuradha"},
    {"Jyeshtha", "jyeshtha"},
    {"Moola", "moola"},
    {"Purva Ashadha", "purva_ashadha"},
    {"Uttara Ashadha", "uttara_ashadha"},
    {"Shravana", "shravana"},
    {"Dhanistha", "dhanistha"},
    {"Shatabhisha", "shatabhisha"},
    {"Poorva Bhadrapada", "poorva_bhadrapada"},
    {"Uttara Bhadrapada", "uttara_bhadrapada"},
    {"Revati", "revati"},
}};

// Every pixmap load goes through here, so registration always precedes it.
QPixmap Load(const QString& path) {
  RegisterSignStarPictures();
  return QPixmap(path);
}

template <std::size_t N>
QPixmap Lookup(const std::array<Entry, N>& table, const QString& folder, const QString& key) {
  for (const Entry& e : table) {
    // Exact, case-sensitive comparison: "aries" or "Aries " does not match.
    if (key == QLatin1String(e.key)) {
      // For example, folder ":/signstar/rashi/" and key "Aries" give ":/signstar/rashi/aries.png".
      return Load(folder + QLatin1String(e.file) + QStringLiteral(".png"));
    }
  }
  // Unknown key: a null pixmap, which ShowSignPicture and SetPicture test with isNull.
  return QPixmap();
}

QString CalculatorName(SignStarCalculator c) {
  switch (c) {
    case SignStarCalculator::Lagna:
      return QStringLiteral("lagna");
    case SignStarCalculator::Rashi:
      return QStringLiteral("rashi");
    case SignStarCalculator::Nakshatra:
      return QStringLiteral("nakshatra");
  }
  // Reached only for a value outside the enum; the path then has no stem.
  return QString();
}

}  // namespace

QPixmap SignPicture(SignPictureSet set, const QString& englishName) {
  // Any set other than Rashi uses the Lagna folder.
  const QString folder = set == SignPictureSet::Rashi ? QStringLiteral(":/signstar/rashi/")
                                                      : QStringLiteral(":/signstar/lagna/");
  return Lookup(kSigns, folder, englishName);
}

QPixmap NakshatraPicture(const QString& name) {
  return Lookup(kNakshatras, QStringLiteral(":/signstar/nakshatra/"), name);
}

QPixmap InitialLagnaResultPicture() {
  return SignPicture(SignPictureSet::Lagna, QStringLiteral("Aquarius"));
}

QPixmap InitialNakshatraPicture() {
  // The Nakshatra input window's picture doubles as the starting picture.
  return InputWindowPicture(SignStarCalculator::Nakshatra);
}

QPixmap InputWindowPicture(SignStarCalculator c) {
  return Load(QStringLiteral(":/signstar/input/") + CalculatorName(c) + QStringLiteral(".png"));
}

QIcon CalculatorIcon(SignStarCalculator c) {
  // Registered here directly, because addFile does not pass through Load.
  RegisterSignStarPictures();
  QIcon icon;
  // Three files per calculator, e.g. ":/signstar/icons/rashi_32.png" for the 32-pixel size.
  for (int size : {16, 32, 64}) {
    icon.addFile(QStringLiteral(":/signstar/icons/") + CalculatorName(c) + QLatin1Char('_') +
                     QString::number(size) + QStringLiteral(".png"),
                 QSize(size, size));
  }
  return icon;
}

QPixmap LinkIcon() {
  return Load(QStringLiteral(":/signstar/icons/link.png"));
}

QPixmap TimeZoneHelpIcon() {
  return Load(QStringLiteral(":/signstar/icons/tzhelp.png"));
}

}  // namespace qra::signstar
