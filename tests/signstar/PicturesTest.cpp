#include "signstar/ui/Pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>

namespace qra::signstar {
namespace {

const QStringList kSignKeys = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                               "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

const QStringList kNakshatraKeys = {
    "Ashwini",  "Bharani",         "Krittika",          "Rohini",          "Mrigasira", "Ardra",
    "Punarvasu", "Pushya",         "Ashlesha",          "Magha",           "Poorva Phalguni",
    "Uttara Phalguni", "Hasta",    "Chitra",            "Swati",           "Vishakha",  "Anuradha",
    "Jyeshtha", "Moola",           "Purva Ashadha",     "Uttara Ashadha",  "Shravana",  "Dhanistha",
    "Shatabhisha", "Poorva Bhadrapada", "Uttara Bhadrapada", "Revati"};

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
  const QStringList starMisses = {"",           "ashwini",          "Revati ",         " Revati",
                                  "PoorvaPhalguni", "Poorva  Phalguni", "Poorva phalguni", "Purva Phalguni",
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
  EXPECT_FALSE(SameImage(InputWindowPicture(SignStarCalculator::Lagna), InputWindowPicture(SignStarCalculator::Rashi)));
  EXPECT_FALSE(SameImage(CalculatorIcon(SignStarCalculator::Lagna).pixmap(32, 32),
                         CalculatorIcon(SignStarCalculator::Nakshatra).pixmap(32, 32)));
  EXPECT_EQ(LinkIcon().size(), QSize(16, 16));
  EXPECT_EQ(TimeZoneHelpIcon().size(), QSize(16, 16));
}

}  // namespace
}  // namespace qra::signstar
