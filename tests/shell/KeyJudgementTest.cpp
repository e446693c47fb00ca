// The verdicts of the three kinds of filtered boxes on single characters.
#include "shell/KeyJudgement.h"

#include <gtest/gtest.h>

namespace qra::shell {
namespace {

struct KeyCase {
  char32_t typed;
  bool accepted;
  char32_t arrives;
};

void ExpectVerdicts(const KeyBoxKind& kind, std::initializer_list<KeyCase> cases, std::string_view message,
                    KeyMessageIcon icon) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(static_cast<unsigned>(c.typed));
    const KeyVerdict verdict = JudgeKey(kind, c.typed);
    EXPECT_EQ(verdict.accepted, c.accepted);
    if (c.accepted) {
      EXPECT_EQ(verdict.character, c.arrives);
    } else {
      EXPECT_EQ(verdict.message, message);
      EXPECT_EQ(verdict.icon, icon);
    }
  }
}

TEST(KeyJudgement, CapitalLettersBoxTakesLettersInCapitalsAndRefusesTheRest) {
  ExpectVerdicts(kCapitalLettersBox,
                 {
                     {U'r', true, U'R'}, {U'a', true, U'A'}, {U'z', true, U'Z'}, {U'M', true, U'M'},
                     {U' ', true, U' '}, {13, true, 13},     {8, true, 8},       {U'7', false, 0},
                     {U'-', false, 0},   {U'\'', false, 0},  {U'.', false, 0},   {U'\u00E9', false, 0} /* é */,
                     {U'\u00C9', false, 0} /* É */,           {27, false, 0},     {127, false, 0},
                     {U'`', false, 0} /* just below 'a' */,   {U'{', false, 0} /* just above 'z' */,
                     {U'@', false, 0} /* just below 'A' */,   {U'[', false, 0} /* just above 'Z' */,
                     {0x141 /* Ł: its low byte is 'A' */, false, 0},
                 },
                 "Please Enter only Letters", KeyMessageIcon::Information);
}

TEST(KeyJudgement, NumbersOnlyBoxTakesDigitsAndBackspace) {
  ExpectVerdicts(kNumbersOnlyBox,
                 {{U'0', true, U'0'}, {U'9', true, U'9'}, {8, true, 8},     {13, false, 0},  {127, false, 0},
                  {U' ', false, 0},   {U'-', false, 0},   {U'a', false, 0}, {U'/', false, 0} /* just below '0' */,
                  {U':', false, 0} /* just above '9' */,  {U'.', false, 0}, {0, false, 0},
                  {U'\u0663', false, 0} /* Arabic-Indic 3 */, {0x130 /* low byte '0' */, false, 0}},
                 "Only Numbers Are Accepted", KeyMessageIcon::Critical);
}

TEST(KeyJudgement, MuhurthaCoordinateBoxAlsoTakes127) {
  ExpectVerdicts(kMuhurthaCoordinateBox,
                 {{U'0', true, U'0'}, {U'9', true, U'9'}, {8, true, 8},   {127, true, 127}, {13, false, 0},
                  {22, false, 0} /* the code of Ctrl+V */, {U' ', false, 0}, {U'-', false, 0}, {U'.', false, 0},
                  {U'a', false, 0}},
                 "Please Enter Only Characters", KeyMessageIcon::Critical);
}

}  // namespace
}  // namespace qra::shell
