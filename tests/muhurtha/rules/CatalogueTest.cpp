/*
 * Checks the activity catalogue, its lookups and its dispatch against a hand-written list of 34
 * activities, each with its category and the number of factor lines it judges. The catalogue
 * order, the exact-text lookups and the per-category lists are compared first.
 * EvaluateSelectedActivity is then run once for each listed text on a fresh judged state. Last,
 * every rule table's conditions are walked to check that each compares its value by the right
 * kind, and only against texts that value's producer can write. kListed feeds both the order check
 * and the dispatch check, so a new activity needs a row here in catalogue position.
 */
#include "muhurtha/rules/Catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "JudgedMoment.h"
#include "RuleVocabulary.h"

namespace qra::muhurtha {
namespace {

// One expected catalogue entry; category indexes kCategoryCaptions, and the rows here use
// categories 0 to 11.
struct Listed {
  int category;
  const char* text;
  int lines;  // the rule table's factor lines 0..lines-1
};

// The catalogue as the activity page lists it, written out by hand, with the
// number of factor lines each activity judges.
const Listed kListed[] = {
    {0, "Naming of The Child or Namakarana", 7},
    {0, "Tonsuring of Head", 7},
    {0, "Piercing of the Ear or Karnavedha", 8},
    {0, "Thread Ceremony Or Upanayana", 6},
    {0, "First feeding of Solid Food (Annaprasan)", 9},
    {0, "Starting of Education (Aksharabhyasa)", 5},
    {0, "Adoption of a Child", 5},
    {1, "Engagement", 5},
    {1, "Marriage", 10},
    {1, "First Entrance of the Bride", 5},
    {2, "Learning of a Trade", 5},
    {2, "Learning of any Science", 6},
    {2, "Learning Dance Or Music", 6},
    {2, "Learning Astrology Or Astronomy", 6},
    {2, "Learning Medicine", 6},
    {2, "Learning Grammar, Logic Or Philosophy", 9},
    {3, "Entering a New House", 9},
    {3, "Entering a Rented House", 4},
    {4, "Start On A New Job", 8},
    {5, "Start A New Business", 10},
    {6, "Domestic Journey", 15},
    {6, "Religious Journey", 17},
    {6, "Foreign Journey", 15},
    {7, "Laying the Foundation", 6},
    {7, "Starting the Construction of a House", 7},
    {8, "Lending Money", 5},
    {8, "Borrowing Money", 4},
    {9, "Legal", 5},
    {10, "Starting medical treatment for chronic disease or recurring illness", 4},
    {10, "Date for operations", 5},
    {11, "Buying Land", 7},
    {11, "Selling Land", 5},
    {11, "Buying Item", 5},
    {11, "Sell Item", 6},
};

TEST(ActivityCatalogue, ListsEveryActivityInOrder) {
  const auto& catalogue = ActivityCatalogue();
  // ASSERT rather than EXPECT, so the loop below never indexes kListed past its end when the sizes
  // differ.
  ASSERT_EQ(std::size(kListed), catalogue.size());
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    EXPECT_EQ(catalogue[i].category, kListed[i].category) << i;
    EXPECT_EQ(catalogue[i].text, kListed[i].text) << i;
  }
  // Only four captions are spot-checked; the others go untested here.
  EXPECT_EQ(kCategoryCaptions[0], "Child Ceremonies");
  EXPECT_EQ(kCategoryCaptions[3], "Moving Into New Home");
  EXPECT_EQ(kCategoryCaptions[8], "Financial Transactions");
  EXPECT_EQ(kCategoryCaptions[11], "Buying and Selling");
}

// Each listed text reaches its own entry: the texts are pairwise different,
// so the exact comparison can never choose another rule table.
TEST(ActivityCatalogue, EveryListedTextFindsItsOwnRuleTable) {
  // Distinct texts and distinct rule-table addresses are counted, so 34 of each means no two
  // activities share a text or a table.
  std::set<std::string_view> texts;
  std::set<const MemberRules*> tables;
  for (int category = 0; category < kCategoryCount; ++category) {
    for (std::string_view text : ActivitiesOfCategory(category)) {
      const Activity* found = FindActivity(text);
      ASSERT_NE(found, nullptr) << text;
      EXPECT_EQ(found->text, text);
      EXPECT_EQ(found->category, category) << text;
      texts.insert(text);
      tables.insert(&found->rules());
    }
  }
  EXPECT_EQ(texts.size(), 34u);
  EXPECT_EQ(tables.size(), 34u);
  // A change of case, a trailing space or an empty text all miss, so the lookup does no
  // normalising.
  EXPECT_EQ(FindActivity("tonsuring of head"), nullptr);
  EXPECT_EQ(FindActivity("Tonsuring of Head "), nullptr);
  EXPECT_EQ(FindActivity(""), nullptr);
}

TEST(ActivityCatalogue, CategoryLists) {
  EXPECT_EQ(ActivitiesOfCategory(9), (std::vector<std::string_view>{"Legal"}));
  EXPECT_EQ(ActivitiesOfCategory(4), (std::vector<std::string_view>{"Start On A New Job"}));
  // These counts match kListed: seven rows in category 0 and six in category 2.
  EXPECT_EQ(ActivitiesOfCategory(0).size(), 7u);
  EXPECT_EQ(ActivitiesOfCategory(2).size(), 6u);
  // Categories just outside the used range 0..11 give an empty list rather than failing.
  EXPECT_TRUE(ActivitiesOfCategory(-1).empty());
  EXPECT_TRUE(ActivitiesOfCategory(12).empty());
}

// Each dispatch iteration calls this afresh, so no evaluation carries over from one activity to
// the next.
MuhurthaState JudgedTonsuring() {
  // Dates outside every age window: no shortcut replaces the lines.
  return testing::Judged({.activity = "Tonsuring of Head",
                          .tarabala = "Favourable",
                          .chandrabala = "Favourable",
                          .birth = testing::ListDate(1, "January", 1996),
                          .chosen = testing::ListDate(5, "March", 2010)});
}

// Every listed text runs its own rule table through the dispatch, with as
// many factor lines as that table judges; a text that is no activity clears
// what the last evaluation left.
TEST(Dispatch, ByExactActivityText) {
  MuhurthaState state = JudgedTonsuring();
  EXPECT_EQ(state.evaluation.status, EvaluationStatus::Judged);
  // Confirms the baseline really went through the tonsuring table before other texts are swapped
  // in.
  EXPECT_EQ(state.evaluation.strFactorLines[4], "Day of Week - Neutral");

  for (const Listed& listed : kListed) {
    MuhurthaState other = JudgedTonsuring();
    // Only the selected text changes, so the dates and strength results stay the same for every
    // table.
    other.context.strSelectedActivity = listed.text;
    EvaluateSelectedActivity(other);
    const Evaluation& e = other.evaluation;
    EXPECT_EQ(e.status, EvaluationStatus::Judged) << listed.text;
    EXPECT_EQ(e.strFactorLines.size(), static_cast<std::size_t>(listed.lines) + 1) << listed.text;
    EXPECT_TRUE(e.strFactorLines.back().empty()) << listed.text;
    EXPECT_NE(e.strOverallResult, "") << listed.text;
    EXPECT_NE(e.ratings.intOverallRating, 0) << listed.text;
    // The result label must contain "Muhurtha: " followed by the overall result text.
    EXPECT_NE(e.lblResult.find("Muhurtha: " + e.strOverallResult), std::string::npos) << listed.text;
    EXPECT_EQ(e.report, ReportContent::Analysis) << listed.text;
  }

  // Reuses the judged tonsuring state, so this shows that a text matching no activity clears
  // earlier results instead of leaving them.
  state.context.strSelectedActivity = "";
  EvaluateSelectedActivity(state);
  EXPECT_EQ(state.evaluation.status, EvaluationStatus::NoEvaluator);
  EXPECT_EQ(state.evaluation.lblResult, "");
  EXPECT_EQ(state.evaluation.strOverallResult, "");
  // The ratings must equal a default-constructed ReportSectionRatings, not just have a zero
  // overall value.
  EXPECT_EQ(state.evaluation.ratings, ReportSectionRatings{});
  EXPECT_EQ(state.evaluation.report, ReportContent::Cleared);
  EXPECT_TRUE(state.evaluation.strFactorLines.empty());
}

// Every rule table compares each value only with texts its producer can
// write, tests numbers and flags as such, and writes only its own lines with
// the usual points and ratings.
TEST(RuleTables, CompareOnlyTextsTheProducersWrite) {
  for (const Activity& activity : ActivityCatalogue()) {
    // rules is called on the next line, so a null pointer stops this check before the call.
    ASSERT_NE(activity.rules, nullptr) << activity.text;
    const MemberRules& rules = activity.rules();
    EXPECT_GT(rules.bound, 0) << activity.text;
    // Shortcut conditions are collected together with every row condition, so the single kind
    // check below covers both.
    std::vector<Condition> conditions = rules.shortcut.anyOf;
    for (const Step& step : rules.steps) {
      // Hook steps carry no index or rows that are checked here.
      if (step.hook) continue;
      EXPECT_GE(step.index, 0) << activity.text;
      // Each step index must fall within 0..bound-1 of its own table.
      EXPECT_LT(step.index, rules.bound) << activity.text;
      for (const Row& row : step.rows) {
        conditions.insert(conditions.end(), row.when.begin(), row.when.end());
        EXPECT_FALSE(row.then.line.empty()) << activity.text;
        // Points stay within -1..2, and a rating, when set, is 1 or 2.
        EXPECT_GE(row.then.points, -1) << row.then.line;
        EXPECT_LE(row.then.points, 2) << row.then.line;
        if (row.then.rating) {
          EXPECT_TRUE(row.then.ratingValue == 1 || row.then.ratingValue == 2) << row.then.line;
        }
      }
    }
    for (const Condition& condition : conditions) {
      const ValueKind kind = KindOf(condition.value);
      // OneOf needs a text value whose vocabulary contains each compared text; a misspelt text
      // could never match and would silently fail.
      if (condition.comparison == Comparison::OneOf) {
        ASSERT_EQ(kind, ValueKind::Text) << activity.text;
        const std::vector<std::string_view> vocabulary = testing::VocabularyOf(condition.value);
        for (std::string_view text : condition.texts) {
          EXPECT_NE(std::find(vocabulary.begin(), vocabulary.end(), text), vocabulary.end())
              << activity.text << ": \"" << text << "\"";
        }
      } else if (condition.comparison == Comparison::True || condition.comparison == Comparison::False) {
        EXPECT_EQ(kind, ValueKind::Flag) << activity.text;
      } else {
        EXPECT_EQ(kind, ValueKind::Number) << activity.text;
      }
    }
  }
}

// The frame's own lines use the producers' texts too.
TEST(RuleTables, StrengthLinesCompareTheStrengthResults) {
  // The Tara and Moon line rows belong to the shared frame rather than to any one activity table.
  for (const auto* rows : {&TaraLineRows(), &MoonLineRows()}) {
    for (const Row& row : *rows) {
      for (const Condition& condition : row.when) {
        // Only the vocabulary is checked for these rows; their value kinds are not tested.
        const std::vector<std::string_view> vocabulary = testing::VocabularyOf(condition.value);
        for (std::string_view text : condition.texts) {
          EXPECT_NE(std::find(vocabulary.begin(), vocabulary.end(), text), vocabulary.end()) << text;
        }
      }
    }
  }
}

}  // namespace
}  // namespace qra::muhurtha
