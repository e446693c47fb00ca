/*
 * Tests the Nakshatra information table and its lookup. The first tests walk every row of
 * NakshatraInformationTable field by field through the member pointers of
 * NakshatraInformationFields. They check the lengths in kFieldLengths, the form of each text,
 * sample rows, the fixed choices of the short fields, the order of the lords and that no text is
 * repeated. The NakshatraLookup tests go through FindNakshatraRow and LoadNakshatraInformation,
 * which fill the shared record CurrentNakshatraInformation. Each test sets that record itself
 * before judging it, so no test relies on what an earlier one left there.
 */
#include "signstar/NakshatraInformation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Names.h"

namespace qra::signstar {
namespace {

// Number of characters of a UTF-8 text, or -1 when it is not valid UTF-8.
long Utf8Length(std::string_view s) {
  // Counts characters, not bytes: the degree sign, two bytes C2 B0, counts as one.
  long count = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    if (c < 0x80) {
      extra = 0;
    } else if (c >= 0xC2 && c < 0xE0) {
      extra = 1;
    } else if (c >= 0xE0 && c < 0xF0) {
      extra = 2;
    } else if (c >= 0xF0 && c < 0xF5) {
      extra = 3;
    } else {
      return -1;
    }
    // The whole sequence must fit: a lone lead byte C2 at the end leaves s.size() - i == 1, not
    // more than extra == 1, so the text is invalid.
    if (s.size() - i <= extra) return -1;
    for (std::size_t k = 1; k <= extra; ++k) {
      // Each trailing byte must have the form 10xxxxxx.
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return -1;
    }
    i += extra + 1;
    ++count;
  }
  return count;
}

// Bounds in characters as counted by Utf8Length, keyed by the name that NakshatraInformationFields
// gives the field at the same index.
struct FieldLength {
  const char* name;
  long min;
  long max;
};

// Every field of the record in order, with the length its texts keep in every row.
constexpr FieldLength kFieldLengths[kNakshatraInformationFieldCount] = {
    {"Name", 5, 17},
    {"RulingDeva", 4, 14},
    {"PurposeOfTheDeva", 11, 38},
    {"RulingPlanet", 3, 7},
    {"AnimalSymbol", 3, 8},
    {"Symbol", 6, 35},
    {"AstronomicalName", 7, 21},
    {"Element", 10, 15},
    {"PartOfBody", 4, 19},
    {"Nature", 4, 16},
    {"Gender", 4, 6},
    {"PurposeInLife", 4, 6},
    {"Dosha", 4, 5},
    {"Temperaments", 12, 16},
    {"BestDirection", 4, 10},
    {"LuckyGemstone", 4, 15},
    {"GeneralAndPhysicalFeatures", 253, 753},
    {"PositiveHumanTraits", 254, 1197},
    {"NegativeHumanTraits", 290, 862},
    {"BestCareerOptions", 83, 387},
    {"DomesticLife", 37, 343},
    {"Health", 44, 291},
};

// Index of GeneralAndPhysicalFeatures; this field and every one after it is a paragraph rather
// than a short field.
constexpr int kFirstParagraphField = 16;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

TEST(NakshatraTable, EveryTextKeepsItsLengthAndForm) {
  const auto& fields = NakshatraInformationFields();
  const auto& table = NakshatraInformationTable();
  for (int f = 0; f < kNakshatraInformationFieldCount; ++f) {
    // The two lists must agree index by index, or every length below would be judged against
    // another field's bounds.
    ASSERT_EQ(fields[static_cast<std::size_t>(f)].name, kFieldLengths[f].name);
  }
  for (const NakshatraInformation& row : table) {
    for (int f = 0; f < kNakshatraInformationFieldCount; ++f) {
      const auto& field = fields[static_cast<std::size_t>(f)];
      // Each field is read through a pointer to a std::string member, so one loop covers every
      // field.
      const std::string& text = row.*field.member;
      SCOPED_TRACE(row.Name + " " + std::string(field.name));
      const long length = Utf8Length(text);
      // An ASSERT here leaves the whole test, so the lengths below are only judged on valid UTF-8.
      ASSERT_GE(length, 0) << "not valid UTF-8";
      EXPECT_GE(length, kFieldLengths[f].min);
      EXPECT_LE(length, kFieldLengths[f].max);
      // front() and back() need a character to exist.
      if (text.empty()) continue;
      EXPECT_FALSE(IsBlank(text.front()));
      EXPECT_FALSE(IsBlank(text.back()));
      EXPECT_EQ(text.find_first_of("\t\r"), std::string::npos);
      // A double blank would show as a wide gap where two pieces of text were joined.
      EXPECT_EQ(text.find("  "), std::string::npos);
      // No letter directly after a stop or comma: a blank lost where two pieces of text meet.
      for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        // Only letters count: "13.20" passes, while "Mars.He" fails at the stop. Bytes of
        // non-ASCII letters are not alphabetic to std::isalpha in the default locale, so they also
        // pass.
        if (std::string_view(".,;:!?").find(text[i]) != std::string_view::npos) {
          EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(text[i + 1]))) << "no blank after punctuation at " << i;
        }
      }
      // Line breaks: only Vishakha's positive traits, two paragraphs parted by one empty line.
      if (row.Name == "Vishakha" && field.name == "PositiveHumanTraits") {
        // The blank line must be the first line break in the text, and no break may follow it.
        const std::size_t gap = text.find("\n\n");
        ASSERT_NE(gap, std::string::npos);
        EXPECT_EQ(text.find('\n'), gap);
        EXPECT_EQ(text.find('\n', gap + 2), std::string::npos);
        EXPECT_FALSE(IsBlank(text[gap - 1]));
        EXPECT_FALSE(IsBlank(text[gap + 2]));
      } else {
        EXPECT_EQ(text.find('\n'), std::string::npos);
      }
    }
  }
}

