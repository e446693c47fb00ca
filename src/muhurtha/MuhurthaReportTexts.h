#pragma once
// The fixed paragraphs of the Muhurtha analysis report: for each section what
// a "Bad" and what a "Good" rating means to the reader (the overall section
// also has its "Average" paragraph). None depends on the activity, the moment
// or the native.
//
// A section from the nakshatra on is rated "Good" also where its factor is
// merely neutral or its special yoga does not hold at all. Its favourable
// paragraph therefore explains the factor and what a favourable one brings,
// and never says that the chosen moment has it. The weekday's unfavourable
// paragraph speaks in general too: the rules judge the weekday the user
// picked, while the heading names the weekday of the date. Only the overall,
// Tarabala and Chandrabala paragraphs, whose ratings are the judgement
// itself, and most unfavourable paragraphs speak of the moment.
//
// Where a section's word can stand over a line that found its factor only
// neutral and that word's paragraph speaks of the moment (a neutral
// Tarabala or Chandrabala rated "Good", a neutral nakshatra rated "Bad"), the
// report prints the paragraph "in general" instead: it explains the factor
// and claims nothing of the chosen moment.
#include <string_view>

namespace qra::muhurtha::report_texts {

inline constexpr std::string_view kOverallBad =
    "A bad muhurtha is an inauspicious moment, a time that is ill disposed towards the event you have in mind. "
    "At such a moment the combined malefic influences of the planets tend to place obstacles and hindrances in "
    "the path of success. Work begun now is not doomed, but these difficulties will have to be faced and overcome "
    "before the goal can be reached. Where it is possible, it is wiser to look for another moment.";

inline constexpr std::string_view kOverallGood =
    "The word muhurtha itself means an auspicious moment. A good muhurtha shows a time when the influences acting "
    "on an event are well disposed towards it. The combined benefic effects of the planets support the undertaking "
    "and help to bring success in everything begun at this moment. It is a fitting time to make a start with "
    "confidence.";

inline constexpr std::string_view kOverallAverage =
    "Under an average muhurtha the native stands on stable ground. The results of the work begun at this moment "
    "are likely to be neither too good nor too bad. The planets neither hinder nor greatly favour the undertaking; "
    "rather they lend peace and tranquillity to the work, so that it proceeds at an even pace when it is carried "
    "out with care.";

inline constexpr std::string_view kTarabalaBad =
    "Tarabala measures the strength of the star of the chosen moment, counted from the native's birth star. Here "
    "it is malefic, and the native's health needs attention first of all. Fame and prosperity are still within "
    "reach, but they come only after many hurdles have been crossed, and the position as a whole is slightly "
    "detrimental to prosperity. Patience and extra care are advised for anything begun now.";

inline constexpr std::string_view kTarabalaGood =
    "Tarabala measures the strength of the star of the chosen moment, counted from the native's birth star. Here "
    "it is favourable: the native can look forward to gains of wealth and to the enjoyment of life's comforts. The "
    "position also gives the gift of articulate and pleasing speech, and it supports a happy and peaceful personal "
    "life while the work goes forward.";

inline constexpr std::string_view kTarabalaGoodInGeneral =
    "Tarabala is the strength of the star: the nakshatra of a moment is counted from the native's birth star, and "
    "the count shows whether the star supports the native. A favourable Tarabala lets the native look forward to "
    "gains of wealth and to the enjoyment of life's comforts. It gives the gift of articulate and pleasing speech, "
    "and it supports a happy and peaceful personal life while the work goes forward.";

inline constexpr std::string_view kChandrabalaBad =
    "Chandrabala is the strength of the Moon of the chosen moment, counted from the native's birth Moon sign. "
    "Here it is unfavourable: the native may lack mental strength and staying power, and the Moon lends little "
    "support to longevity. Financial stability can be hampered, and personal life may be without the peace and "
    "happiness the native seeks. Decisions taken now deserve a calm second look.";

inline constexpr std::string_view kChandrabalaGood =
    "The Moon is the queen of the solar family and a natural benefic. Through its position and its transits it "
    "has a great bearing on wealth and prosperity. Chandrabala, the strength of the Moon counted from the native's "
    "birth Moon sign, is favourable here; it grants the courage and the perseverance that lasting prosperity "
    "requires, and it steadies the mind for the task ahead.";

inline constexpr std::string_view kChandrabalaGoodInGeneral =
    "The Moon is the queen of the solar family and a natural benefic. Through its position and its transits it "
    "has a great bearing on wealth and prosperity. Chandrabala is the strength of the Moon, counted from the "
    "native's birth Moon sign; a favourable Chandrabala grants the courage and the perseverance that lasting "
    "prosperity requires, and it steadies the mind for the task ahead.";

inline constexpr std::string_view kNakshatraBad =
    "The nakshatra in which the Moon stands at the chosen moment is not auspicious for this work. Inauspicious "
    "nakshatras tend to bring worries, depression and tension. Work begun under them can lead to physical injury "
    "in the course of the work, and they may also bring illness. It is advisable to proceed with great care, or "
    "to choose a moment under a better star.";

inline constexpr std::string_view kNakshatraBadInGeneral =
    "The nakshatra, the star in which the Moon stands, is among the first things an astrologer weighs when "
    "choosing a moment, and every kind of work has stars that suit it and stars to be shunned. Inauspicious "
    "nakshatras tend to bring worries, depression and tension. Work begun under them can lead to physical injury "
    "in the course of the work, and they may also bring illness. Work is therefore best begun under a star that "
    "suits it.";

inline constexpr std::string_view kNakshatraGood =
    "Nakshatras and muhurthas are closely related, and the star of the Moon is among the first things an "
    "astrologer weighs when choosing a moment. Each nakshatra suits some kinds of work better than others. "
    "Work begun under an auspicious nakshatra brings success, fame and fortune, together with wealth, comfort "
    "and pleasure.";

inline constexpr std::string_view kTithiBad =
    "The tithi, the lunar day, of the chosen moment is inauspicious for this work. An inauspicious tithi can bring "
    "financial and personal losses as well as ill health. Money problems may follow, and there may be quarrels "
    "with the people close to the native. It is better to wait for a more favourable lunar day before beginning.";

inline constexpr std::string_view kTithiGood =
    "Time is the most powerful factor of any work, and the tithi, the lunar day, is the foundation of time in "
    "muhurtha. An auspicious tithi gives the native the chance to act at the right time, and work begun on such "
    "a lunar day moves towards progress, welfare and happiness.";

inline constexpr std::string_view kWeekdayBad =
    "Each weekday carries the nature of its ruling planet, and some days are ill suited to a given kind of work. "
    "Work started on an inauspicious day often yields no good result; it may stop abruptly and bring heavy "
    "financial loss. Countless obstacles can stand in the way, and success, if it comes, may be small. Choosing a "
    "better day is strongly advised.";

inline constexpr std::string_view kWeekdayGood =
    "The weekday should always be considered before a new venture is begun, for each day carries the nature of "
    "its ruling planet, and every kind of work has days that suit it. Work started on an auspicious weekday "
    "proceeds without hindrance and succeeds.";

inline constexpr std::string_view kHinduMonthBad =
    "The Hindu month in which the chosen date falls is inauspicious for this venture. Ventures begun in "
    "inauspicious Hindu months can bring hardship, misfortune, losses and even disasters. The work may come to an "
    "abrupt end, and personal life may lose its peace. Where possible, the start should be moved to a more "
    "favourable month.";

inline constexpr std::string_view kHinduMonthGood =
    "The Hindu months are the lunar months of the Hindu calendar, and each of them favours some undertakings more "
    "than others. Work begun in an auspicious Hindu month brings great benefit. It opens the way to wealth and "
    "riches, to fame and fortune, and to the fulfilment of the native's wishes.";

inline constexpr std::string_view kLagnaBad =
    "The lagna, the sign rising at the chosen moment, is unfavourable. Under an unfavourable lagna the native runs "
    "the risk of financial and personal losses and should take good care of health. Important elections, long "
    "journeys and business tours are best avoided at such a time.";

inline constexpr std::string_view kLagnaGood =
    "People strongly influenced by the lagna are quick and direct by nature, often acting before they pause to "
    "think. The lagna is the sign rising on the eastern horizon, and a favourable lagna marks the best time to "
    "start something new. The energy of a favourable rising sign carries the work forward from its very "
    "beginning.";

inline constexpr std::string_view kRashiBad =
    "The rashi, the sign of the Moon at the chosen moment, is unfavourable for this work. The combined malefic "
    "effects of the planets place obstacles and hindrances in the way of success. These must be recognised and "
    "overcome before the native can reach the goals set for this undertaking.";

inline constexpr std::string_view kRashiGood =
    "The rashi, the sign in which the Moon stands, plays an important part in choosing the time for new work, for "
    "the Moon colours the mind in which the work is begun. Favourable rashis bring wealth and riches, fame and "
    "fortune, and help the native to see wishes fulfilled.";

inline constexpr std::string_view kKaranaBad =
    "The karana, the half of the lunar day, at the chosen moment is inauspicious. Under an inauspicious karana no "
    "good work or religious ritual should be undertaken, and long tours and journeys are best avoided. Health "
    "should be minded, and many obstacles may stand before what little success can be had.";

inline constexpr std::string_view kKaranaGood =
    "The karana, the half of the lunar day, is an often neglected part of muhurtha, yet it quietly colours every "
    "moment. Each karana has a character of its own, and some are to be shunned for new work. Favourable karanas "
    "bring wealth, good health and a good personal life, and they support success in all undertakings.";

inline constexpr std::string_view kYogaBad =
    "The yoga of the chosen moment, formed by the joined longitudes of the Sun and the Moon, is unfavourable. "
    "Under an unfavourable yoga nothing seems to go smoothly: tasks fail to reach completion, a new business may "
    "end in loss, and even a holiday can fall apart through an accident or ill health. Caution is advised for "
    "anything begun now.";

inline constexpr std::string_view kYogaGood =
    "The yoga of a moment is formed by the joined longitudes of the Sun and the Moon; most of the twenty-seven "
    "yogas are favourable and some are not. Under a favourable yoga the native excels in commerce and "
    "communication and gains fame and fortune, wealth and property, peace and happiness. Auspicious yogas bring "
    "success to all undertakings.";

inline constexpr std::string_view kSiddhaYogaBad =
    "The influence of Siddha Yoga is unfavourable at the chosen moment. Under its unfavourable effects all "
    "auspicious work should be avoided, as it can bring misfortune, worry and despair. It is better to wait for a "
    "moment at which the weekday and the lunar day stand in harmony.";

inline constexpr std::string_view kSiddhaYogaGood =
    "Siddha Yoga, formed when the weekday and the lunar day stand in harmony, is one of the most benefic yogas. "
    "Under Siddha Yoga any new work or venture may be taken up with the assurance of success, and the yoga brings "
    "a happy and peaceful personal life as well.";

inline constexpr std::string_view kSarvarthaSiddhaYogaGood =
    "Sarvartha Siddha Yoga, formed by the weekday together with the nakshatra of the Moon, is favourable in all "
    "circumstances and for all purposes, as its name says. Acts begun under it succeed, personal life is happy "
    "and tranquil, and financial gains follow, among them business deals that have long been awaited.";

inline constexpr std::string_view kMrityuYogaBad =
    "Mrityu Yoga, formed by an ill-matched weekday and lunar day, is inauspicious. No auspicious work, important "
    "election, long tour or journey should be undertaken under it. Health needs special care while this yoga is "
    "in force.";

inline constexpr std::string_view kDaghdaYogaBad =
    "Daghda Yoga, the burnt union of the weekday and the nakshatra, is inauspicious. No auspicious work should be "
    "done under it, and journeys and business deals are best avoided until it has passed.";

inline constexpr std::string_view kYamaghataYogaBad =
    "Like Mrityu Yoga and Daghda Yoga, Yamaghata Yoga is malefic. Under it no good work should be begun, no "
    "important election made and no long tour or journey undertaken. Special care should be taken of health.";

inline constexpr std::string_view kTripushkarYogaGood =
    "Tripushkar Yoga is a rare union of weekday, lunar day and nakshatra whose effects are said to come threefold. "
    "Under this yoga the native may inherit ancestral property and wealth, and gains fame and fortune through the "
    "native's own efforts. It also brings fine health and a happy personal life.";

inline constexpr std::string_view kDvipushkarYogaBad =
    "The effects of Dvipushkar Yoga tend to repeat themselves twice. As it is inauspicious here, whatever goes "
    "wrong under it may go wrong a second time, so good elections and long tours and journeys should be avoided "
    "while it holds.";

inline constexpr std::string_view kSaraswatiYogaBad =
    "Saraswati Yoga is the union that governs learning and knowledge. When its influence is unfavourable, all "
    "auspicious work should be avoided, as it can bring misfortune, worry and despair. Studies and new learning "
    "in particular are better begun at another time.";

inline constexpr std::string_view kSaraswatiYogaGood =
    "Saraswati Yoga, named after the goddess of learning, favours everything connected with education and "
    "knowledge. Under this yoga any work or venture related to study and learning may be taken up with the "
    "assurance of success. Personal life, too, is happy and peaceful.";

inline constexpr std::string_view kAmritaSiddhiYogaGood =
    "After Siddha Yoga, Amrita Siddhi Yoga is the most auspicious of the yogas. Formed when a weekday meets the "
    "one nakshatra paired with that day, it blesses what is begun under it like nectar. Work started under this "
    "yoga is praised by others and goes on to success without obstruction.";

}  // namespace qra::muhurtha::report_texts
