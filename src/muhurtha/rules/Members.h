#pragma once
// The rule tables of the activities whose rules are written, one function
// each (see EvaluatorFrame.h for how a table is written); the catalogue names
// each beside its activity text.
#include "muhurtha/rules/EvaluatorFrame.h"

namespace qra::muhurtha {

// "Tonsuring of Head".
const MemberRules& TonsuringRules();
void EvaluateTonsuring(MuhurthaState& state);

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
