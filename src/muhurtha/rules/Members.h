#pragma once
// The rule tables of the activities whose rules are written, one function
// each (see EvaluatorFrame.h for how a table is written); the catalogue names
// each beside its activity text.
#include "muhurtha/rules/EvaluatorFrame.h"

namespace qra::muhurtha {

// "Tonsuring of Head".
const MemberRules& TonsuringRules();
void EvaluateTonsuring(MuhurthaState& state);

// "Naming of The Child or Namakarana".
const MemberRules& NamingOfChildRules();
void EvaluateNamingOfChild(MuhurthaState& state);
// "Piercing of the Ear or Karnavedha".
const MemberRules& EarPiercingRules();
void EvaluateEarPiercing(MuhurthaState& state);
// "Thread Ceremony Or Upanayana".
const MemberRules& ThreadCeremonyRules();
void EvaluateThreadCeremony(MuhurthaState& state);
// "First feeding of Solid Food (Annaprasan)".
const MemberRules& FirstSolidFoodRules();
void EvaluateFirstSolidFood(MuhurthaState& state);
// "Starting of Education (Aksharabhyasa)".
const MemberRules& StartOfEducationRules();
void EvaluateStartOfEducation(MuhurthaState& state);
// "Adoption of a Child".
const MemberRules& AdoptionRules();
void EvaluateAdoption(MuhurthaState& state);

// "Engagement", "Marriage", "First Entrance of the Bride".
const MemberRules& EngagementRules();
const MemberRules& MarriageRules();
const MemberRules& BrideEntranceRules();
void EvaluateEngagement(MuhurthaState& state);
void EvaluateMarriage(MuhurthaState& state);
void EvaluateBrideEntrance(MuhurthaState& state);

// "Learning of a Trade", "Learning of any Science", "Learning Dance Or
// Music", "Learning Astrology Or Astronomy", "Learning Medicine", "Learning
// Grammar, Logic Or Philosophy".
const MemberRules& LearningTradeRules();
const MemberRules& LearningScienceRules();
const MemberRules& LearningDanceMusicRules();
const MemberRules& LearningAstrologyRules();
const MemberRules& LearningMedicineRules();
const MemberRules& LearningGrammarRules();
void EvaluateLearningTrade(MuhurthaState& state);
void EvaluateLearningScience(MuhurthaState& state);
void EvaluateLearningDanceMusic(MuhurthaState& state);
void EvaluateLearningAstrology(MuhurthaState& state);
void EvaluateLearningMedicine(MuhurthaState& state);
void EvaluateLearningGrammar(MuhurthaState& state);

// "Entering a New House", "Entering a Rented House".
const MemberRules& NewHouseEntryRules();
const MemberRules& RentedHouseEntryRules();
void EvaluateNewHouseEntry(MuhurthaState& state);
void EvaluateRentedHouseEntry(MuhurthaState& state);

// "Start On A New Job", "Start A New Business".
const MemberRules& NewJobRules();
const MemberRules& NewBusinessRules();
void EvaluateNewJob(MuhurthaState& state);
void EvaluateNewBusiness(MuhurthaState& state);

// "Domestic Journey", "Religious Journey", "Foreign Journey".
const MemberRules& DomesticJourneyRules();
const MemberRules& ReligiousJourneyRules();
const MemberRules& ForeignJourneyRules();
void EvaluateDomesticJourney(MuhurthaState& state);
void EvaluateReligiousJourney(MuhurthaState& state);
void EvaluateForeignJourney(MuhurthaState& state);

// "Laying the Foundation", "Starting the Construction of a House".
const MemberRules& FoundationLayingRules();
const MemberRules& HouseConstructionRules();
void EvaluateFoundationLaying(MuhurthaState& state);
void EvaluateHouseConstruction(MuhurthaState& state);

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