// Six sample rows are spelled out in full, so a row moved or shifted in the table shows up here.
TEST(NakshatraTable, ShortFieldsOfSampleRows) {
  struct Expected {
    int row;
    std::vector<std::string> fields;  // fields 1 to 16
  } rows[] = {
      {0, {"Ashwini", "Ashwina Kumara", "Physician of the Demi Gods", "Ketu", "Horse", "Head of a Horse",
           "Beta Arietis", "Prithvi (Earth)", "Upper Part of Feet", "Light / Swift", "Male", "Dharma", "Vata",
           "Deva (Godly)", "North-East", "Cat's Eye"}},
      {1, {"Bharani", "Yamaraja", "Punisher of Death", "Venus", "Elephant", "Yoni ( Female Sexual Organ)",
           "35 Arietis", "Prithvi (Earth)", "Soles", "Ferocious", "Male", "Artha", "Pitta", "Manushya (Human)",
           "North-East", "Diamond"}},
      {7, {"Pushya", "Brihaspati", "Jupiter, Teacher of the Demigods", "Saturn", "Sheep",
           "A Circle / A Flower/ An Arrow", "Delta Cancri", "Jala (Water)", "Face", "Light / Swift", "Male",
           "Dharma", "Pitta", "Deva (Godly)", "East", "Blue Sapphire"}},
      {13, {"Chitra", "Thvasta", "Vishwakarma, Architect of the Demigods", "Mars", "Tiger", "A Pearl",
            "Spica Virginis -Vegus", "Tejo (Fire)", "Neck", "Soft", "Female", "Kama", "Pitta", "Rakshasa (Demon)",
            "South", "Coral"}},
      {21, {"Shravana", "Govinda", "Lord Vishnu", "Moon", "Monkey", "An Ear /An Arrow / Three Footprints",
            "Alpha Aquiloe", "Vayu (Air)", "Sex Organs", "Mutable", "Female", "Artha", "Kapha", "Manushya (Human)",
            "North-West", "White Pearl"}},
      {26, {"Revati", "Pushan", "Demi God for Agriculture", "Mercury", "Elephant", "A Fish", "Zeta Piscum",
            "Akasha (Space)", "Ankles", "Soft", "Female", "Moksha", "Kapha", "Deva (Godly)", "North-East",
            "Emerald"}},
  };
  const auto& fields = NakshatraInformationFields();
  for (const auto& e : rows) {
    const NakshatraInformation& row = NakshatraInformationTable()[static_cast<std::size_t>(e.row)];
    // Guards the loop below, which compares exactly the sixteen short fields, indices 0 to 15.
    ASSERT_EQ(e.fields.size(), 16u);
    for (std::size_t f = 0; f < e.fields.size(); ++f) {
      EXPECT_EQ(row.*fields[f].member, e.fields[f]) << e.row << " " << fields[f].name;
    }
  }
}

