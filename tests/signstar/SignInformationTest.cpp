#include "signstar/SignInformation.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Names.h"
#include "engine/PositionText.h"

namespace qra::signstar {

// Failure messages name the sign instead of dumping the record's bytes.
void PrintTo(const SignInformation& row, std::ostream* os) {
  if (row == SignInformation{}) {
    *os << "(empty record)";
  } else {
    *os << row.EnglishName << " (" << row.RevozName << ")";
  }
}

namespace {

// Checked in a freshly started copy of this program, before any lookup, so
// the order in which the tests run does not matter.
TEST(SignInformation, CurrentRecordStartsEmpty) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(CurrentSignInformation() == SignInformation{} ? 0 : 1), testing::ExitedWithCode(0), "");
}

struct ParagraphField {
  const char* name;
  std::string SignInformation::*field;
  std::size_t minLength;
  std::size_t maxLength;
};

const ParagraphField kParagraphFields[] = {
    {"Looks", &SignInformation::Looks, 103, 221},
    {"Nature", &SignInformation::Nature, 515, 883},
    {"CareerAndFinance", &SignInformation::CareerAndFinance, 126, 282},
    {"LoveAndDomesticLife", &SignInformation::LoveAndDomesticLife, 140, 324},
    {"Health", &SignInformation::Health, 81, 166},
};

