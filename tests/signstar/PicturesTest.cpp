#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <iterator>
#include <set>
#include <string>

#include "nakshatra_pictures.h"
#include "signstar/NakshatraInformation.h"
#include "signstar/ui/Pictures.h"

namespace qra::signstar {
namespace {

const QStringList kSignKeys = {"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                               "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

const QStringList kNakshatraKeys = {"Ashwini",
                                    "Bharani",
                                    "Krittika",
                                    "Rohini",
                                    "Mrigasira",
                                    "Ardra",
                                    "Punarvasu",
                                    "Pushya",
                                    "Ashlesha",
                                    "Magha",
                                    "Poorva Phalguni",
                                    "Uttara Phalguni",
                                    "Hasta",
                                    "Chitra",
                                    "Swati",
                                    "Vishakha",
                                    "Anuradha",
                                    "Jyeshtha",
                                    "Moola",
                                    "Purva Ashadha",
                                    "Uttara Ashadha",
                                    "Shravana",
                                    "Dhanistha",
                                    "Shatabhisha",
                                    "Poorva Bhadrapada",
                                    "Uttara Bhadrapada",
                                    "Revati"};

bool SameImage(const QPixmap& a, const QPixmap& b) {
  return a.toImage().convertToFormat(QImage::Format_ARGB32) ==
         b.toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(SignStarPictures, EverySignKeyLoadsASquarePictureInBothSets) {
  for (SignPictureSet set : {SignPictureSet::Rashi, SignPictureSet::Lagna}) {
    for (const QString& key : kSignKeys) {
      const QPixmap pic = SignPicture(set, key);
      ASSERT_FALSE(pic.isNull()) << key.toStdString();
      EXPECT_EQ(pic.width(), pic.height()) << key.toStdString();
      EXPECT_GE(pic.width(), 100) << key.toStdString();
    }
  }
}

TEST(SignStarPictures, EveryNakshatraKeyLoadsATallPicture) {
  for (const QString& key : kNakshatraKeys) {
    const QPixmap pic = NakshatraPicture(key);
    ASSERT_FALSE(pic.isNull()) << key.toStdString();
    EXPECT_GT(pic.height(), pic.width()) << key.toStdString();
  }
}

TEST(SignStarPictures, NearMissKeysGiveNull) {
  const QStringList signMisses = {"", "aries", "ARIES", "Aries ", " Aries", "Ari", "Mesha"};
  for (SignPictureSet set : {SignPictureSet::Rashi, SignPictureSet::Lagna}) {
    for (const QString& key : signMisses) {
      EXPECT_TRUE(SignPicture(set, key).isNull()) << "'" << key.toStdString() << "'";
    }
  }
  const QStringList starMisses = {"",
                                  "ashwini",
                                  "Revati ",
                                  " Revati",
                                  "PoorvaPhalguni",
                                  "Poorva  Phalguni",
                                  "Poorva phalguni",
                                  "Purva Phalguni",
                                  "Aries"};
  for (const QString& key : starMisses) {
    EXPECT_TRUE(NakshatraPicture(key).isNull()) << "'" << key.toStdString() << "'";
  }
}

TEST(SignStarPictures, TheTwoSignSetsAndTheirPicturesDiffer) {
  for (const QString& key : kSignKeys) {
    EXPECT_FALSE(SameImage(SignPicture(SignPictureSet::Rashi, key), SignPicture(SignPictureSet::Lagna, key)))
        << key.toStdString();
  }
  // Within a set, no two signs share a picture; likewise the nakshatras.
  for (SignPictureSet set : {SignPictureSet::Rashi, SignPictureSet::Lagna}) {
    for (int i = 1; i < kSignKeys.size(); ++i) {
      EXPECT_FALSE(SameImage(SignPicture(set, kSignKeys[i - 1]), SignPicture(set, kSignKeys[i])));
    }
  }
  for (int i = 1; i < kNakshatraKeys.size(); ++i) {
    EXPECT_FALSE(SameImage(NakshatraPicture(kNakshatraKeys[i - 1]), NakshatraPicture(kNakshatraKeys[i])));
  }
}

// The generator's list of nakshatra pictures (tools/nakshatra_pictures.h).
struct DrawnNakshatra {
  const char* name;
  const char* file;
  int planet;
  const char* symbol;
  const char* figure;
};
#define QRA_DRAWN_NAKSHATRA(name, file, planet, symbol, figure) \
  DrawnNakshatra{name, file, planet, symbol, #figure},
const DrawnNakshatra kDrawnNakshatras[] = {QRA_NAKSHATRA_PICTURES(QRA_DRAWN_NAKSHATRA)};
#undef QRA_DRAWN_NAKSHATRA

// Each picture shows its row's symbol on its ruling planet's colours, is drawn
// by a figure of its own, and is the file the program shows under its name.
TEST(SignStarPictures, EachNakshatraPictureDrawsTheSymbolOfItsRow) {
  const auto& table = NakshatraInformationTable();
  ASSERT_EQ(std::size(kDrawnNakshatras), table.size());
  const char* planets[] = {"Ketu", "Venus", "Sun", "Moon", "Mars", "Rahu", "Jupiter", "Saturn", "Mercury"};
  std::set<std::string> figures;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const DrawnNakshatra& drawn = kDrawnNakshatras[i];
    const NakshatraInformation& row = table[i];
    EXPECT_EQ(drawn.name, row.Name) << "row " << i;
    EXPECT_EQ(drawn.symbol, row.Symbol) << drawn.name << " is drawn as another symbol";
    ASSERT_GE(drawn.planet, 0);
    ASSERT_LT(drawn.planet, 9);
    EXPECT_EQ(planets[drawn.planet], row.RulingPlanet) << drawn.name;
    EXPECT_TRUE(figures.insert(drawn.figure).second) << drawn.figure << " draws two nakshatras";
    const QPixmap shown = NakshatraPicture(QString::fromUtf8(drawn.name));
    const QPixmap file(QStringLiteral(":/signstar/nakshatra/%1.png").arg(QLatin1String(drawn.file)));
    ASSERT_FALSE(file.isNull()) << drawn.file;
    EXPECT_TRUE(SameImage(shown, file)) << drawn.name << " shows another file than " << drawn.file;
  }
}

TEST(SignStarPictures, InitialPictures) {
  EXPECT_TRUE(SameImage(InitialLagnaResultPicture(), SignPicture(SignPictureSet::Lagna, "Aquarius")));
  const QPixmap star = InitialNakshatraPicture();
  ASSERT_FALSE(star.isNull());
  EXPECT_TRUE(SameImage(star, InputWindowPicture(SignStarCalculator::Nakshatra)));
  EXPECT_EQ(star.size(), NakshatraPicture("Ashwini").size());
}

TEST(SignStarPictures, InputPicturesIconsAndSmallIcons) {
  const SignStarCalculator all[] = {SignStarCalculator::Lagna, SignStarCalculator::Rashi,
                                    SignStarCalculator::Nakshatra};
  for (SignStarCalculator c : all) {
    EXPECT_FALSE(InputWindowPicture(c).isNull());
    const QIcon icon = CalculatorIcon(c);
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 64}) EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size));
  }
  EXPECT_FALSE(SameImage(InputWindowPicture(SignStarCalculator::Lagna),
                         InputWindowPicture(SignStarCalculator::Rashi)));
  EXPECT_FALSE(SameImage(CalculatorIcon(SignStarCalculator::Lagna).pixmap(32, 32),
                         CalculatorIcon(SignStarCalculator::Nakshatra).pixmap(32, 32)));
  EXPECT_EQ(LinkIcon().size(), QSize(16, 16));
  EXPECT_EQ(TimeZoneHelpIcon().size(), QSize(16, 16));
}

}  // namespace
}  // namespace qra::signstar