TEST(NakshatraTable, ShortFieldsComeFromTheirFixedChoices) {
  const std::map<std::string, std::set<std::string>> choices = {
      {"Element", {"Prithvi (Earth)", "Jala (Water)", "Tejo (Fire)", "Vayu (Air)", "Akasha (Space)"}},
      {"Gender", {"Male", "Female"}},
      {"PurposeInLife", {"Dharma", "Artha", "Kama", "Moksha"}},
      {"Dosha", {"Vata", "Pitta", "Kapha"}},
      {"Temperaments", {"Deva (Godly)", "Manushya (Human)", "Rakshasa (Demon)"}},
      {"BestDirection",
       {"North", "North-East", "East", "South-East", "South", "South-West", "West", "North-West", "Central"}},
  };
  const auto& table = NakshatraInformationTable();
  for (const auto& field : NakshatraInformationFields()) {
    // Fields with no list of choices, such as Name or the paragraphs, are not judged here.
    const auto choice = choices.find(std::string(field.name));
    if (choice == choices.end()) continue;
    for (const NakshatraInformation& row : table) {
      EXPECT_TRUE(choice->second.count(row.*field.member)) << row.Name << " " << field.name;
    }
  }
  // The lords run Ketu, Venus, Sun, Moon, Mars, Rahu, Jupiter, Saturn, Mercury three times over.
  for (int i = 0; i < kNakshatraTableRowCount; ++i) {
    EXPECT_EQ(table[static_cast<std::size_t>(i)].RulingPlanet, engine::NakshatraLord(i)) << i;
  }
}

// The paragraphs belong to their row: each names the nakshatra, its deity and
// its lord, and the general paragraph gives its span in degrees.
TEST(NakshatraTable, ParagraphsSpeakOfTheirOwnNakshatra) {
  for (const NakshatraInformation& row : NakshatraInformationTable()) {
    SCOPED_TRACE(row.Name);
    // The deity and lord may be named in any paragraph, so all six are joined with blanks before
    // searching.
    const std::string all = row.GeneralAndPhysicalFeatures + " " + row.PositiveHumanTraits + " " +
                            row.NegativeHumanTraits + " " + row.BestCareerOptions + " " + row.DomesticLife + " " +
                            row.Health;
    // The nakshatra's own name must appear in the general paragraph itself, not just somewhere in
    // the row.
    EXPECT_NE(row.GeneralAndPhysicalFeatures.find(row.Name), std::string::npos);
    EXPECT_NE(all.find(row.RulingDeva), std::string::npos);
    EXPECT_NE(all.find(row.RulingPlanet), std::string::npos);
    // U+00B0 is the degree sign, standing for the span in degrees.
    EXPECT_NE(row.GeneralAndPhysicalFeatures.find("\u00B0"), std::string::npos);
  }
}

// No paragraph, and no sentence of any length, is shared by two rows.
TEST(NakshatraTable, NoTextRepeatedBetweenRows) {
  const auto& fields = NakshatraInformationFields();
  // Maps each paragraph, and each sentence, to the first row that used it, so a failure can name
  // both rows.
  std::map<std::string, std::string> paragraphOwner;
  std::map<std::string, std::string> sentenceOwner;
  for (const NakshatraInformation& row : NakshatraInformationTable()) {
    for (int f = kFirstParagraphField; f < kNakshatraInformationFieldCount; ++f) {
      const std::string& text = row.*fields[static_cast<std::size_t>(f)].member;
      // emplace fails on a text already present, so two identical paragraphs within one row also
      // fail.
      const auto [p, newParagraph] = paragraphOwner.emplace(text, row.Name);
      EXPECT_TRUE(newParagraph) << row.Name << " repeats a paragraph of " << p->second;
      std::size_t start = 0;
      while (start < text.size()) {
        // A sentence runs up to and including its stop. A tail without one runs to the end of the
        // text.
        std::size_t end = text.find_first_of(".!?", start);
        end = end == std::string::npos ? text.size() : end + 1;
        std::string sentence = text.substr(start, end - start);
        while (!sentence.empty() && IsBlank(sentence.front())) sentence.erase(0, 1);
        start = end;
        // The length is measured in bytes, after stripping.
        if (sentence.size() < 40) continue;  // short phrases may recur
        const auto [s, inserted] = sentenceOwner.emplace(sentence, row.Name);
        // A long sentence may recur within its own row, but not across rows.
        EXPECT_TRUE(inserted || s->second == row.Name)
            << row.Name << " repeats a sentence of " << s->second << ": " << sentence;
      }
    }
  }
}

