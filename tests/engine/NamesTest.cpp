#include "engine/Names.h"

#include <gtest/gtest.h>

namespace qra::engine {
namespace {

TEST(Names, SpellingsPerInstance) {
  struct Case {
    EngineKind kind;
    int index;
    const char* name;
  } nakshatras[] = {
      {EngineKind::Nakshatra, 0, "Ashwini"},     {EngineKind::Muhurtha, 0, "Ashwini"},
      {EngineKind::BirthChart, 0, "Aswini"},     {EngineKind::Divisional, 0, "Aswini"},
      {EngineKind::Nakshatra, 26, "Revati"},     {EngineKind::BirthChart, 26, "Revati"},
      {EngineKind::Divisional, 26, "Revati"},    {EngineKind::Muhurtha, 22, "Dhanistha"},
      {EngineKind::BirthChart, 22, "Dhanishtha"}, {EngineKind::Divisional, 22, "Dhanishtha"},
      {EngineKind::BirthChart, 19, "Purva Ashadha"}, {EngineKind::Divisional, 19, "P.Shadya"},
      {EngineKind::Divisional, 20, "U.Shadya"},  {EngineKind::Divisional, 24, "Purbha Phadra"},
      {EngineKind::Divisional, 25, "Uttara Phadra"}, {EngineKind::BirthChart, 23, "Shatbisha"},
      {EngineKind::Muhurtha, 23, "Shatabhisha"}, {EngineKind::Muhurtha, 18, "Moola"},
      {EngineKind::BirthChart, 18, "Mula"},      {EngineKind::BirthChart, 10, "Purbha Phalguni"},
      {EngineKind::Nakshatra, 10, "Poorva Phalguni"}, {EngineKind::BirthChart, 4, "Mrigsira"},
      {EngineKind::Muhurtha, 4, "Mrigasira"},    {EngineKind::BirthChart, 8, "Aslesha"},
  };
  for (const auto& c : nakshatras) {
    EXPECT_EQ(NakshatraNames(c.kind)[static_cast<std::size_t>(c.index)], c.name) << c.index;
  }
  EXPECT_EQ(MoonSignNames(EngineKind::Rashi)[7], "Vrischika");
  EXPECT_EQ(MoonSignNames(EngineKind::Rashi)[8], "Dhanus");
  for (EngineKind kind : {EngineKind::Muhurtha, EngineKind::BirthChart, EngineKind::Divisional}) {
    EXPECT_EQ(MoonSignNames(kind)[7], "Vrishcika");
    EXPECT_EQ(MoonSignNames(kind)[8], "Dhanush");
    EXPECT_EQ(MoonSignNames(kind)[9], "Makara");
  }
  EXPECT_EQ(MuhurthaAscendantNames()[7], "Vrischika");
  EXPECT_EQ(MuhurthaAscendantNames()[8], "Dhanus");
}

TEST(Names, LordsFollowTheCycle) {
  const char* cycle[] = {"Ketu", "Venus", "Sun", "Moon", "Mars", "Rahu", "Jupiter", "Saturn", "Mercury"};
  for (int i = 0; i < kNakshatraCount; ++i) EXPECT_EQ(NakshatraLord(i), cycle[i % 9]);
  EXPECT_EQ(NakshatraLord(27), "");
  const char* pairs[][2] = {{"Ari", "Mars"},    {"Sco", "Mars"},    {"Tau", "Venus"},  {"Lib", "Venus"},
                            {"Gem", "Mercury"}, {"Vir", "Mercury"}, {"Sag", "Jupiter"}, {"Pis", "Jupiter"},
                            {"Cap", "Saturn"},  {"Aqu", "Saturn"},  {"Can", "Moon"},   {"Leo", "Sun"}};
  for (const auto& p : pairs) {
    EXPECT_EQ(MoonSignLords()[static_cast<std::size_t>(SignIndexFromAbbreviation(p[0]))], p[1]) << p[0];
  }
  EXPECT_EQ(SignIndexFromAbbreviation("ari"), -1);
  EXPECT_EQ(SignIndexFromAbbreviation("0\" "), -1);
}

}  // namespace
}  // namespace qra::engine
