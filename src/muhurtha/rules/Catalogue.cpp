#include "muhurtha/rules/Catalogue.h"

#include "muhurtha/rules/Members.h"

namespace qra::muhurtha {

const std::array<Activity, kActivityCount>& ActivityCatalogue() {
  static constexpr std::array<Activity, kActivityCount> kCatalogue = {{
      {0, "Naming of The Child or Namakarana", NamingOfChildRules},
      {0, "Tonsuring of Head", TonsuringRules},
      {0, "Piercing of the Ear or Karnavedha", EarPiercingRules},
      {0, "Thread Ceremony Or Upanayana", ThreadCeremonyRules},
      {0, "First feeding of Solid Food (Annaprasan)", FirstSolidFoodRules},
      {0, "Starting of Education (Aksharabhyasa)", StartOfEducationRules},
      {0, "Adoption of a Child", AdoptionRules},
      {1, "Engagement", EngagementRules},
      {1, "Marriage", MarriageRules},
      {1, "First Entrance of the Bride", BrideEntranceRules},
      {2, "Learning of a Trade", LearningTradeRules},
      {2, "Learning of any Science", LearningScienceRules},
      {2, "Learning Dance Or Music", LearningDanceMusicRules},
      {2, "Learning Astrology Or Astronomy", LearningAstrologyRules},
      {2, "Learning Medicine", LearningMedicineRules},
      {2, "Learning Grammar, Logic Or Philosophy", LearningGrammarRules},
      {3, "Entering a New House", NewHouseEntryRules},
      {3, "Entering a Rented House", RentedHouseEntryRules},
      {4, "Start On A New Job", NewJobRules},
      {5, "Start A New Business", NewBusinessRules},
      {6, "Domestic Journey", DomesticJourneyRules},
      {6, "Religious Journey", ReligiousJourneyRules},
      {6, "Foreign Journey", ForeignJourneyRules},
      {7, "Laying the Foundation", FoundationLayingRules},
      {7, "Starting the Construction of a House", HouseConstructionRules},
      {8, "Lending Money", LendingMoneyRules},
      {8, "Borrowing Money", BorrowingMoneyRules},
      {9, "Legal", LegalMatterRules},
      {10, "Starting medical treatment for chronic disease or recurring illness", ChronicTreatmentRules},
      {10, "Date for operations", OperationRules},
      {11, "Buying Land", BuyingLandRules},
      {11, "Selling Land", SellingLandRules},
      {11, "Buying Item", BuyingItemRules},
      {11, "Sell Item", SellingItemRules},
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