std::vector<std::string> Sentences(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(". ", start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

TEST(SignInformation, ParagraphsHaveTheirLengthAndManner) {
  const auto& table = SignInformationTable();
  for (std::size_t row = 0; row < table.size(); ++row) {
    for (const auto& f : kParagraphFields) {
      const std::string& text = table[row].*f.field;
      SCOPED_TRACE(table[row].EnglishName + " " + f.name);
      // Every text is plain ASCII here, so bytes and characters agree.
      EXPECT_GE(text.size(), f.minLength);
      EXPECT_LE(text.size(), f.maxLength);
      for (char c : text) {
        ASSERT_TRUE(c >= 0x20 && c < 0x7F) << "control or non-ASCII byte " << static_cast<int>(c);
      }
      EXPECT_EQ(text.back(), '.');
      EXPECT_NE(text.front(), ' ');
      // Addressed to the reader: at least half the sentences begin with "You".
      const auto sentences = Sentences(text);
      std::size_t addressed = 0;
      for (const auto& s : sentences) addressed += s.starts_with("You") ? 1 : 0;
      EXPECT_GE(sentences.size(), 2u);
      EXPECT_GE(addressed * 2, sentences.size());
    }
  }
}

TEST(SignInformation, NoParagraphOrSentenceRepeatsAcrossRows) {
  const auto& table = SignInformationTable();
  std::map<std::string, std::string> seen;  // sentence -> where it first appeared
  for (const auto& row : table) {
    for (const auto& f : kParagraphFields) {
      for (const auto& sentence : Sentences(row.*f.field)) {
        const std::string where = row.EnglishName + " " + f.name;
        auto [it, inserted] = seen.emplace(sentence, where);
        EXPECT_TRUE(inserted) << '"' << sentence << "\" in " << where << " and " << it->second;
      }
    }
  }
}

TEST(SignInformation, ShortFieldsOfSelectedRows) {
  const auto& table = SignInformationTable();
  const SignInformation& aries = table[0];
  EXPECT_EQ(aries.RevozName, "Mesha");
  EXPECT_EQ(aries.EnglishName, "Aries");
  EXPECT_EQ(aries.RulingPlanet, "Mars");
  EXPECT_EQ(aries.Symbol, "The Ram");
  EXPECT_EQ(aries.InbornNature, "Fire");
  EXPECT_EQ(aries.SignColor, "Red, Brown, Copper");
  EXPECT_EQ(aries.TypeOfSign, "Movable");
  EXPECT_EQ(aries.Gender, "Male");
  EXPECT_EQ(aries.BestPeriodOfActivity, "Night");
  EXPECT_EQ(aries.Barren, "Barren");
  EXPECT_EQ(aries.SignCaste, "Kshatriya");
  EXPECT_EQ(aries.SignPosition, "Dwara");
  EXPECT_EQ(aries.ConstituentCharacter, "Mineral (Dhatu)");
  EXPECT_EQ(aries.LuckyDays, "Monday, Tuesday");
  EXPECT_EQ(aries.LuckyNumbers, "9, 1");
  EXPECT_EQ(aries.BestDirection, "East");
  EXPECT_EQ(aries.LuckyColors, "Red, Brown, Copper");
  EXPECT_EQ(aries.LuckyGemstone, "Coral");
  EXPECT_EQ(aries.PartOfTheBody, "Head");
  EXPECT_EQ(aries.Physique, "Short");
  EXPECT_EQ(aries.CompatibleWith, "Leo, Sagittarius, Gemini, Aquarius, Libra");
  EXPECT_EQ(aries.NotCompatibleWith, "Scorpio, Pisces, Cancer");

  const SignInformation& libra = table[6];
  EXPECT_EQ(libra.RevozName, "Thula");
  EXPECT_EQ(libra.SignColor, "Black");
  EXPECT_EQ(libra.Barren, "Semi-Fruitful");
  EXPECT_EQ(libra.LuckyDays, "Friday, Wednesday, Thursday");
  EXPECT_EQ(libra.PartOfTheBody, "Lower Abdomen & Groin");
  EXPECT_EQ(libra.CompatibleWith, "Sagittarius, Aquarius, Aries, Gemini, Leo");

  const SignInformation& sagittarius = table[8];
  EXPECT_EQ(sagittarius.RevozName, "Dhanus");
  EXPECT_EQ(sagittarius.SignColor, "Yellowish brown");
  EXPECT_EQ(sagittarius.LuckyColors, "Yellow, Gray, Brown");
  EXPECT_EQ(sagittarius.LuckyGemstone, "Yellow Sapphire");
  EXPECT_EQ(sagittarius.ConstituentCharacter, "Animal (Jeeva)");

  const SignInformation& aquarius = table[10];
  EXPECT_EQ(aquarius.Symbol, "The Water Carrier");
  EXPECT_EQ(aquarius.SignColor, "Deep Brown");
  EXPECT_EQ(aquarius.LuckyNumbers, "2, 3, 7, 9");
  EXPECT_EQ(aquarius.CompatibleWith, "Aquarius, Libra, Gemini");
  EXPECT_EQ(aquarius.NotCompatibleWith, "Taurus, Virgo, Capricorn");

  const SignInformation& pisces = table[11];
  EXPECT_EQ(pisces.RevozName, "Meena");
  EXPECT_EQ(pisces.Symbol, "The Double Fish");
  EXPECT_EQ(pisces.LuckyColors, "Pink, Cream");
  EXPECT_EQ(pisces.BestPeriodOfActivity, "Day");
}

TEST(SignInformation, EveryRowIsComplete) {
  for (const auto& row : SignInformationTable()) {
    const std::string* fields[] = {
        &row.RevozName,     &row.EnglishName,          &row.RulingPlanet,   &row.Symbol,
        &row.InbornNature,  &row.SignColor,            &row.TypeOfSign,     &row.Gender,
        &row.BestPeriodOfActivity, &row.Barren,        &row.SignCaste,      &row.SignPosition,
        &row.ConstituentCharacter, &row.LuckyDays,     &row.LuckyNumbers,   &row.BestDirection,
        &row.LuckyColors,   &row.LuckyGemstone,        &row.PartOfTheBody,  &row.Physique,
        &row.Looks,         &row.Nature,               &row.CareerAndFinance, &row.LoveAndDomesticLife,
        &row.Health,        &row.CompatibleWith,       &row.NotCompatibleWith};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
      EXPECT_FALSE(fields[i]->empty()) << row.EnglishName << " field " << i + 1;
    }
  }
}

// The Lagna window's key is the last three characters of the ascendant's
// position text; every sign the engine can write must find its own row.
TEST(SignInformation, LagnaLookupFindsEveryEngineAbbreviation) {
  const auto& table = SignInformationTable();
  for (int sign = 0; sign < engine::kSignCount; ++sign) {
    const std::string position = engine::FormatSignPosition(sign * 30.0 + 17.25);
    const std::string key(engine::LastChars(position, 3));
    EXPECT_EQ(key, engine::SignAbbreviation(sign));
    LoadLagnaInformation(key);
    EXPECT_EQ(CurrentSignInformation(), table[static_cast<std::size_t>(sign)]) << key;
  }
  LoadLagnaInformation("Cap");
  EXPECT_EQ(CurrentSignInformation().RevozName, "Makara");
  LoadLagnaInformation("Sag");
  EXPECT_EQ(CurrentSignInformation().RevozName, "Dhanus");
}

TEST(SignInformation, RashiLookupFindsEveryEngineSpelling) {
  const auto& table = SignInformationTable();
  const auto& names = engine::MoonSignNames(engine::EngineKind::Rashi);
  for (std::size_t sign = 0; sign < names.size(); ++sign) {
    LoadRashiInformation(names[sign]);
    EXPECT_EQ(CurrentSignInformation(), table[sign]) << names[sign];
  }
  LoadRashiInformation("Vrischika");
  EXPECT_EQ(CurrentSignInformation().EnglishName, "Scorpio");
}

TEST(SignInformation, KeyWithoutMatchEmptiesTheRecord) {
  struct Case {
    bool lagna;
    const char* key;
  } cases[] = {
      {true, "cap"},  {true, "Ca"},         {true, "Capricorn"}, {true, ""},      {true, " Cap"},
      {true, "Mesha"}, {false, "Vrishcika"}, {false, "Dhanush"}, {false, "mesha"}, {false, "Mesha "},
      {false, ""},    {false, "Ari"},
  };
  for (const auto& c : cases) {
    LoadRashiInformation("Simha");
    ASSERT_EQ(CurrentSignInformation().EnglishName, "Leo");
    if (c.lagna) {
      LoadLagnaInformation(c.key);
    } else {
      LoadRashiInformation(c.key);
    }
    EXPECT_EQ(CurrentSignInformation(), SignInformation{}) << (c.lagna ? "Lagna " : "Rashi ") << '"' << c.key << '"';
  }
}

TEST(SignInformation, BothCalculatorsShareTheCurrentRecord) {
  LoadRashiInformation("Mesha");
  EXPECT_EQ(CurrentSignInformation().EnglishName, "Aries");
  LoadLagnaInformation("Tau");
  EXPECT_EQ(CurrentSignInformation(), SignInformationTable()[1]);
}

}  // namespace
}  // namespace qra::signstar
