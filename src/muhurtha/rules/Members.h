#pragma once
// The rule tables of the activities whose rules are written, one function
// each (see EvaluatorFrame.h for how a table is written); the catalogue names
// each beside its activity text.
#include "muhurtha/rules/EvaluatorFrame.h"

namespace qra::muhurtha {

// "Tonsuring of Head".
const MemberRules& TonsuringRules();
void EvaluateTonsuring(MuhurthaState& state);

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

}  // namespace qra::muhurtha
