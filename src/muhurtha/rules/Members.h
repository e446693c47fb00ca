#pragma once
// The rule tables of the activities whose rules are written, one function
// each (see EvaluatorFrame.h for how a table is written); the catalogue names
// each beside its activity text.
#include "muhurtha/rules/EvaluatorFrame.h"

namespace qra::muhurtha {

// "Tonsuring of Head".
const MemberRules& TonsuringRules();
void EvaluateTonsuring(MuhurthaState& state);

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

}  // namespace qra::muhurtha
