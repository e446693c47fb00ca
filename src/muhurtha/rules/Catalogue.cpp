#include "muhurtha/rules/Catalogue.h"

#include "muhurtha/rules/Members.h"

namespace qra::muhurtha {

const std::array<Activity, kActivityCount>& ActivityCatalogue() {
  static constexpr std::array<Activity, kActivityCount> kCatalogue = {{
      {0, "Naming of The Child or Namakarana", "EvaluateNamingOfChild", NamingOfChildRules},
      {0, "Tonsuring of Head", "EvaluateTonsuring", TonsuringRules},
      {0, "Piercing of the Ear or Karnavedha", "EvaluateEarPiercing", EarPiercingRules},
      {0, "Thread Ceremony Or Upanayana", "EvaluateThreadCeremony", ThreadCeremonyRules},
      {0, "First feeding of Solid Food (Annaprasan)", "EvaluateFirstSolidFood", FirstSolidFoodRules},
      {0, "Starting of Education (Aksharabhyasa)", "EvaluateStartOfEducation", StartOfEducationRules},
      {0, "Adoption of a Child", "EvaluateAdoption", AdoptionRules},
      {1, "Engagement", "EvaluateEngagement", EngagementRules},
      {1, "Marriage", "EvaluateMarriage", MarriageRules},
      {1, "First Entrance of the Bride", "EvaluateBrideEntrance", BrideEntranceRules},
      {2, "Learning of a Trade", "EvaluateLearningTrade", LearningTradeRules},
      {2, "Learning of any Science", "EvaluateLearningScience", LearningScienceRules},
      {2, "Learning Dance Or Music", "EvaluateLearningDanceMusic", LearningDanceMusicRules},
      {2, "Learning Astrology Or Astronomy", "EvaluateLearningAstrology", LearningAstrologyRules},
      {2, "Learning Medicine", "EvaluateLearningMedicine", LearningMedicineRules},
      {2, "Learning Grammar, Logic Or Philosophy", "EvaluateLearningGrammar", LearningGrammarRules},
      {3, "Entering a New House", "EvaluateNewHouseEntry", NewHouseEntryRules},
      {3, "Entering a Rented House", "EvaluateRentedHouseEntry", RentedHouseEntryRules},
      {4, "Start On A New Job", "EvaluateNewJob", NewJobRules},
      {5, "Start A New Business", "EvaluateNewBusiness", NewBusinessRules},
      {6, "Domestic Journey", "EvaluateDomesticJourney", DomesticJourneyRules},
      {6, "Religious Journey", "EvaluateReligiousJourney", ReligiousJourneyRules},
      {6, "Foreign Journey", "EvaluateForeignJourney", ForeignJourneyRules},
      {7, "Laying the Foundation", "EvaluateFoundationLaying", FoundationLayingRules},
      {7, "Starting the Construction of a House", "EvaluateHouseConstruction", HouseConstructionRules},
      {8, "Lending Money", "EvaluateLendingMoney", LendingMoneyRules},
      {8, "Borrowing Money", "EvaluateBorrowingMoney", BorrowingMoneyRules},
      {9, "Legal", "EvaluateLegalMatter", LegalMatterRules},
      {10, "Starting medical treatment for chronic disease or recurring illness", "EvaluateChronicTreatment",
       ChronicTreatmentRules},
      {10, "Date for operations", "EvaluateOperation", OperationRules},
      {11, "Buying Land", "EvaluateBuyingLand", BuyingLandRules},
      {11, "Selling Land", "EvaluateSellingLand", SellingLandRules},
      {11, "Buying Item", "EvaluateBuyingItem", BuyingItemRules},
      {11, "Sell Item", "EvaluateSellingItem", SellingItemRules},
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

void EvaluateSelectedActivity(MuhurthaState& state) {
  if (const Activity* activity = FindActivity(state.context.strSelectedActivity)) {
    Evaluate(state, activity->rules());
    return;
  }
  state.evaluation = Evaluation{};
}

}  // namespace qra::muhurtha
