#pragma once
// The rule tables of the activities whose rules are written, one function
// each (see EvaluatorFrame.h for how a table is written); the catalogue names
// each beside its activity text.
#include "muhurtha/rules/EvaluatorFrame.h"

namespace qra::muhurtha {

// "Tonsuring of Head".
const MemberRules& TonsuringRules();

// "Naming of The Child or Namakarana".
const MemberRules& NamingOfChildRules();
// "Piercing of the Ear or Karnavedha".
const MemberRules& EarPiercingRules();
// "Thread Ceremony Or Upanayana".
const MemberRules& ThreadCeremonyRules();
// "First feeding of Solid Food (Annaprasan)".
const MemberRules& FirstSolidFoodRules();
// "Starting of Education (Aksharabhyasa)".
const MemberRules& StartOfEducationRules();
// "Adoption of a Child".
const MemberRules& AdoptionRules();

// "Engagement", "Marriage", "First Entrance of the Bride".
const MemberRules& EngagementRules();
const MemberRules& MarriageRules();
const MemberRules& BrideEntranceRules();

// "Learning of a Trade", "Learning of any Science", "Learning Dance Or
// Music", "Learning Astrology Or Astronomy", "Learning Medicine", "Learning
// Grammar, Logic Or Philosophy".
const MemberRules& LearningTradeRules();
const MemberRules& LearningScienceRules();
const MemberRules& LearningDanceMusicRules();
const MemberRules& LearningAstrologyRules();
const MemberRules& LearningMedicineRules();
const MemberRules& LearningGrammarRules();

// "Entering a New House", "Entering a Rented House".
const MemberRules& NewHouseEntryRules();
const MemberRules& RentedHouseEntryRules();

// "Start On A New Job", "Start A New Business".
const MemberRules& NewJobRules();
const MemberRules& NewBusinessRules();

// "Domestic Journey", "Religious Journey", "Foreign Journey".
const MemberRules& DomesticJourneyRules();
const MemberRules& ReligiousJourneyRules();
const MemberRules& ForeignJourneyRules();

// "Laying the Foundation", "Starting the Construction of a House".
const MemberRules& FoundationLayingRules();
const MemberRules& HouseConstructionRules();

// "Lending Money", "Borrowing Money", "Legal", "Starting medical treatment
// for chronic disease or recurring illness", "Date for operations", "Buying
// Land", "Selling Land", "Buying Item", "Sell Item".
const MemberRules& LendingMoneyRules();
const MemberRules& BorrowingMoneyRules();
const MemberRules& LegalMatterRules();
const MemberRules& ChronicTreatmentRules();
const MemberRules& OperationRules();
const MemberRules& BuyingLandRules();
const MemberRules& SellingLandRules();
const MemberRules& BuyingItemRules();
const MemberRules& SellingItemRules();

}  // namespace qra::muhurtha
