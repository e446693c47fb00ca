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

}  // namespace qra::muhurtha