class NakshatraLookup : public ::testing::Test {
 protected:
  // The calculator's way of looking up: store the name, then load with it.
  static void Calculate(const std::string& name) {
    // CurrentNakshatraInformation is one record shared by every caller, so each test here sets it
    // up before judging it.
    CurrentNakshatraInformation().Name = name;
    LoadNakshatraInformation(CurrentNakshatraInformation().Name);
  }
  // The record expected after an unmatched key: default fields with only the name filled in.
  static NakshatraInformation OnlyName(const std::string& name) {
    NakshatraInformation r;
    r.Name = name;
    return r;
  }
};

TEST_F(NakshatraLookup, EveryNameOfTheNakshatraEngineFindsItsRow) {
  // The engine's own names are the keys the calculator uses. Each must give its own index, and
  // loading it must fill in the full table row, name included.
  const auto& names = engine::NakshatraNames(engine::EngineKind::Nakshatra);
  const auto& table = NakshatraInformationTable();
  for (int i = 0; i < engine::kNakshatraCount; ++i) {
    const std::string name(names[static_cast<std::size_t>(i)]);
    EXPECT_EQ(FindNakshatraRow(name), i) << name;
    Calculate(name);
    EXPECT_EQ(CurrentNakshatraInformation(), table[static_cast<std::size_t>(i)]) << name;
  }
}

TEST_F(NakshatraLookup, KeysMatchExactlyOnly) {
  // Matching is exact: case, surrounding blanks and other spellings of a name all miss.
  for (const char* key : {"", "ashwini", "ASHWINI", " Ashwini", "Ashwini ", "Purva Phalguni", "Poorva Ashadha",
                          "Aswini", "Mula", "Dhanishtha", "PoorvaPhalguni"}) {
    EXPECT_EQ(FindNakshatraRow(key), -1) << '"' << key << '"';
  }
  // The table spells row 10 "Poorva" and row 19 "Purva", so neither spelling works for the other
  // row.
  EXPECT_EQ(FindNakshatraRow("Poorva Phalguni"), 10);
  EXPECT_EQ(FindNakshatraRow("Purva Ashadha"), 19);
}

TEST_F(NakshatraLookup, LoadLeavesTheNameAsTheCallerStoredIt) {
  CurrentNakshatraInformation().Name = "My star";
  // Row 9 is Magha; every field but the name should come from it.
  LoadNakshatraInformation("Magha");
  NakshatraInformation expected = NakshatraInformationTable()[9];
  expected.Name = "My star";
  EXPECT_EQ(CurrentNakshatraInformation(), expected);
}

// A key without a row must not leave the previous nakshatra's texts under the new name.
TEST_F(NakshatraLookup, KeyWithoutRowEmptiesTheOtherFields) {
  // Starts from a full row, so that stale texts would be visible if an unmatched key left them.
  Calculate("Ashwini");
  ASSERT_EQ(CurrentNakshatraInformation(), NakshatraInformationTable()[0]);
  for (const char* key : {"ashwini", "", "Aswini"}) {
    Calculate(key);
    EXPECT_EQ(CurrentNakshatraInformation(), OnlyName(key)) << '"' << key << '"';
  }
  // A matching key after the misses fills in the full row again.
  Calculate("Revati");
  EXPECT_EQ(CurrentNakshatraInformation(), NakshatraInformationTable()[26]);
}

}  // namespace
}  // namespace qra::signstar
