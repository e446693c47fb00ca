#include "signstar/NakshatraInformation.h"

#include <cstddef>
#include <utility>

#include "signstar/NakshatraTexts.h"

namespace qra::signstar {
namespace {

// Fields 1 to 16 of one row; the paragraphs come from NakshatraTexts.cpp.
struct NakshatraShortFields {
  std::string_view Name, RulingDeva, PurposeOfTheDeva, RulingPlanet, AnimalSymbol;
  std::string_view Symbol, AstronomicalName, Element, PartOfBody, Nature;
  std::string_view Gender, PurposeInLife, Dosha, Temperaments, BestDirection, LuckyGemstone;
};

constexpr std::array<NakshatraShortFields, kNakshatraTableRowCount> kShortFields = {{
    {"Ashwini", "Ashwina Kumara", "Physician of the Demi Gods", "Ketu", "Horse",
     "Head of a Horse", "Beta Arietis", "Prithvi (Earth)", "Upper Part of Feet", "Light / Swift",
     "Male", "Dharma", "Vata", "Deva (Godly)", "North-East", "Cat's Eye"},
    {"Bharani", "Yamaraja", "Punisher of Death", "Venus", "Elephant",
     "Yoni ( Female Sexual Organ)", "35 Arietis", "Prithvi (Earth)", "Soles", "Ferocious",
     "Male", "Artha", "Pitta", "Manushya (Human)", "North-East", "Diamond"},
    {"Krittika", "Agni", "The Demi God of Fire", "Sun", "Sheep",
     "A Razor", "Eta Tauri", "Prithvi (Earth)", "Head", "Sharp & Soft",
     "Female", "Kama", "Kapha", "Rakshasa (Demon)", "Central", "Ruby"},
    {"Rohini", "Brahma", "Creator of the Universe", "Moon", "Serpent",
     "A Chariot", "Aldebaran", "Prithvi (Earth)", "Forehead", "Fixed",
     "Male", "Moksha", "Kapha", "Manushya (Human)", "Central", "White Pearl"},
    {"Mrigasira", "Chandra", "Moon, Deity of the Mind", "Mars", "Serpent",
     "Head of a Deer", "Lambda Orionis", "Prithvi (Earth)", "Eye Brows", "Soft",
     "Female", "Moksha", "Pitta", "Deva (Godly)", "Central", "Red Coral"},
    {"Ardra", "Rudra", "Shiva, Lord of Destruction & Anger", "Rahu", "Dog",
     "Precious Stone", "Alpha Orionis", "Jala (Water)", "Eyes", "Sharp & Dreadful",
     "Female", "Kama", "Vata", "Manushya (Human)", "East", "Gomeda"},
    {"Punarvasu", "Aditi", "Mother of the Demigods", "Jupiter", "Cat",
     "A Bow / A House", "Beta Geminorium", "Jala (Water)", "Nose", "Mutable",
     "Female", "Artha", "Vata", "Deva (Godly)", "East", "Yellow Sapphire"},
    {"Pushya", "Brihaspati", "Jupiter, Teacher of the Demigods", "Saturn", "Sheep",
     "A Circle / A Flower/ An Arrow", "Delta Cancri", "Jala (Water)", "Face", "Light / Swift",
     "Male", "Dharma", "Pitta", "Deva (Godly)", "East", "Blue Sapphire"},
    {"Ashlesha", "Naga", "The Serpent Demigod", "Mercury", "Cat",
     "A Serpent", "Alpha Hydroe", "Jala (Water)", "Ears", "Sharp & Dreadful",
     "Male", "Dharma", "Kapha", "Rakshasa (Demon)", "South-East", "Emerald"},
    {"Magha", "Pitara", "The Forefathers", "Ketu", "Rat",
     "A House or a Palaquin", "Regulus", "Jala (Water)", "Lips & Chin", "Ferocious",
     "Male", "Artha", "Kapha", "Rakshasa (Demon)", "South-East", "Cat's Eye"},
    {"Poorva Phalguni", "Bhaga", "The Demi God of Lavishness", "Venus", "Rat",
     "A Fire Place", "Delta Leonis", "Jala (Water)", "Right Hand", "Ferocious",
     "Female", "Kama", "Pitta", "Manushya (Human)", "South-East", "Diamond"},
    {"Uttara Phalguni", "Aryama", "Lord of the Manes", "Sun", "Cow",
     "A Small Bed", "Beta Leonis", "Tejo (Fire)", "Left Hand", "Fixed",
     "Male", "Moksha", "Vata", "Manushya (Human)", "South", "Ruby"},
    {"Hasta", "Aditya", "The Sun, Demi God of Light", "Moon", "Buffalo",
     "The Fist", "Delta Corvi", "Tejo (Fire)", "Fingers", "Light / Swift",
     "Female", "Moksha", "Vata", "Deva (Godly)", "South", "White Pearl"},
    {"Chitra", "Thvasta", "Vishwakarma, Architect of the Demigods", "Mars", "Tiger",
     "A Pearl", "Spica Virginis -Vegus", "Tejo (Fire)", "Neck", "Soft",
     "Female", "Kama", "Pitta", "Rakshasa (Demon)", "South", "Coral"},
    {"Swati", "Vayu", "Demi God of Wind", "Rahu", "Buffalo",
     "A Coral", "Arcturus", "Tejo (Fire)", "Chest", "Mutable",
     "Male", "Artha", "Kapha", "Deva (Godly)", "South-West", "Gomeda"},
    {"Vishakha", "Shakragni", "Combination of Indra & Agni", "Jupiter", "Tiger",
     "A Potter's Wheel", "Alpha Libroe", "Tejo (Fire)", "Breasts", "Sharp & Soft",
     "Male", "Dharma", "Kapha", "Rakshasa (Demon)", "South-West", "Yellow Sapphire"},
    {"Anuradha", "Mitra", "Demi God of Brain", "Saturn", "Hare",
     "A Lotus Flower", "Delta Scorpio", "Tejo (Fire)", "Stomach", "Soft",
     "Female", "Dharma", "Pitta", "Deva (Godly)", "South-West", "Blue Sapphire"},
    {"Jyeshtha", "Indra", "Vasava, King of the Demigods", "Mercury", "Hare",
     "An Umbrella", "Antares", "Vayu (Air)", "Right Side of Trunk", "Sharp & Dreadful",
     "Male", "Artha", "Vata", "Rakshasa (Demon)", "West", "Emerald"},
    {"Moola", "Nirriti", "Rakshasa, King of Demons", "Ketu", "Dog",
     "Tail of a Lion", "Lambda Scorpio", "Vayu (Air)", "Left Side of Trunk", "Sharp & Dreadful",
     "Male", "Kama", "Vata", "Rakshasa (Demon)", "West", "Cat's Eye"},
    {"Purva Ashadha", "Varuna", "Demi God of Water", "Venus", "Monkey",
     "Tusk of an Elephant / A Handfan", "Delta Sagittari", "Vayu (Air)", "Back", "Ferocious",
     "Male", "Moksha", "Pitta", "Manushya (Human)", "West", "Diamond"},
    {"Uttara Ashadha", "Vishwadeva", "Demi God of the Stars", "Sun", "Mongoose",
     "A Small Cot", "Sigma Sagittari", "Vayu (Air)", "Waist", "Fixed",
     "Male", "Moksha", "Kapha", "Manushya (Human)", "North-West", "Ruby"},
    {"Shravana", "Govinda", "Lord Vishnu", "Moon", "Monkey",
     "An Ear /An Arrow / Three Footprints", "Alpha Aquiloe", "Vayu (Air)", "Sex Organs", "Mutable",
     "Female", "Artha", "Kapha", "Manushya (Human)", "North-West", "White Pearl"},
    {"Dhanistha", "Vasu", "Deity of the Sun", "Mars", "Lion",
     "A Musical Drum / A Flute", "Beta Delphinum", "Akasha (Space)", "Anus", "Mutable",
     "Female", "Dharma", "Pitta", "Rakshasa (Demon)", "North-West", "Red Coral"},
    {"Shatabhisha", "Varuna", "God of the Rains", "Rahu", "Horse",
     "Hundred Flowers / A Circle", "Lambda Aquarius", "Akasha (Space)", "Right Thigh", "Mutable",
     "Female", "Dharma", "Vata", "Rakshasa (Demon)", "North", "Gomeda"},
    {"Poorva Bhadrapada", "Ajaekapat", "A form of Shiva", "Jupiter", "Lion",
     "A Sword", "Alpha Pegasi", "Akasha (Space)", "Left Thigh", "Ferocious",
     "Male", "Artha", "Vata", "Manushya (Human)", "North", "Yellow Sapphire"},
    {"Uttara Bhadrapada", "Ahirbudhanya", "The Snake that holds the Universe", "Saturn", "Cow",
     "Twins or the Number Two", "Gama Pegasi", "Akasha (Space)", "Shins", "Fixed",
     "Female", "Kama", "Pitta", "Manushya (Human)", "North", "Blue Sapphire"},
    {"Revati", "Pushan", "Demi God for Agriculture", "Mercury", "Elephant",
     "A Fish", "Zeta Piscum", "Akasha (Space)", "Ankles", "Soft",
     "Female", "Moksha", "Kapha", "Deva (Godly)", "North-East", "Emerald"},
}};

NakshatraInformation MakeRow(const NakshatraShortFields& s, const NakshatraParagraphs& p) {
  NakshatraInformation r;
  r.Name = s.Name;
  r.RulingDeva = s.RulingDeva;
  r.PurposeOfTheDeva = s.PurposeOfTheDeva;
  r.RulingPlanet = s.RulingPlanet;
  r.AnimalSymbol = s.AnimalSymbol;
  r.Symbol = s.Symbol;
  r.AstronomicalName = s.AstronomicalName;
  r.Element = s.Element;
  r.PartOfBody = s.PartOfBody;
  r.Nature = s.Nature;
  r.Gender = s.Gender;
  r.PurposeInLife = s.PurposeInLife;
  r.Dosha = s.Dosha;
  r.Temperaments = s.Temperaments;
  r.BestDirection = s.BestDirection;
  r.LuckyGemstone = s.LuckyGemstone;
  r.GeneralAndPhysicalFeatures = p.GeneralAndPhysicalFeatures;
  r.PositiveHumanTraits = p.PositiveHumanTraits;
  r.NegativeHumanTraits = p.NegativeHumanTraits;
  r.BestCareerOptions = p.BestCareerOptions;
  r.DomesticLife = p.DomesticLife;
  r.Health = p.Health;
  return r;
}

std::array<NakshatraInformation, kNakshatraTableRowCount> BuildTable() {
  std::array<NakshatraInformation, kNakshatraTableRowCount> table;
  const auto& paragraphs = NakshatraParagraphTexts();
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = MakeRow(kShortFields[i], paragraphs[i]);
  return table;
}

}  // namespace

const std::array<NakshatraInformationField, kNakshatraInformationFieldCount>& NakshatraInformationFields() {
  using N = NakshatraInformation;
  static const std::array<NakshatraInformationField, kNakshatraInformationFieldCount> fields = {{
      {"Name", &N::Name},
      {"RulingDeva", &N::RulingDeva},
      {"PurposeOfTheDeva", &N::PurposeOfTheDeva},
      {"RulingPlanet", &N::RulingPlanet},
      {"AnimalSymbol", &N::AnimalSymbol},
      {"Symbol", &N::Symbol},
      {"AstronomicalName", &N::AstronomicalName},
      {"Element", &N::Element},
      {"PartOfBody", &N::PartOfBody},
      {"Nature", &N::Nature},
      {"Gender", &N::Gender},
      {"PurposeInLife", &N::PurposeInLife},
      {"Dosha", &N::Dosha},
      {"Temperaments", &N::Temperaments},
      {"BestDirection", &N::BestDirection},
      {"LuckyGemstone", &N::LuckyGemstone},
      {"GeneralAndPhysicalFeatures", &N::GeneralAndPhysicalFeatures},
      {"PositiveHumanTraits", &N::PositiveHumanTraits},
      {"NegativeHumanTraits", &N::NegativeHumanTraits},
      {"BestCareerOptions", &N::BestCareerOptions},
      {"DomesticLife", &N::DomesticLife},
      {"Health", &N::Health},
  }};
  return fields;
}

const std::array<NakshatraInformation, kNakshatraTableRowCount>& NakshatraInformationTable() {
  static const std::array<NakshatraInformation, kNakshatraTableRowCount> table = BuildTable();
  return table;
}

NakshatraInformation& CurrentNakshatraInformation() {
  static NakshatraInformation current;
  return current;
}

int FindNakshatraRow(std::string_view key) {
  for (int i = 0; i < kNakshatraTableRowCount; ++i) {
    if (kShortFields[static_cast<std::size_t>(i)].Name == key) return i;
  }
  return -1;
}

void LoadNakshatraInformation(std::string_view key) {
  NakshatraInformation& current = CurrentNakshatraInformation();
  const int row = FindNakshatraRow(key);
  std::string name = std::move(current.Name);
  // Without a match every field but Name is emptied.
  if (row >= 0) {
    current = NakshatraInformationTable()[static_cast<std::size_t>(row)];
  } else {
    current = NakshatraInformation{};
  }
  current.Name = std::move(name);
}

}  // namespace qra::signstar
