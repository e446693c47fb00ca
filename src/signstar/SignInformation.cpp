/*
 * Builds a fixed table of zodiac sign records by pairing the short fields listed here with the
 * paragraphs from SignParagraphTable, and keeps one shared current record that lookups overwrite.
 * SignInformationTable builds the table once, on its first call, through BuildTable and MakeRow.
 * LoadLagnaInformation and LoadRashiInformation each scan that table through LoadFirstMatch and
 * copy the first matching row into CurrentSignInformation, or reset it to a default record when no
 * row matches. Row i of the short fields is joined with row i of the paragraph table, so both must
 * list the signs in the same order. Callers read the current record after a load, and each load
 * replaces what the previous one wrote.
 */
#include "signstar/SignInformation.h"

#include "signstar/SignTexts.h"

namespace qra::signstar {
namespace {

// The short fields of one row, in record order without the five paragraphs.
struct ShortFields {
  // Every field views a string literal, so the text has static storage and the views stay valid
  // for the whole run. RevozName is the Rashi lookup key, and the first three characters of
  // EnglishName are the Lagna lookup key.
  std::string_view RevozName, EnglishName, RulingPlanet, Symbol;
  std::string_view InbornNature, SignColor, TypeOfSign, Gender;
  std::string_view BestPeriodOfActivity, Barren, SignCaste, SignPosition;
  std::string_view ConstituentCharacter, LuckyDays;
  std::string_view LuckyNumbers, BestDirection, LuckyColors;
  std::string_view LuckyGemstone, PartOfTheBody, Physique;
  // Both compatibility fields hold a comma-separated list of sign names as one string, and nothing
  // in this code splits them into separate names.
  std::string_view CompatibleWith;
  std::string_view NotCompatibleWith;
};

// clang-format off
constexpr std::array<ShortFields, kSignRowCount> kShortFields = {{
    {  // 0 Aries
        .RevozName = "Mesha", .EnglishName = "Aries", .RulingPlanet = "Mars", .Symbol = "The Ram",
        .InbornNature = "Fire", .SignColor = "Red, Brown, Copper", .TypeOfSign = "Movable", .Gender = "Male",
        .BestPeriodOfActivity = "Night", .Barren = "Barren", .SignCaste = "Kshatriya", .SignPosition = "Dwara",
        .ConstituentCharacter = "Mineral (Dhatu)", .LuckyDays = "Monday, Tuesday",
        .LuckyNumbers = "9, 1", .BestDirection = "East", .LuckyColors = "Red, Brown, Copper",
        .LuckyGemstone = "Coral", .PartOfTheBody = "Head", .Physique = "Short",
        .CompatibleWith = "Leo, Sagittarius, Gemini, Aquarius, Libra",
        .NotCompatibleWith = "Scorpio, Pisces, Cancer",
    },
    {  // 1 Taurus
        .RevozName = "Vrishabha", .EnglishName = "Taurus", .RulingPlanet = "Venus", .Symbol = "The Bull",
        .InbornNature = "Earth", .SignColor = "White", .TypeOfSign = "Fixed", .Gender = "Female",
        .BestPeriodOfActivity = "Night", .Barren = "Semi-Fruitful", .SignCaste = "Vaisya", .SignPosition = "Bahya",
        .ConstituentCharacter = "Vegetable (Moola)", .LuckyDays = "Thursday, Friday",
        .LuckyNumbers = "2, 8", .BestDirection = "South", .LuckyColors = "Pink, Green",
        .LuckyGemstone = "Diamond", .PartOfTheBody = "Face", .Physique = "Short",
        .CompatibleWith = "Cancer, Virgo, Scorpio, Capricorn, Pisces",
        .NotCompatibleWith = "Gemini, Aquarius, Libra",
    },
    {  // 2 Gemini
        .RevozName = "Mithuna", .EnglishName = "Gemini", .RulingPlanet = "Mercury", .Symbol = "The Twins",
        .InbornNature = "Air", .SignColor = "Green", .TypeOfSign = "Mixed", .Gender = "Female",
        .BestPeriodOfActivity = "Night", .Barren = "Barren", .SignCaste = "Sudra", .SignPosition = "Garbha",
        .ConstituentCharacter = "Animal (Jeeva)", .LuckyDays = "Monday, Wednesday",
        .LuckyNumbers = "3, 7", .BestDirection = "West", .LuckyColors = "Yellow, Purple, Blue",
        .LuckyGemstone = "Emerald", .PartOfTheBody = "Shoulders", .Physique = "Even",
        .CompatibleWith = "Aries, Leo, Libra, Sagittarius, Aquarius",
        .NotCompatibleWith = "Taurus, Virgo, Capricorn",
    },
    {  // 3 Cancer
        .RevozName = "Kataka", .EnglishName = "Cancer", .RulingPlanet = "Moon", .Symbol = "The Crab",
        .InbornNature = "Water", .SignColor = "Pink", .TypeOfSign = "Movable", .Gender = "Female",
        .BestPeriodOfActivity = "Night", .Barren = "Fruitful", .SignCaste = "Brahmana", .SignPosition = "Dwara",
        .ConstituentCharacter = "Mineral (Dhatu)", .LuckyDays = "Monday, Thursday",
        .LuckyNumbers = "2, 7, 9", .BestDirection = "North", .LuckyColors = "White, Red, Yellow",
        .LuckyGemstone = "Pearl", .PartOfTheBody = "Chest", .Physique = "Even",
        .CompatibleWith = "Virgo, Scorpio, Capricorn, Pisces, Taurus",
        .NotCompatibleWith = "Aries, Leo, Sagittarius",
    },
    {  // 4 Leo
        .RevozName = "Simha", .EnglishName = "Leo", .RulingPlanet = "Sun", .Symbol = "The Lion",
        .InbornNature = "Fire", .SignColor = "White", .TypeOfSign = "Fixed", .Gender = "Male",
        .BestPeriodOfActivity = "Day", .Barren = "Barren", .SignCaste = "Kshatriya", .SignPosition = "Bahya",
        .ConstituentCharacter = "Vegetable (Moola)", .LuckyDays = "Sunday, Monday",
        .LuckyNumbers = "1, 4, 5, 9", .BestDirection = "East", .LuckyColors = "Orange, Red, Green",
        .LuckyGemstone = "Ruby", .PartOfTheBody = "Heart & Stomach", .Physique = "Tall",
        .CompatibleWith = "Libra, Sagittarius, Aquarius, Aries, Gemini",
        .NotCompatibleWith = "Scorpio, Pisces, Cancer",
    },
    {  // 5 Virgo
        .RevozName = "Kanya", .EnglishName = "Virgo", .RulingPlanet = "Mercury", .Symbol = "The Virgin",
        .InbornNature = "Earth", .SignColor = "Multicolored", .TypeOfSign = "Mixed", .Gender = "Female",
        .BestPeriodOfActivity = "Day", .Barren = "Barren", .SignCaste = "Vaisya", .SignPosition = "Garbha",
        .ConstituentCharacter = "Animal (Jeeva)", .LuckyDays = "Wednesday, Friday",
        .LuckyNumbers = "2, 3, 5, 6", .BestDirection = "South", .LuckyColors = "Green",
        .LuckyGemstone = "Emerald", .PartOfTheBody = "Abdomen", .Physique = "Tall",
        .CompatibleWith = "Scorpio, Capricorn, Pisces, Cancer",
        .NotCompatibleWith = "Gemini, Aquarius, Libra",
    },
    {  // 6 Libra
        .RevozName = "Thula", .EnglishName = "Libra", .RulingPlanet = "Venus", .Symbol = "The Balance",
        .InbornNature = "Air", .SignColor = "Black", .TypeOfSign = "Movable", .Gender = "Male",
        .BestPeriodOfActivity = "Day", .Barren = "Semi-Fruitful", .SignCaste = "Sudra", .SignPosition = "Dwara",
        .ConstituentCharacter = "Mineral (Dhatu)", .LuckyDays = "Friday, Wednesday, Thursday",
        .LuckyNumbers = "1, 2, 4", .BestDirection = "West", .LuckyColors = "White, Green, Yellow",
        .LuckyGemstone = "Diamond", .PartOfTheBody = "Lower Abdomen & Groin", .Physique = "Tall",
        .CompatibleWith = "Sagittarius, Aquarius, Aries, Gemini, Leo",
        .NotCompatibleWith = "Taurus, Virgo, Capricorn",
    },
    {  // 7 Scorpio
        .RevozName = "Vrischika", .EnglishName = "Scorpio", .RulingPlanet = "Mars", .Symbol = "The Scorpion",
        .InbornNature = "Water", .SignColor = "Reddish Brown", .TypeOfSign = "Fixed", .Gender = "Female",
        .BestPeriodOfActivity = "Day", .Barren = "Fruitful", .SignCaste = "Brahmana", .SignPosition = "Bahya",
        .ConstituentCharacter = "Vegetable (Moola)", .LuckyDays = "Monday, Tuesday, Thursday",
        .LuckyNumbers = "3, 7, 9", .BestDirection = "North", .LuckyColors = "Brown, Red, Yellow, White",
        .LuckyGemstone = "Coral", .PartOfTheBody = "External Genitalia", .Physique = "Tall",
        .CompatibleWith = "Capricorn, Pisces, Taurus, Cancer, Virgo",
        .NotCompatibleWith = "Aries, Leo, Sagittarius",
    },
    {  // 8 Sagittarius
        .RevozName = "Dhanus", .EnglishName = "Sagittarius", .RulingPlanet = "Jupiter", .Symbol = "The Archer",
        .InbornNature = "Fire", .SignColor = "Yellowish brown", .TypeOfSign = "Mixed", .Gender = "Male",
        .BestPeriodOfActivity = "Night", .Barren = "Semi-Fruitful", .SignCaste = "Kshatriya", .SignPosition = "Garbha",
        .ConstituentCharacter = "Animal (Jeeva)", .LuckyDays = "Sunday, Thursday",
        .LuckyNumbers = "3, 5, 6, 8", .BestDirection = "East", .LuckyColors = "Yellow, Gray, Brown",
        .LuckyGemstone = "Yellow Sapphire", .PartOfTheBody = "Thighs", .Physique = "Even",
        .CompatibleWith = "Aquarius, Aries, Gemini, Leo, Libra",
        .NotCompatibleWith = "Scorpio, Pisces, Cancer",
    },
    {  // 9 Capricorn
        .RevozName = "Makara", .EnglishName = "Capricorn", .RulingPlanet = "Saturn", .Symbol = "The Crocodile",
        .InbornNature = "Earth", .SignColor = "Multicolored", .TypeOfSign = "Movable", .Gender = "Female",
        .BestPeriodOfActivity = "Night", .Barren = "Barren", .SignCaste = "Vaisya", .SignPosition = "Dwara",
        .ConstituentCharacter = "Mineral (Dhatu)", .LuckyDays = "Saturday, Wednesday",
        .LuckyNumbers = "6, 8, 9", .BestDirection = "South", .LuckyColors = "Black, Blue",
        .LuckyGemstone = "Blue Sapphire", .PartOfTheBody = "Knees", .Physique = "Even",
        .CompatibleWith = "Pisces, Taurus, Cancer, Virgo, Scorpio",
        .NotCompatibleWith = "Gemini, Aquarius, Libra",
    },
    {  // 10 Aquarius
        .RevozName = "Kumbha", .EnglishName = "Aquarius", .RulingPlanet = "Saturn", .Symbol = "The Water Carrier",
        .InbornNature = "Air", .SignColor = "Deep Brown", .TypeOfSign = "Fixed", .Gender = "Male",
        .BestPeriodOfActivity = "Day", .Barren = "Semi-Fruitful", .SignCaste = "Sudra", .SignPosition = "Bahya",
        .ConstituentCharacter = "Vegetable (Moola)", .LuckyDays = "Thursday, Friday, Saturday",
        .LuckyNumbers = "2, 3, 7, 9", .BestDirection = "West", .LuckyColors = "Blue, Black",
        .LuckyGemstone = "Blue Sapphire", .PartOfTheBody = "Calves", .Physique = "Short",
        .CompatibleWith = "Aquarius, Libra, Gemini",
        .NotCompatibleWith = "Taurus, Virgo, Capricorn",
    },
    {  // 11 Pisces
        .RevozName = "Meena", .EnglishName = "Pisces", .RulingPlanet = "Jupiter", .Symbol = "The Double Fish",
        .InbornNature = "Water", .SignColor = "Blue", .TypeOfSign = "Mixed", .Gender = "Female",
        .BestPeriodOfActivity = "Day", .Barren = "Fruitful", .SignCaste = "Brahmana", .SignPosition = "Garbha",
        .ConstituentCharacter = "Animal (Jeeva)", .LuckyDays = "Thursday, Monday, Tuesday",
        .LuckyNumbers = "1, 3, 4", .BestDirection = "North", .LuckyColors = "Pink, Cream",
        .LuckyGemstone = "Yellow Sapphire", .PartOfTheBody = "Feet", .Physique = "Short",
        .CompatibleWith = "Taurus, Cancer, Virgo, Scorpio, Capricorn",
        .NotCompatibleWith = "Aries, Leo, Sagittarius",
    },
}};
// clang-format on

SignInformation MakeRow(const ShortFields& s, const SignParagraphs& p) {
  // The row starts default-constructed, so any SignInformation field that is not assigned below
  // keeps its default value.
  SignInformation row;
  row.RevozName = s.RevozName;
  row.EnglishName = s.EnglishName;
  row.RulingPlanet = s.RulingPlanet;
  row.Symbol = s.Symbol;
  row.InbornNature = s.InbornNature;
  row.SignColor = s.SignColor;
  row.TypeOfSign = s.TypeOfSign;
  row.Gender = s.Gender;
  row.BestPeriodOfActivity = s.BestPeriodOfActivity;
  row.Barren = s.Barren;
  row.SignCaste = s.SignCaste;
  row.SignPosition = s.SignPosition;
  row.ConstituentCharacter = s.ConstituentCharacter;
  row.LuckyDays = s.LuckyDays;
  row.LuckyNumbers = s.LuckyNumbers;
  row.BestDirection = s.BestDirection;
  row.LuckyColors = s.LuckyColors;
  row.LuckyGemstone = s.LuckyGemstone;
  row.PartOfTheBody = s.PartOfTheBody;
  row.Physique = s.Physique;
  // These five paragraph fields come from the second argument, so a sign's paragraphs are only
  // right if the caller passes the paragraph row with the same index as the short-field row.
  row.Looks = p.Looks;
  row.Nature = p.Nature;
  row.CareerAndFinance = p.CareerAndFinance;
  row.LoveAndDomesticLife = p.LoveAndDomesticLife;
  row.Health = p.Health;
  row.CompatibleWith = s.CompatibleWith;
  row.NotCompatibleWith = s.NotCompatibleWith;
  return row;
}

// Joins the two sources by position only, with no name check between them.
std::array<SignInformation, kSignRowCount> BuildTable() {
  std::array<SignInformation, kSignRowCount> table;
  const auto& paragraphs = SignParagraphTable();
  // The same index i reads both kShortFields and the paragraph table. For example, i = 3 pairs the
  // Cancer short fields with paragraphs[3], so a paragraph table in a different sign order would
  // attach the wrong texts without any error.
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = MakeRow(kShortFields[i], paragraphs[i]);
  return table;
}

// Copies the first row that matches into the current record; without a match
// the record is emptied rather than left holding another sign.
template <typename Matches>
void LoadFirstMatch(Matches matches) {
  // Scans in table order, Aries first, and stops at the first hit, so if two rows matched, the
  // earlier one would win. Calling SignInformationTable here builds the table if no earlier call
  // has done so.
  for (const SignInformation& row : SignInformationTable()) {
    if (matches(row)) {
      CurrentSignInformation() = row;
      return;
    }
  }
  // Reached only when no row matched. Resetting the record keeps a failed lookup from leaving the
  // previous sign's data in place.
  CurrentSignInformation() = SignInformation{};
}

}  // namespace

const std::array<SignInformation, kSignRowCount>& SignInformationTable() {
  // A function-local static is initialized once, on the first call, and the language makes that
  // initialization thread-safe. Each later call returns the same array, so the references handed
  // out stay valid for the rest of the program.
  static const std::array<SignInformation, kSignRowCount> table = BuildTable();
  return table;
}

SignInformation& CurrentSignInformation() {
  // One record is shared by every caller, and it is default-constructed on first use. Both load
  // functions write into it, so the record always reflects the most recent load, whichever kind it
  // was.
  static SignInformation current;
  return current;
}

// Matches the key against the first three characters of each English name, and the comparison is
// exact and case-sensitive. For example, "Sag" loads row 8 (Sagittarius) and "Leo" loads row 4,
// but the full name "Sagittarius" matches nothing, because it is compared with the three-character
// "Sag" and the lengths differ. The twelve three-letter prefixes here are all distinct, so each
// valid key selects exactly one row.
void LoadLagnaInformation(std::string_view key) {
  LoadFirstMatch([key](const SignInformation& row) {
    // substr(0, 3) returns the whole name when it is shorter than three characters. "Leo" is
    // exactly three characters long, so it is compared in full.
    return std::string_view(row.EnglishName).substr(0, 3) == key;
  });
}

// Requires the whole RevozName to match exactly. For example, "Kataka" loads row 3 (Cancer), while
// a different spelling or different letter case leaves the current record reset to its default.
void LoadRashiInformation(std::string_view key) {
  LoadFirstMatch([key](const SignInformation& row) { return row.RevozName == key; });
}

}  // namespace qra::signstar
