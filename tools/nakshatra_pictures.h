#pragma once
// The 27 nakshatra pictures, in the order of the nakshatra table, one row
// each:
//
//   X(name, file, planet, symbol, figure)
//
//   name    the key the program looks the picture up by, as the table's Name;
//   file    the file in src/signstar/pictures/nakshatra/, without ".png";
//   planet  the ruling planet, whose colours the card takes: 0 Ketu, 1 Venus,
//           2 Sun, 3 Moon, 4 Mars, 5 Rahu, 6 Jupiter, 7 Saturn, 8 Mercury;
//   symbol  what the figure shows: the row's Symbol exactly as the table
//           spells it; where it names several ("A Bow / A House"), the figure
//           shows each of them;
//   figure  the drawing function in draw_signstar_pictures.cpp.
//
// The picture test reads this list too (without Qt): it holds name, symbol
// and planet to the table, so a changed Symbol asks for a new drawing.
#define QRA_NAKSHATRA_PICTURES(X)                                                                \
  X("Ashwini", "ashwini", 0, "Head of a Horse", DrawHorseHead)                                   \
  X("Bharani", "bharani", 1, "Yoni ( Female Sexual Organ)", DrawYoni)                            \
  X("Krittika", "krittika", 2, "A Razor", DrawRazor)                                             \
  X("Rohini", "rohini", 3, "A Chariot", DrawChariot)                                             \
  X("Mrigasira", "mrigasira", 4, "Head of a Deer", DrawDeerHead)                                 \
  X("Ardra", "ardra", 5, "Precious Stone", DrawTeardropGem)                                      \
  X("Punarvasu", "punarvasu", 6, "A Bow / A House", DrawBowAndHouse)                             \
  X("Pushya", "pushya", 7, "A Circle / A Flower/ An Arrow", DrawCircleFlowerAndArrow)            \
  X("Ashlesha", "ashlesha", 8, "A Serpent", DrawSerpent)                                         \
  X("Magha", "magha", 0, "A House or a Palaquin", DrawPalanquin)                                 \
  X("Poorva Phalguni", "poorva_phalguni", 1, "A Fire Place", DrawFirePlace)                      \
  X("Uttara Phalguni", "uttara_phalguni", 2, "A Small Bed", DrawBed)                             \
  X("Hasta", "hasta", 3, "The Fist", DrawFist)                                                   \
  X("Chitra", "chitra", 4, "A Pearl", DrawPearl)                                                 \
  X("Swati", "swati", 5, "A Coral", DrawCoral)                                                   \
  X("Vishakha", "vishakha", 6, "A Potter's Wheel", DrawPottersWheel)                             \
  X("Anuradha", "anuradha", 7, "A Lotus Flower", DrawLotus)                                      \
  X("Jyeshtha", "jyeshtha", 8, "An Umbrella", DrawUmbrella)                                      \
  X("Moola", "moola", 0, "Tail of a Lion", DrawLionTail)                                         \
  X("Purva Ashadha", "purva_ashadha", 1, "Tusk of an Elephant / A Handfan", DrawTuskAndFan)      \
  X("Uttara Ashadha", "uttara_ashadha", 2, "A Small Cot", DrawCot)                               \
  X("Shravana", "shravana", 3, "An Ear /An Arrow / Three Footprints", DrawEarArrowAndFootprints) \
  X("Dhanistha", "dhanistha", 4, "A Musical Drum / A Flute", DrawDrumAndFlute)                   \
  X("Shatabhisha", "shatabhisha", 5, "Hundred Flowers / A Circle", DrawHundredFlowers)           \
  X("Poorva Bhadrapada", "poorva_bhadrapada", 6, "A Sword", DrawSword)                           \
  X("Uttara Bhadrapada", "uttara_bhadrapada", 7, "Twins or the Number Two", DrawTwinFigures)     \
  X("Revati", "revati", 8, "A Fish", DrawFish)
