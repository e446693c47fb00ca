#pragma once
// The texts each producer can write into a value the rules compare: the
// engine's names, the panchanga's and the window lists' spellings. A rule
// table that compares a value with any other text has a misspelling.
#include <string_view>
#include <vector>

#include "engine/Names.h"
#include "muhurtha/rules/EvaluatorFrame.h"

namespace qra::muhurtha::testing {

inline std::vector<std::string_view> VocabularyOf(Value value) {
  using engine::EngineKind;
  auto all = [](const auto& names) { return std::vector<std::string_view>(names.begin(), names.end()); };
  switch (value) {
    case Value::Nakshatra:
    case Value::BirthNakshatra:
      return all(engine::NakshatraNames(EngineKind::Muhurtha));
    case Value::MoonSign:
    case Value::BirthMoonSign:
      return all(engine::MoonSignNames(EngineKind::Muhurtha));
    case Value::Lagna:
    case Value::BirthLagna:
      return all(engine::MuhurthaAscendantNames());
    case Value::TithiShown:
      return {"Pratipad", "Dwithiai", "Trithiai", "Chathurthi", "Panchami", "Shashti", "Saptami",  "Ashtami",
              "Navami",   "Dasami",   "Ekadasi",  "Dwadasi",    "Triodasi", "Chaturdasi", "Poornami", "Ammavasai"};
    case Value::TithiName:
      return {"Pratipada", "Dwitiya",  "Tritiya",  "Chaturthi",  "Panchami",    "Shasthi", "Saptami",  "Ashtami",
              "Navami",    "Dashami",  "Ekadashi", "Dwadashi",   "Triyodashi", "Chaturdashi", "Purnima", "Amavashya"};
    case Value::Yoga:
      return {"Vishkambha", "Prithi", "Ayushman", "Saubhagya", "Sobhana",   "Atiganda", "Sukarman",
              "Dhrithi",    "Soola",  "Ganda",    "Vridhi",    "Dhruva",    "Vyaghata", "Harshana",
              "Vajra",      "Siddhi", "Vyatipata", "Variyan",  "Parigha",   "Siva",     "Siddha",
              "Sadhya",     "Subha",  "Sukla",    "Bramha",    "Indra",     "Vaidhruthi"};
    case Value::Karana:
      return {"Bava", "Balava", "Kaulava", "Taitula", "Garija", "Vanija",
              "Visti", "Sakuna", "Chatuspada", "Naga", "Kimstughna"};
    case Value::WeekdayOfDate:
    case Value::Weekday:
      return {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    case Value::TithiClass:
      return {"Nanda", "Bhadra", "Jaya", "Rikta", "Poorna"};
    case Value::Paksha:
      return {"Shukla Paksha", "Krishna Paksha"};
    case Value::HinduMonth:
      return {"Chaitra", "Vaisakha", "Jyaistha", "Asadha",     "Shravana", "Bhadra",
              "Asvina",  "Kartika",  "Agrahayana", "Pausa",    "Magha",    "Falguna"};
    case Value::NativeSex:
      return {"Male", "Female"};
    case Value::TarabalaResult:
      return {"Unfavourable", "Favourable", "Very Favourable"};
    case Value::ChandrabalaResult:
      return {"Unfavourable", "Favourable"};
    default:
      return {};
  }
}

}  // namespace qra::muhurtha::testing
