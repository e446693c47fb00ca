#include "muhurtha/rules/Catalogue.h"

#include "muhurtha/rules/Members.h"

namespace qra::muhurtha {

const std::array<Activity, kActivityCount>& ActivityCatalogue() {
  static constexpr std::array<Activity, kActivityCount> kCatalogue = {{
      {0, "Naming of The Child or Namakarana", "EvaluateNamingOfChild", nullptr},
      {0, "Tonsuring of Head", "EvaluateTonsuring", TonsuringRules},
      {0, "Piercing of the Ear or Karnavedha", "EvaluateEarPiercing", nullptr},
      {0, "Thread Ceremony Or Upanayana", "EvaluateThreadCeremony", nullptr},
      {0, "First feeding of Solid Food (Annaprasan)", "EvaluateFirstSolidFood", nullptr},
      {0, "Starting of Education (Aksharabhyasa)", "EvaluateStartOfEducation", nullptr},
      {0, "Adoption of a Child", "EvaluateAdoption", nullptr},
      {1, "Engagement", "EvaluateEngagement", nullptr},
      {1, "Marriage", "EvaluateMarriage", nullptr},
      {1, "First Entrance of the Bride", "EvaluateBrideEntrance", nullptr},
      {2, "Learning of a Trade", "EvaluateLearningTrade", nullptr},
      {2, "Learning of any Science", "EvaluateLearningScience", nullptr},
      {2, "Learning Dance Or Music", "EvaluateLearningDanceMusic", nullptr},
      {2, "Learning Astrology Or Astronomy", "EvaluateLearningAstrology", nullptr},
      {2, "Learning Medicine", "EvaluateLearningMedicine", nullptr},
      {2, "Learning Grammar, Logic Or Philosophy", "EvaluateLearningGrammar", nullptr},
      {3, "Entering a New House", "EvaluateNewHouseEntry", nullptr},
      {3, "Entering a Rented House", "EvaluateRentedHouseEntry", nullptr},
      {4, "Start On A New Job", "EvaluateNewJob", nullptr},
      {5, "Start A New Business", "EvaluateNewBusiness", nullptr},
      {6, "Domestic Journey", "EvaluateDomesticJourney", nullptr},
      {6, "Religious Journey", "EvaluateReligiousJourney", nullptr},
      {6, "Foreign Journey", "EvaluateForeignJourney", nullptr},
      {7, "Laying the Foundation", "EvaluateFoundationLaying", nullptr},
      {7, "Starting the Construction of a House", "EvaluateHouseConstruction", nullptr},
      {8, "Lending Money", "EvaluateLendingMoney", nullptr},
      {8, "Borrowing Money", "EvaluateBorrowingMoney", nullptr},
      {9, "Legal", "EvaluateLegalMatter", nullptr},
      {10, "Starting medical treatment for chronic disease or recurring illness", "EvaluateChronicTreatment",
       nullptr},
      {10, "Date for operations", "EvaluateOperation", nullptr},
      {11, "Buying Land", "EvaluateBuyingLand", nullptr},
      {11, "Selling Land", "EvaluateSellingLand", nullptr},
      {11, "Buying Item", "EvaluateBuyingItem", nullptr},
      {11, "Sell Item", "EvaluateSellingItem", nullptr},
  }};
  return kCatalogue;
}

std::vector<std::string_view> ActivitiesOfCategory(int category) {
  std::vector<std::string_view> texts;
  for (const Activity& activity : ActivityCatalogue()) {
    if (activity.category == category) texts.push_back(activity.text);
  }
  return texts;
}

const Activity* FindActivity(std::string_view text) {
  for (const Activity& activity : ActivityCatalogue()) {
    if (activity.text == text) return &activity;
  }
  return nullptr;
}

std::string NotJudgedYetCaption(std::string_view activity) {
  std::string caption = "Not judged yet: the rules for \"";
  caption += activity;
  caption += "\" are not part of this version, so no verdict is given.";
  return caption;
}

void EvaluateSelectedActivity(MuhurthaState& state) {
  const Activity* activity = FindActivity(state.context.strSelectedActivity);
  if (activity && activity->rules) {
    Evaluate(state, activity->rules());
    return;
  }
  state.evaluation = Evaluation{};
  if (activity) {
    state.evaluation.status = EvaluationStatus::NotJudgedYet;
    state.evaluation.lblResult = NotJudgedYetCaption(activity->text);
  }
}

}  // namespace qra::muhurtha
