// The six interpretation paragraphs of each nakshatra: general and physical
// features, positive traits, negative traits, careers, domestic life and
// health. Plain UTF-8 text; the degree sign is U+00B0.
#include "signstar/NakshatraTexts.h"

namespace qra::signstar {
namespace {

constexpr std::array<NakshatraParagraphs, 27> kParagraphs = {{
    // 0 Ashwini
    {
        // GeneralAndPhysicalFeatures
        "Ashwini is the first nakshatra of the zodiac and covers 0° to 13°20' of Aries. Its ruling "
        "planet is Ketu and its deities are the Ashwina Kumara, the twin horsemen who heal the gods, "
        "so the star stands for beginnings, speed and the power to restore what is broken. Its symbol "
        "is the head of a horse. Those born with the Moon here usually have a lean, active build, a "
        "broad forehead, bright and alert eyes and a quick stride; they tend to look younger than "
        "their years and seldom sit still for long.",
        // PositiveHumanTraits
        "Ashwini natives are pioneers by instinct. They act at once where others deliberate, and "
        "their speed is matched by a genuine wish to help: many feel drawn to heal, rescue or repair, "
        "as the divine physicians did. They are honest, cheerful and generous with their time, learn "
        "new skills quickly and carry an easy confidence that lifts the people around them. Their "
        "Deva temperament gives them good manners and a sincere sense of right conduct, while Ketu "
        "lends them an intuitive, almost uncanny grasp of what a situation needs before it is spoken.",
        // NegativeHumanTraits
        "The same speed makes them impatient. They start more projects than they finish, grow "
        "restless once the first excitement fades and may take decisions without weighing the "
        "consequences. Ketu can make them headstrong and secretive about their real motives, and they "
        "dislike being advised, even by people who know better. Under pressure they can be blunt to "
        "the point of rudeness, and their Vata nature inclines them to worry, sleep badly and scatter "
        "their energy in many directions.",
        // BestCareerOptions
        "Medicine, surgery and emergency care, rescue services, veterinary work, physiotherapy, sport "
        "and athletics, horse breeding and riding, transport and courier services, the armed forces, "
        "and any new venture where speed and the first move decide success.",
        // DomesticLife
        "Ashwini natives are devoted to their families and protective of their children, though they "
        "need room to move. Marriage is usually happy when the partner accepts their independence; "
        "quarrels in the early years of married life are common and ease with maturity.",
        // Health
        "Ashwini rules the upper part of the feet, so sprains and injuries of the feet, headaches, "
        "sudden fevers and accidents caused by haste are typical. Regular rest and a warm, grounding "
        "diet keep their Vata in balance.",
    },
    // 1 Bharani
    {
        // GeneralAndPhysicalFeatures
        "Bharani spans 13°20' to 26°40' of Aries, the heart of the Ram's sign. It is ruled by Venus "
        "and presided over by Yamaraja, the stern judge who weighs every deed and carries souls "
        "across the threshold of death. Its symbol is the yoni, the womb that holds and brings forth "
        "life, so Bharani speaks of birth, restraint and the bearing of heavy loads. Natives often "
        "have a sturdy, well-knit body, a wide face with full lips, shining eyes and a firm, "
        "unhurried walk that reflects the elephant, their animal.",
        // PositiveHumanTraits
        "People of Bharani have great staying power. Whatever they take up, they carry to its end, "
        "and they do not shrink from the hard or unpleasant tasks that others avoid. Venus gives them "
        "a strong sense of beauty, a love of music and good food, and a warm, expressive nature that "
        "draws friends easily. They speak their mind truthfully, keep their word and defend the weak "
        "with real courage. Yamaraja's influence makes them fair judges of character and gives them a "
        "mature, responsible outlook even when young.",
        // NegativeHumanTraits
        "Bharani natives can be extreme: they love or hate, indulge or renounce, with little in "
        "between. Their Pitta nature and the star's ferocious side show in sudden flashes of temper "
        "and in a stubborn refusal to give way once they have chosen a course. They may be jealous in "
        "love, slow to forgive a slight, and restless under any authority. At times they chase "
        "pleasure and comfort too hard, and their frankness can wound people who expected a gentler "
        "word.",
        // BestCareerOptions
        "Law and the judiciary, administration, obstetrics and midwifery, fertility and child care, "
        "hospice and funeral services, entertainment, fashion and cosmetics, hotels and catering, "
        "agriculture and seed work, and any job that calls for discipline and endurance.",
        // DomesticLife
        "Family matters a great deal to them, and they carry their duties to parents and children "
        "seriously. Married life brings warmth and passion, but jealousy and clashes of will need to "
        "be handled with patience on both sides.",
        // Health
        "Bharani rules the soles of the feet. Injuries to the soles, trouble with the reproductive "
        "organs, skin eruptions, fevers and ailments arising from excess heat or over-indulgence in "
        "rich food are the usual complaints.",
    },
    // 2 Krittika
    {
        // GeneralAndPhysicalFeatures
        "Krittika runs from 26°40' of Aries to 10°00' of Taurus, its first quarter in the fiery Ram "
        "and its other three in the earthy Bull. The star cluster of the Pleiades marks it, the Sun "
        "rules it and Agni, the god of fire, is its deity. Its symbol is a razor or a blade, the edge "
        "that cuts, cleans and refines. Those born under it tend to have a medium height, a strong "
        "neck and shoulders, a prominent nose, a clear and radiant complexion and a direct, searching "
        "gaze.",
        // PositiveHumanTraits
        "Krittika gives a sharp intellect and a fearless will. Its natives see through pretence "
        "quickly and say what is true, which makes them trusted advisers and honest critics. Like "
        "Agni they purify: they have high standards, work hard to keep them and help others to burn "
        "away bad habits. The Sun grants them dignity, ambition and the capacity to lead, and they "
        "can be remarkably tender and nurturing towards those they take under their care, especially "
        "children and students.",
        // NegativeHumanTraits
        "The blade can turn against others. Krittika natives may be sarcastic, fault-finding and "
        "quick to anger, and their criticism is often harsher than they intend. Pride makes it hard "
        "for them to admit a mistake or to accept help. The Rakshasa temperament of the star adds a "
        "combative streak, so they may hold grudges and fight battles that could have been avoided. "
        "When thwarted they can become stubborn, restless and difficult to reason with.",
        // BestCareerOptions
        "Military and police service, surgery and dentistry, metal work and engineering, cooking and "
        "catering, fire services, teaching and coaching, criticism and editing, government "
        "administration and any leading role that needs courage and a firm decision.",
        // DomesticLife
        "They are loyal and protective towards their family, though their strict standards can make "
        "them demanding parents and partners. Married life improves when they temper criticism with "
        "warmth.",
        // Health
        "Krittika rules the head. Headaches, fevers, burns, eye strain, acne and inflammations, as "
        "well as problems of the throat and neck in the Taurus part of the star, are their typical "
        "complaints.",
    },
    // 3 Rohini
    {
        // GeneralAndPhysicalFeatures
        "Rohini occupies 10°00' to 23°20' of Taurus and contains Aldebaran, the red eye of the Bull. "
        "The Moon is its lord and finds here its favourite home, while Brahma, the creator of the "
        "universe, is its deity, so the star stands for growth, fertility and the making of beautiful "
        "things. Its symbol is a chariot, the vehicle that carries wealth and pleasure forward. "
        "Rohini natives are usually graceful and attractive, with large expressive eyes, a soft "
        "voice, a fair or glowing complexion and a pleasing, well-proportioned body.",
        // PositiveHumanTraits
        "Rohini people are charming, gentle and cultured. They have refined taste, a love of art, "
        "music and nature, and a talent for making any place comfortable and welcoming. Brahma's "
        "creativity gives them fertile ideas and the patience to bring them to fruition, and the "
        "fixed nature of the star lends them steadiness once they have committed. They are good "
        "conversationalists, kind to the poor, attentive to their parents and able to gather wealth "
        "through careful and honest effort.",
        // NegativeHumanTraits
        "Their love of comfort can slide into possessiveness and materialism. Rohini natives may "
        "cling to people, money and habits, and become jealous when they feel their security is "
        "threatened. They are sensitive to criticism and can sulk or brood for a long time. Their "
        "moods follow the waxing and waning of the Moon, and a tendency to indulge the senses may "
        "lead to laziness, overspending or overeating. When they dislike something, they resist "
        "change with great obstinacy.",
        // BestCareerOptions
        "Agriculture, horticulture and dairy farming, the food and hotel trade, fashion, cosmetics "
        "and jewellery, music, painting and film, interior decoration, banking and trade in luxury "
        "goods, and any creative work that turns raw material into something of value.",
        // DomesticLife
        "Rohini natives make affectionate spouses and devoted parents and love a well-kept home. "
        "Possessiveness is their chief risk in marriage; otherwise domestic life is usually "
        "prosperous and contented.",
        // Health
        "Rohini rules the forehead. Colds, sore throats, problems of the face and sinuses, water "
        "retention and ailments of excess Kapha, such as weight gain and sluggish digestion, are "
        "typical for them.",
    },
    // 4 Mrigasira
    {
        // GeneralAndPhysicalFeatures
        "Mrigasira extends from 23°20' of Taurus to 6°40' of Gemini, with two quarters in each sign, "
        "and is marked by the small head of Orion. Mars is its ruling planet and Chandra, the Moon as "
        "lord of the mind, is its deity. Its symbol is the head of a deer, the gentle animal that is "
        "always searching, always alert to the slightest sound. Natives are often slim and tall, with "
        "long limbs, fine features, bright restless eyes and a light, graceful way of moving; many "
        "keep a youthful appearance well into later life.",
        // PositiveHumanTraits
        "Mrigasira natives are curious seekers. They love to explore, travel, read and question, and "
        "their minds are lively, witty and quick to connect ideas. Chandra makes them sensitive and "
        "sympathetic, while Mars gives them the energy to pursue what interests them. They are gentle "
        "in manner, courteous and sociable, have a good sense of humour and enjoy sharing what they "
        "have learned. Their Deva temperament keeps them idealistic and fair, and they often have a "
        "gift for research, writing and conversation.",
        // NegativeHumanTraits
        "The search can become endless. Mrigasira natives may be restless, fickle and unable to "
        "settle on one path, one place or one person, and they are easily unsettled by suspicion or "
        "doubt. Their curiosity turns into nervous anxiety when they lack direction. Mars can make "
        "them quarrelsome and sharp in speech, and they may be timid about facing problems directly, "
        "preferring to run like the deer. They often spend money as quickly as they earn it.",
        // BestCareerOptions
        "Research and investigation, writing and journalism, teaching and languages, travel and "
        "tourism, textiles and clothing, real estate, music and poetry, sales and communication, and "
        "science or engineering work that rewards a questioning mind.",
        // DomesticLife
        "They are affectionate and loyal in family life, but their need for variety can cause "
        "friction with a partner. Marriage settles well when they find a companion who shares their "
        "interests and curiosity.",
        // Health
        "Mrigasira rules the eye brows. Eye troubles, throat infections and hoarseness, shoulder "
        "pains, allergies, nervous exhaustion and fevers from excess Pitta are the ailments to watch.",
    },
    // 5 Ardra
    {
        // GeneralAndPhysicalFeatures
        "Ardra lies wholly in Gemini, from 6°40' to 20°00', and is marked by Betelgeuse, the red "
        "shoulder of Orion. Rahu rules it and Rudra, the storm form of Shiva, is its deity; the star "
        "carries the force of the thunderstorm that clears the air by tearing down what is old. Its "
        "symbol is a precious stone, often read as a teardrop, for Ardra means moist and its lessons "
        "tend to come through hardship. Natives are usually of medium height with a strong frame, "
        "intense or piercing eyes, a slightly rough voice and an expressive, changeable face.",
        // PositiveHumanTraits
        "Ardra natives are sharp thinkers with a real hunger for knowledge. They question everything, "
        "are not afraid of difficult truths and can see through complex problems that confuse others. "
        "Rahu gives them originality and skill with new technology, and the storm of Rudra leaves "
        "them resilient: after every setback they rebuild, wiser and stronger. They are hard-working, "
        "frank and capable of deep compassion for suffering, having often known it themselves, and "
        "they can renew tired institutions with fresh ideas.",
        // NegativeHumanTraits
        "The storm also rages inside. Ardra natives can be moody, short-tempered and destructive when "
        "hurt, and they sometimes say wounding things they later regret. Rahu brings restlessness, a "
        "love of controversy and a tendency to take shortcuts or ignore the rules. They may be "
        "ungrateful to those who helped them, critical of everything and unable to relax. Emotional "
        "turmoil and periods of sadness are common, and they can be careless with money and health "
        "alike.",
        // BestCareerOptions
        "Research and analysis, computers and software, electronics and electrical work, chemistry "
        "and pharmacy, surgery, psychology and counselling, journalism, translation, crisis "
        "management, and any field that deals with storms, breakdowns or radical reform.",
        // DomesticLife
        "Domestic life often has its ups and downs, with tension or separation at times. They become "
        "caring partners and parents once they learn to express their feelings calmly instead of in "
        "bursts.",
        // Health
        "Ardra rules the eyes, which are easily strained or inflamed. Throat and ear infections, "
        "asthma, dry coughs and nerve pains follow Vata imbalance, and exposure to cold and damp "
        "brings sudden illness; warmth, regular meals and calm help most.",
    },
    // 6 Punarvasu
    {
        // GeneralAndPhysicalFeatures
        "Punarvasu covers 20°00' of Gemini to 3°20' of Cancer: three quarters lie in the sign of the "
        "Twins and the last in the Crab. Pollux, the brighter twin, marks it. Jupiter is its lord and "
        "Aditi, the boundless mother of the gods, is its deity, and the name means the return of the "
        "light, a second chance after loss. Its symbols are a bow and a house, the arrow that returns "
        "to its quiver and the shelter one comes home to. Natives tend to be tall or of good height, "
        "with a long face, a gentle expression, large eyes and a pleasant, reassuring presence.",
        // PositiveHumanTraits
        "Punarvasu natives are kind, patient and optimistic. Like Aditi they make room for everyone, "
        "and people find comfort and safety in their company. They recover from misfortune with "
        "remarkable grace and can start again without bitterness. Jupiter gives them wisdom, faith, a "
        "love of learning and a generous, ethical outlook; they are content with simple things, "
        "honest in their dealings and often gifted as teachers, writers and speakers. Their Deva "
        "temperament keeps them trusting and good-hearted.",
        // NegativeHumanTraits
        "Their easy-going nature can make them lack drive, and they may drift rather than pursue a "
        "clear aim. Punarvasu natives are sometimes too trusting, giving chances to those who abuse "
        "them, and they can be naive in money matters. Their mutable nature makes them changeable, "
        "fond of travel and slow to settle, and they may repeat the same mistakes before they learn. "
        "Some are inclined to preach, and a few hide inner restlessness behind a calm face.",
        // BestCareerOptions
        "Teaching and education, philosophy and religion, writing and publishing, counselling and "
        "social work, hotels, travel and shipping, architecture and building, healing and nursing, "
        "and trades dealing with houses, shelter or reconstruction.",
        // DomesticLife
        "Home and family are central to them, and they are devoted to their parents and children. "
        "Married life is usually harmonious, though it may begin late or after an earlier "
        "relationship has ended.",
        // Health
        "Punarvasu rules the nose. Colds, sinus congestion, nasal and lung complaints, ear trouble, "
        "liver weakness and ailments of the stomach and chest in the Cancer part of the star are the "
        "common ones.",
    },
    // 7 Pushya
    {
        // GeneralAndPhysicalFeatures
        "Pushya lies in Cancer from 3°20' to 16°40' and includes the degree where Jupiter is exalted, "
        "which is why tradition counts it among the most auspicious stars. Saturn rules it and "
        "Brihaspati, the teacher and priest of the gods, is its deity; the name means nourishing. Its "
        "symbols are a circle, a flower and an arrow: completeness, blossoming and aim. Pushya "
        "natives generally have a well-proportioned, fleshy build, a round and pleasant face, a calm "
        "expression and a measured, dignified manner.",
        // PositiveHumanTraits
        "Pushya gives a caring, dutiful and deeply responsible character. Natives nourish others in "
        "every sense, feeding, teaching and protecting, and they are happiest when they are useful. "
        "Brihaspati makes them learned, religious and respectful of tradition, while Saturn gives "
        "patience, discipline and the capacity for sustained, methodical work. They are honest, "
        "modest about their achievements and reliable in a crisis, and their word carries weight "
        "because they rarely give it lightly.",
        // NegativeHumanTraits
        "Pushya natives can become rigid and orthodox, insisting that there is only one proper way to "
        "do things. They may worry too much about duty and security, taking on others' burdens until "
        "they are exhausted and then feeling unappreciated. Saturn can bring a streak of pessimism "
        "and self-doubt, and their wish to protect may turn into interference in other people's "
        "lives. Some are stubborn and self-righteous when their values are questioned.",
        // BestCareerOptions
        "Teaching and religious work, counselling, politics and public administration, law, banking "
        "and financial management, food, dairy and catering, nursing and child care, agriculture, "
        "real estate and charitable institutions.",
        // DomesticLife
        "Pushya natives are devoted to their families and often carry responsibility for parents and "
        "siblings from an early age. Marriage is stable and dutiful, though they must leave room for "
        "warmth alongside obligation.",
        // Health
        "Pushya rules the face. Chest congestion, coughs, digestive weakness, gastric ulcers, skin "
        "rashes on the face and ailments caused by worry or overwork are typical for them.",
    },
    // 8 Ashlesha
    {
        // GeneralAndPhysicalFeatures
        "Ashlesha fills the last part of Cancer, from 16°40' to 30°00', and ends at the junction of "
        "water and fire where Cancer gives way to Leo, a sensitive point in the zodiac. Mercury is "
        "its lord and the Naga, the serpent deity, presides over it, giving the star the coiling, "
        "hypnotic and penetrating qualities of the snake. Its symbol is a coiled serpent. Those born "
        "here often have a compact or wiry body, a square face, small but intense eyes with a fixed "
        "gaze, and a quiet, watchful bearing that others find hard to read.",
        // PositiveHumanTraits
        "Ashlesha natives have a penetrating intelligence. They understand hidden motives, read "
        "situations quickly and can keep a secret better than anyone. Mercury gives them skill with "
        "words, a persuasive tongue and a talent for strategy, research and business. They are "
        "resourceful in difficulty, protective of the people they love and capable of great loyalty "
        "once trust is established. Like the serpent that sheds its skin, they can transform "
        "themselves completely and emerge from crises renewed.",
        // NegativeHumanTraits
        "The serpent's power can be misused. Ashlesha natives may be secretive, suspicious and "
        "manipulative, using their insight to control others rather than to help them. They can be "
        "cunning in speech, quick to take offence and slow to forget an injury. Their Rakshasa "
        "temperament may bring moods of coldness or a sharp, stinging tongue. Fear of betrayal often "
        "makes them guarded, and they may trust very few people, sometimes not even those closest to "
        "them.",
        // BestCareerOptions
        "Research and investigation, psychology and psychiatry, medicine and pharmacy, toxicology, "
        "politics and diplomacy, business strategy, writing, astrology and the occult, yoga and "
        "tantra, and trades dealing with petroleum, chemicals or serpents.",
        // DomesticLife
        "Ashlesha natives often carry heavy responsibilities at home. Married life needs openness and "
        "trust to flourish; they are deeply attached to their partner but may hide their feelings.",
        // Health
        "Ashlesha rules the ears, and ear troubles are common. Nervous tension, acidity and digestive "
        "upsets, joint pains and allergies also trouble them, and they react strongly to drugs, "
        "poisons and stale food, so a clean, simple diet serves them well.",
    },
    // 9 Magha
    {
        // GeneralAndPhysicalFeatures
        "Magha opens the sign of Leo, covering 0°00' to 13°20', and is crowned by Regulus, the royal "
        "star at the Lion's heart. Ketu is its ruling planet and the Pitara, the ancestors, are its "
        "deities, so the star speaks of lineage, inheritance, honour and the throne. Its symbol is a "
        "house or a palanquin, the seat in which kings and nobles were carried. Magha natives usually "
        "have a strong, imposing physique, a broad chest and face, a proud carriage and a commanding "
        "voice; even quiet ones seem to take up space in a room.",
        // PositiveHumanTraits
        "Magha natives are born to lead. They carry themselves with natural authority, respect "
        "tradition and feel a duty to uphold the name of their family or community. They are "
        "generous, warm-hearted and loyal to those who serve them well, and they give their best when "
        "honoured and trusted. Ketu gives them a quiet spiritual depth beneath the royal exterior and "
        "a sense that they are part of something older and larger than themselves. Many rise to "
        "positions of status and keep them through dignity and hard work.",
        // NegativeHumanTraits
        "Pride is the great weakness of Magha. Its natives may demand respect before earning it, look "
        "down on those they consider inferior and react fiercely to any slight to their dignity. They "
        "can be domineering, stubborn and attached to status, titles and appearances. Their Rakshasa "
        "temperament may show as arrogance or a hot temper, and Ketu sometimes brings sudden "
        "reversals that wound their self-esteem. They may live in the past and resist new ways.",
        // BestCareerOptions
        "Government and politics, administration and management, the judiciary, history, archaeology "
        "and genealogy, heritage and museum work, the entertainment world, real estate and family "
        "business, and any position of leadership or ceremonial authority.",
        // DomesticLife
        "Family honour and ancestral customs are important to them. They are proud, protective "
        "parents and faithful partners, though they expect to be treated as the head of the "
        "household.",
        // Health
        "Magha rules the lips and chin. Heart and blood-pressure problems, spinal and back pains, "
        "complaints of the mouth and lips, and ailments arising from excess Kapha and a rich diet are "
        "the usual risks.",
    },
    // 10 Poorva Phalguni
    {
        // GeneralAndPhysicalFeatures
        "Poorva Phalguni lies in Leo from 13°20' to 26°40', marked by Delta Leonis in the Lion's "
        "back. It is ruled by Venus, and its deity Bhaga is the god of good fortune, delight and the "
        "enjoyment of wealth, so the star stands for pleasure, rest, romance and creative play. Its "
        "symbol is a fire place, the hearth around which family and friends gather in comfort. "
        "Natives tend to be attractive and well-groomed, with a pleasing face, a warm smile, soft and "
        "lustrous eyes and a relaxed, easy manner that puts others at ease.",
        // PositiveHumanTraits
        "Those born under Poorva Phalguni are friendly, affectionate and generous. They love beauty, "
        "art, music and good company, and they know how to turn an ordinary day into a celebration. "
        "Venus gives them charm, good taste and a talent for the arts, and Bhaga grants them luck in "
        "money and social life. They are loyal friends, warm hosts and devoted lovers, honest in "
        "speech and ready to share their good fortune. Their presence brings comfort and joy to the "
        "people around them.",
        // NegativeHumanTraits
        "The love of pleasure can become indulgence. Poorva Phalguni natives may be lazy, vain and "
        "too fond of luxury, spending freely to keep up appearances. They can be impulsive in love, "
        "easily flattered and unwilling to face hard or dull work. The ferocious side of the star "
        "shows when their comfort or pride is threatened: they may react with sudden anger or sharp "
        "words. Some become self-centred and expect others to serve their needs.",
        // BestCareerOptions
        "Arts, music, dance and film, fashion, beauty and cosmetics, the hotel and entertainment "
        "trade, event and wedding planning, photography, public relations, luxury goods, and any "
        "creative work that gives pleasure to others.",
        // DomesticLife
        "They are romantic and devoted partners who enjoy a comfortable home and children. Marriage "
        "usually brings happiness and status, provided that vanity and extravagance do not strain the "
        "household.",
        // Health
        "Poorva Phalguni rules the right hand. The heart, back and reproductive organs are their weak "
        "points, and blood disorders or heat-related complaints follow indulgence; moderation in "
        "food, drink and late nights protects their Pitta.",
    },
    // 11 Uttara Phalguni
    {
        // GeneralAndPhysicalFeatures
        "Uttara Phalguni spans 26°40' of Leo to 10°00' of Virgo, with its first quarter in the Lion "
        "and three in the Virgin, and is marked by Denebola, the Lion's tail. The Sun is its lord and "
        "Aryama, lord of the honoured ancestors and guardian of friendship, contracts and "
        "hospitality, is its deity. Its symbol is a small bed, the back legs of the couch: where the "
        "previous star rests, this one commits. Natives are usually tall and well-built, with a long "
        "face, a prominent nose, a clear forehead and a composed, dependable expression.",
        // PositiveHumanTraits
        "Uttara Phalguni natives are reliable, kind and helpful. They keep their promises, honour "
        "agreements and make excellent friends and partners in business and life. Aryama gives them a "
        "strong social conscience and a love of fair dealing, and the Sun adds leadership, "
        "self-respect and a wish to be of service. They work steadily towards their goals, organise "
        "well and often become the person others rely on to hold things together. They are generous "
        "with help and advice and respected for their integrity.",
        // NegativeHumanTraits
        "Their wish to be needed can make them over-responsible and controlling. Uttara Phalguni "
        "natives may find it hard to delegate, grow proud of their own reliability and become "
        "critical when others fall short of their standards. Some are stubborn and unwilling to admit "
        "that a commitment has failed. They may neglect their own needs in service to others and then "
        "feel resentful. In the Virgo part of the star, worry and fussiness over details increase.",
        // BestCareerOptions
        "Government and public service, management and administration, social work, charitable "
        "bodies, human resources, law and contracts, diplomacy, teaching, medicine, marriage "
        "counselling and any work built on partnerships and agreements.",
        // DomesticLife
        "Marriage is important to them, and they usually make faithful, steady and caring spouses. "
        "Family life is generally happy and well organised, with strong bonds of duty towards "
        "relatives.",
        // Health
        "Uttara Phalguni rules the left hand. Their digestion and intestines are sensitive, the liver "
        "needs care, and hand and back pains, gas and poor circulation appear when they overwork and "
        "neglect rest.",
    },
    // 12 Hasta
    {
        // GeneralAndPhysicalFeatures
        "Hasta lies entirely in Virgo, from 10°00' to 23°20', and is formed by the five stars of "
        "Corvus, the Crow, which resemble an open hand. The Moon is its ruling planet and Aditya, the "
        "Sun as the giver of light and life, is its deity, so the star brings skill, clarity and the "
        "power to grasp what one wants. Its symbol is the fist, the hand that closes firmly on its "
        "aim. Hasta natives are usually of medium height with well-shaped hands and long fingers, a "
        "bright face, a quick smile and nimble, graceful movements.",
        // PositiveHumanTraits
        "Hasta natives are clever, skilful and resourceful. They are good with their hands and "
        "equally good with their minds, able to craft, repair, heal or perform with precision. The "
        "Moon makes them sensitive, imaginative and attuned to other people's needs, while Aditya "
        "gives them cheerfulness, confidence and a practical intelligence. They are industrious, "
        "persuasive and witty, and many have a talent for humour, mimicry or sleight of hand. Their "
        "Deva temperament makes them helpful, courteous and honest at heart.",
        // NegativeHumanTraits
        "Their cleverness can turn into cunning. Hasta natives may use their skill to manipulate or "
        "to get their way by indirect means, and some are prone to restlessness and nervous worry. "
        "The Moon's influence brings changeable moods and a need for approval, and they may be "
        "critical of others and themselves in a typically Virgoan way. They can be impatient when "
        "things go slowly and may hoard money or possessions out of insecurity.",
        // BestCareerOptions
        "Crafts and handicrafts, surgery and healing, massage and physiotherapy, writing and "
        "printing, accountancy, sales and commerce, design and drafting, magic and performance, "
        "astrology, palmistry, and any work that calls for dexterity.",
        // DomesticLife
        "They like to run a neat, well-equipped home and are handy with its repairs. Married life is "
        "generally harmonious and their partners value their helpfulness, though moods that follow "
        "the Moon need patience.",
        // Health
        "Hasta rules the fingers, so cuts and injuries of the hands need watching. Bowel and "
        "digestive complaints, nervous tension, skin allergies and the dryness and wind of disturbed "
        "Vata are their other weak spots.",
    },
    // 13 Chitra
    {
        // GeneralAndPhysicalFeatures
        "Chitra extends from 23°20' of Virgo to 6°40' of Libra, half in each sign, and holds Spica, "
        "one of the brightest stars on the ecliptic. Mars is its lord and Thvasta, the celestial "
        "architect also known as Vishwakarma, is its deity, so the star is the nakshatra of design, "
        "craftsmanship and dazzling form. Its symbol is a pearl, a thing of beauty created slowly "
        "inside a shell. Chitra natives are often striking in appearance, with a well-balanced "
        "figure, a long neck, attractive eyes and a bright, lively face; they take care to dress "
        "well.",
        // PositiveHumanTraits
        "Chitra natives are creative, energetic and full of ideas. They have a fine eye for form, "
        "colour and structure and love to build, design and decorate, whether a house, a garment or "
        "an argument. Mars gives them courage, drive and the ability to carry out their plans, and "
        "Thvasta makes them skilled makers who take pride in their work. They are charming and "
        "sociable, especially in the Libra part of the star, and their enthusiasm and style often "
        "make them the centre of attention.",
        // NegativeHumanTraits
        "Chitra natives can be vain and self-absorbed, too concerned with appearance and recognition. "
        "Mars and the Rakshasa temperament make them quick-tempered, argumentative and occasionally "
        "ruthless when they want something. They may be impatient with those who do not share their "
        "vision and can be critical of others' work. Some are restless in relationships, drawn to "
        "novelty and glamour, and they may spend extravagantly on beautiful things they do not need.",
        // BestCareerOptions
        "Architecture, engineering and construction, interior and fashion design, jewellery and gem "
        "cutting, painting, sculpture and photography, cosmetics, film and stage work, surgery, and "
        "any craft that turns a plan into a finished, beautiful form.",
        // DomesticLife
        "Domestic life can be lively and sometimes stormy. They are proud of their home and children, "
        "but harmony in marriage depends on mutual admiration and on cooling quarrels quickly.",
        // Health
        "Chitra rules the neck, and stiffness or infections of the neck and throat are frequent. In "
        "the Libra part the kidneys and bladder need attention; abdominal pains, skin rashes, "
        "headaches and Pitta inflammations complete the picture.",
    },
    // 14 Swati
    {
        // GeneralAndPhysicalFeatures
        "Swati occupies 6°40' to 20°00' of Libra and is marked by Arcturus, the brilliant orange star "
        "of the herdsman. Rahu rules it and Vayu, the god of the wind, is its deity, so Swati is the "
        "star of movement, independence and the breath that scatters seeds far and wide. Its symbol "
        "is a coral, a living thing that grows quietly and patiently into something strong and "
        "valuable. Natives are usually slender or of medium build, with a soft and pleasant face, "
        "gentle eyes, a graceful walk and a courteous, self-possessed manner.",
        // PositiveHumanTraits
        "Swati natives are independent and adaptable. Like the wind they move freely, learn from many "
        "sources and fit into any company with tact and charm. They are diplomatic, fair-minded and "
        "fond of balance, and they rarely make enemies. Rahu gives them a talent for trade, foreign "
        "connections and new fields, and many build their fortune slowly through business and shrewd "
        "judgement. Their Deva temperament makes them kind, honest and compassionate, and they value "
        "learning and personal freedom above display.",
        // NegativeHumanTraits
        "The wind can also blow in all directions. Swati natives may be indecisive and find it hard "
        "to commit, changing plans and opinions to please whoever is near. Their love of independence "
        "can make them aloof or unwilling to accept help. Rahu may bring restlessness, sudden changes "
        "of fortune and an appetite for gain that overrides principle. Some are too easily influenced "
        "by others, and they may hide anxieties behind a calm and polite surface.",
        // BestCareerOptions
        "Trade and commerce, import and export, business of one's own, law and diplomacy, aviation "
        "and travel, broadcasting and telecommunications, social work, sales, yoga and breathing "
        "disciplines, and work with air, wind or movement.",
        // DomesticLife
        "They value freedom even within the family, and marriage works best with a partner who "
        "respects their need for space. They are gentle, fair parents and usually keep a peaceful "
        "home.",
        // Health
        "Swati rules the chest, and the lungs are their sensitive organ: coughs, breathing "
        "difficulties and congestion recur in cold weather. Kidney and bladder trouble, skin ailments "
        "and water retention are other signs of disturbed Kapha.",
    },
    // 15 Vishakha
    {
        // GeneralAndPhysicalFeatures
        "Vishakha stretches from 20°00' of Libra to 3°20' of Scorpio, three quarters in the scales "
        "and the last in the scorpion, and is marked by the stars of the Balance. Jupiter is its lord "
        "and Shakragni, the joint deity of Indra, king of the gods, and Agni, the fire, presides over "
        "it, uniting power with burning zeal. Its symbol is a potter's wheel, which turns steadily "
        "until the shape the potter intends appears. Natives often have a strong, well-proportioned "
        "body, a broad face, a radiant complexion and an energetic, purposeful air.",
        // PositiveHumanTraits
        "Vishakha natives are goal-oriented and determined. Once they set their sights on an aim, "
        "they pursue it with single-minded energy and usually achieve it, even if it takes years. "
        "Jupiter gives them intelligence, learning and high ideals, and the combined fire of Indra "
        "and Agni fills them with ambition, courage and the will to win.\n\n"
        "They are also sociable and persuasive speakers who can inspire others to join their cause. "
        "Many are devoted to a faith, a teacher or a principle, and they work hard for it. Their "
        "patience at the wheel turns raw effort into lasting results, and their success often comes "
        "in the second half of life.",
        // NegativeHumanTraits
        "Their ambition can become obsession. Vishakha natives may be jealous of rivals, impatient "
        "with anything that stands in their way and willing to use any means to reach their goal. "
        "They can be argumentative and quarrelsome, and the Rakshasa temperament of the star may make "
        "them harsh when crossed. Frustration breeds resentment, and they may find it hard to enjoy "
        "what they already have because their eyes are always on the next prize.",
        // BestCareerOptions
        "Politics and leadership, research and scholarship, teaching, religious and spiritual work, "
        "law and the courts, sales and marketing, public speaking, military strategy, pottery and "
        "crafts, and any long-term enterprise that rewards persistence.",
        // DomesticLife
        "They are loyal to their families but may neglect them in pursuit of their aims. Married life "
        "benefits from patience and shared goals; they make protective partners and ambitious "
        "parents.",
        // Health
        "Vishakha rules the breasts. Complaints of the breasts and chest, kidney and bladder trouble, "
        "disorders of the reproductive organs in the Scorpio part and Kapha ailments such as obesity "
        "and sluggish digestion call for exercise and a light diet.",
    },
    // 16 Anuradha
    {
        // GeneralAndPhysicalFeatures
        "Anuradha lies in Scorpio from 3°20' to 16°40', marked by the stars in the Scorpion's "
        "forehead. Saturn rules it and Mitra, the god of friendship, alliance and clear understanding "
        "between minds, is its deity, so the star is about devotion, cooperation and success won "
        "together with others. Its symbol is a lotus flower, which rises unstained from muddy water "
        "into the light. Natives usually have a medium, well-knit body, a round face, attractive "
        "eyes, thick hair and a calm, friendly expression that hides considerable inner strength.",
        // PositiveHumanTraits
        "Anuradha natives are loyal, disciplined and devoted. They form lasting friendships, work "
        "well in groups and organisations, and have the gift of bringing people together around a "
        "shared aim. Saturn gives them perseverance, patience in hardship and an ability to succeed "
        "far from home, often in foreign lands. Mitra makes them tactful, balanced and sincere in "
        "their dealings. Like the lotus, they can flourish in difficult surroundings and keep their "
        "ideals intact, and many have a deep interest in spiritual practice.",
        // NegativeHumanTraits
        "Beneath the friendly surface lie intense feelings that Anuradha natives may not express. "
        "They can be jealous, possessive and moody, and they find it hard to let go of hurt or loss. "
        "Saturn brings periods of melancholy, self-doubt and a tendency to carry burdens alone. They "
        "may be rigid about rules or stubborn about their plans, and some become controlling in the "
        "name of loyalty. In anger they can strike with the sting of the Scorpion.",
        // BestCareerOptions
        "Management of organisations and teams, diplomacy and international relations, foreign trade, "
        "mining and geology, engineering, statistics, research, astrology and the occult sciences, "
        "counselling, and spiritual or humanitarian work.",
        // DomesticLife
        "They are devoted to their families, though they may live away from their birthplace. Married "
        "life is faithful and caring, but it calls for open talk about feelings to avoid silent "
        "resentment.",
        // Health
        "Anuradha rules the stomach, which is where their worries settle: acidity, ulcers and "
        "constipation are common. Menstrual and reproductive complaints and Pitta disorders also "
        "appear, especially when emotions are held in too long.",
    },
    // 17 Jyeshtha
    {
        // GeneralAndPhysicalFeatures
        "Jyeshtha covers the last part of Scorpio, 16°40' to 30°00', and ends at the sensitive "
        "junction where the watery Scorpion meets fiery Sagittarius. Its star is Antares, the red "
        "heart of the Scorpion. Mercury rules it and Indra, king of the gods, is its deity; the name "
        "means the eldest, the senior one. Its symbol is an umbrella, the royal canopy that shelters "
        "and protects those beneath it. Natives tend to have a sturdy build, a strong chest, a sharp "
        "and penetrating look and an authoritative manner that makes them seem older than their "
        "years.",
        // PositiveHumanTraits
        "Jyeshtha natives are capable, courageous and protective. They take charge naturally, accept "
        "heavy responsibility and defend their family, team or community like an elder brother or "
        "sister. Mercury gives them a sharp mind, quick wit and a talent for planning and speech, "
        "while Indra grants them the will to rise and to command respect. They are resourceful in "
        "emergencies, loyal to their people and often possess deep occult or psychological insight. "
        "Their generosity towards those they protect is considerable.",
        // NegativeHumanTraits
        "Jyeshtha natives can be proud, jealous and domineering. They need to feel superior and may "
        "resent anyone who outshines them. The Rakshasa temperament and the dreadful side of the star "
        "bring a hot temper, sarcasm and an inclination to plot against rivals. They may be "
        "secretive, suspicious and reluctant to accept advice. Inner loneliness is common, and some "
        "compensate with arrogance, excess or a hunger for power and recognition.",
        // BestCareerOptions
        "Leadership and management, politics, the police and military, security and protection "
        "services, intelligence work, engineering, law, journalism, broadcasting, occult studies, and "
        "any role that places them at the head of a group.",
        // DomesticLife
        "They often shoulder responsibility for their siblings and parents. Married life may be "
        "marked by power struggles; it improves greatly when they share authority rather than impose "
        "it.",
        // Health
        "Jyeshtha rules the right side of the trunk. The reproductive and excretory organs are "
        "vulnerable, with piles a common nuisance; back and arm pains, nervous disorders and the "
        "dryness and stiff joints of Vata increase with age.",
    },
    // 18 Moola
    {
        // GeneralAndPhysicalFeatures
        "Moola opens Sagittarius, from 0°00' to 13°20', and lies near the centre of our galaxy; its "
        "stars form the curled tail of the Scorpion. Ketu is its ruling planet and Nirriti, lord of "
        "the Rakshasas and the power of dissolution, is its deity; the name means the root. Its "
        "symbol is the tail of a lion, and like a root it goes down to the bottom of things. Moola "
        "natives usually have a well-built, strong body, a fine and sharp face, bright eyes, good "
        "teeth and a steady gaze, with a quiet intensity in their bearing.",
        // PositiveHumanTraits
        "Moola natives are deep and fearless investigators. They want to know the root cause of "
        "everything and will dig until they find it, which makes them excellent researchers, "
        "philosophers and seekers of truth. They are honest, direct and capable of great sacrifice "
        "for a cause they believe in. Ketu gives them detachment, spiritual insight and the strength "
        "to let go of what no longer serves them, and they can rebuild their life from nothing after "
        "a loss. Many are kind-hearted and generous towards the poor.",
        // NegativeHumanTraits
        "The urge to uproot can become destructive. Moola natives may tear down relationships, "
        "careers or beliefs in a sudden impulse, and their frankness can be harsh. They can be "
        "arrogant about their views, restless, and prone to extremes of faith and doubt. The Rakshasa "
        "temperament brings a stubborn, rebellious streak, and Ketu may cause unexpected losses or a "
        "sense of being cut off from their roots. Some are careless with money and unlucky in early "
        "life.",
        // BestCareerOptions
        "Research and investigation, medicine and herbalism, botany and agriculture, philosophy and "
        "religion, law, politics, archaeology, mining and geology, detective work, public speaking, "
        "and any field that gets to the root of a problem.",
        // DomesticLife
        "Family life may involve separation from parents or an unsettled childhood. In marriage they "
        "are sincere but independent, and a partner who shares their ideals brings them lasting "
        "stability.",
        // Health
        "Moola rules the left side of the trunk. Hip and thigh pains, sciatica and back trouble are "
        "frequent, the liver and nerves need care, and falls or sudden accidents are a real risk, so "
        "caution in sport and travel is wise.",
    },
    // 19 Purva Ashadha
    {
        // GeneralAndPhysicalFeatures
        "Purva Ashadha lies in Sagittarius from 13°20' to 26°40', in the bow of the Archer. Venus "
        "rules it and Varuna, the god of the waters, is its deity; the name means the earlier "
        "invincible one, the star of victory that comes before the final triumph. Its symbols are the "
        "tusk of an elephant and a hand fan, one for strength and one for refreshment, as water cools "
        "and renews. Natives generally have a tall, well-built body, a long face, attractive eyes, "
        "long arms and a confident, spirited bearing that others notice at once.",
        // PositiveHumanTraits
        "Purva Ashadha natives are enthusiastic, proud and invincible in spirit. They fight for their "
        "beliefs and rarely accept defeat, rising again after every fall. Venus gives them charm, "
        "artistic gifts and a love of beauty and comfort, and Varuna adds emotional depth, purity of "
        "purpose and a generous, flowing nature. They are persuasive speakers, loyal friends and "
        "inspiring companions, and their optimism helps others to believe that victory is possible. "
        "Many have a philosophical mind.",
        // NegativeHumanTraits
        "Their confidence can turn into obstinacy and pride. Purva Ashadha natives may refuse to "
        "listen once their mind is made up, overestimate their strength and take on battles they "
        "cannot win. The ferocious side of the star shows in a fierce temper when their ideas are "
        "challenged. They can be vain, extravagant and fond of indulgence, and some are restless in "
        "relationships. They may promise more than they can deliver and sometimes argue for the sake "
        "of winning.",
        // BestCareerOptions
        "Shipping and navigation, water management and fisheries, beverages, law and debate, "
        "politics, public speaking, teaching, philosophy, arts and entertainment, fashion and "
        "cosmetics, and any campaign that needs conviction to win people over.",
        // DomesticLife
        "They are affectionate, proud partners who enjoy a beautiful home. Married life flourishes "
        "when both partners respect each other's independence and avoid contests of pride.",
        // Health
        "Purva Ashadha rules the back. Spinal pains, hip and thigh trouble, kidney and bladder "
        "complaints and a tendency to diabetes need watching, and their Pitta flares up as "
        "inflammation, fever or acidity under stress.",
    },
    // 20 Uttara Ashadha
    {
        // GeneralAndPhysicalFeatures
        "Uttara Ashadha runs from 26°40' of Sagittarius to 10°00' of Capricorn: its first quarter "
        "lies in the Archer and the other three in the sign of the Sea-goat. The Sun is its lord and "
        "the Vishwadeva, the universal gods who shine among the stars, are its deities; the name "
        "means the later invincible one, the final and lasting victory. Its symbol is a small cot, a "
        "place of rest after the battle has been won. Natives tend to be tall, with a "
        "well-proportioned body, a broad forehead, a long nose, bright eyes and a serious, upright "
        "bearing.",
        // PositiveHumanTraits
        "Uttara Ashadha natives are principled, patient and persevering. They aim for lasting "
        "achievement rather than quick success and are willing to work for years to build something "
        "solid. The Sun gives them leadership, integrity and a strong sense of duty, and the "
        "Vishwadeva make them fair-minded, truthful and concerned with the welfare of all. They are "
        "loyal, responsible and respected for their honesty, and once they commit to a cause, they "
        "see it through. Their victories, though late, tend to endure.",
        // NegativeHumanTraits
        "Their seriousness can make them rigid and over-cautious. Uttara Ashadha natives may be "
        "stubborn, self-righteous and quick to judge others who do not share their standards. They "
        "can work themselves to exhaustion and neglect rest, pleasure and their own feelings. The "
        "Capricorn side of the star adds a tendency to worry and to keep emotions locked away. Some "
        "become impatient when results are slow, and a few hold on to authority longer than they "
        "should.",
        // BestCareerOptions
        "Government and public administration, leadership and management, law and the judiciary, the "
        "armed forces, engineering and building, business with long-term plans, teaching, religious "
        "and charitable work, and any post that carries authority and trust.",
        // DomesticLife
        "They take their place in the family seriously and often become its mainstay in later years. "
        "Married life is stable and loyal, though they must remember to show affection and not only "
        "duty.",
        // Health
        "Uttara Ashadha rules the waist. Back and waist trouble, stiff knees and joints, skin "
        "problems and weak digestion are common, and Kapha shows as congestion or weight gain when "
        "they work long hours and move too little.",
    },
    // 21 Shravana
    {
        // GeneralAndPhysicalFeatures
        "Shravana lies in Capricorn from 10°00' to 23°20' and is marked by Altair, the bright star of "
        "the Eagle, flanked by two fainter companions. The Moon is its lord and Govinda, Lord Vishnu "
        "as preserver and protector, is its deity; the name comes from the root meaning to hear. Its "
        "symbols are an ear, an arrow and three footprints, recalling the three strides with which "
        "Vishnu measured the worlds. Natives are usually of medium height with a pleasing, "
        "symmetrical face, attentive eyes, a slightly prominent nose and a calm, thoughtful "
        "expression.",
        // PositiveHumanTraits
        "Shravana natives are excellent listeners and lifelong learners. They absorb knowledge "
        "through hearing, conversation and study, and they remember what they learn. The Moon makes "
        "them sensitive, caring and intuitive about people, and Govinda gives them a deep respect for "
        "tradition, right conduct and the preservation of what is valuable. They are polite, "
        "well-spoken and organised, save wisely, and often achieve fame or standing through patient "
        "effort. Many are gifted teachers, counsellors and keepers of knowledge.",
        // NegativeHumanTraits
        "Their sensitivity to what others say can make Shravana natives anxious about their "
        "reputation and hurt by gossip or criticism. They may be conservative and rigid in their "
        "views, reluctant to try new ways and inclined to preach. The Moon brings changeable moods, "
        "and their careful saving can become miserliness. Some listen so much to others that they "
        "lose their own voice, while others become gossips themselves. They may also carry old "
        "grievances silently for years.",
        // BestCareerOptions
        "Teaching and education, counselling and psychology, languages, translation and interpreting, "
        "music and sound engineering, radio and telecommunications, news and media, librarianship, "
        "religious studies, tourism and any work based on listening and memory.",
        // DomesticLife
        "They are devoted to parents and family traditions and make caring, protective partners. "
        "Married life is generally peaceful, though sensitivity to criticism can cause quiet "
        "misunderstandings.",
        // Health
        "Shravana rules the sex organs, and the reproductive system needs care. Ear infections and "
        "hearing problems, skin diseases, knee and joint pains, colds and fluid retention are their "
        "other common complaints.",
    },
    // 22 Dhanistha
    {
        // GeneralAndPhysicalFeatures
        "Dhanistha spans 23°20' of Capricorn to 6°40' of Aquarius, two quarters in each sign, and is "
        "formed by the diamond of stars in the Dolphin. Mars is its lord and the Vasu, the radiant "
        "gods of light and plenty who shine with the brilliance of the Sun, are its deities; the name "
        "means the wealthiest. Its symbols are a musical drum and a flute, instruments that are "
        "hollow inside and yet fill the air with rhythm and melody. Natives often have a slim, tall "
        "and athletic figure, a lean face, a confident stride and a lively, rhythmic way of moving "
        "and speaking.",
        // PositiveHumanTraits
        "Dhanistha natives are energetic, generous and talented. They have a natural sense of rhythm "
        "and timing, a love of music and dance, and an ability to bring people together in shared "
        "effort. Mars gives them courage, drive and the stamina to reach the top of their field, and "
        "the Vasu favour them with wealth, fame and good fortune. They are practical and adaptable, "
        "charitable to those in need and capable leaders of groups. Many excel in sport, music or any "
        "activity where teamwork and timing count.",
        // NegativeHumanTraits
        "Dhanistha natives can be vain, boastful and hungry for recognition. Mars and the Rakshasa "
        "temperament make them aggressive when opposed, and they may speak harshly or act ruthlessly "
        "to reach their aims. Wealth can make them careless or greedy, and they may be self-absorbed, "
        "neglecting the feelings of those close to them. The hollow drum of their symbol can also "
        "show an inner emptiness that they try to fill with activity, possessions and applause.",
        // BestCareerOptions
        "Music, dance and percussion, sport and athletics, the armed forces and police, real estate, "
        "engineering and mechanics, science and research, management of groups and events, charitable "
        "organisations, and finance and banking.",
        // DomesticLife
        "Married life can be delayed or troubled, as career and ambition often come first. Once "
        "settled, they are generous providers and lively parents, but they must give time as well as "
        "money.",
        // Health
        "Dhanistha rules the anus, so piles, constipation and bowel trouble are frequent. Leg and "
        "knee injuries from sport, blood disorders and high blood pressure also occur, and fevers and "
        "inflammations show an overheated Pitta.",
    },
    // 23 Shatabhisha
    {
        // GeneralAndPhysicalFeatures
        "Shatabhisha occupies 6°40' to 20°00' of Aquarius and is marked by a wide scattering of faint "
        "stars in the Water-bearer's stream. Rahu rules it and Varuna, god of the rains and keeper of "
        "cosmic law, is its deity; the name means a hundred physicians or a hundred healers. Its "
        "symbols are a hundred flowers and an empty circle, the enclosed space in which healing and "
        "secrets are held. Natives often have a tall, slender body, a broad forehead, a prominent "
        "nose, soft features and a reserved, thoughtful expression with something mysterious about "
        "it.",
        // PositiveHumanTraits
        "Shatabhisha natives are independent thinkers with a scientific and healing bent. They are "
        "truthful, principled and unafraid to stand alone for what they believe, and they have the "
        "patience to study a problem until they solve it. Rahu gives them originality, an interest in "
        "technology and the unconventional, and skill with research and medicine. Varuna lends them a "
        "deep sense of justice and a philosophical, mystical inner life. They are honest in their "
        "dealings and can cure, reform or clean up what others have left in disorder.",
        // NegativeHumanTraits
        "Shatabhisha natives can be secretive, solitary and hard to reach emotionally. They may be "
        "stubborn, argumentative and blunt, and the Rakshasa temperament can make them harsh critics "
        "who do not forgive easily. Rahu brings restlessness, unexpected ups and downs and a tendency "
        "towards addictions or escapism. Some feel misunderstood and withdraw into isolation or "
        "melancholy, and others turn their independence into eccentricity and rejection of all "
        "advice.",
        // BestCareerOptions
        "Medicine and alternative healing, pharmacy, research and science, astronomy and astrology, "
        "electronics and computing, aviation and space technology, water and rain related work, "
        "psychology, detective work and social reform.",
        // DomesticLife
        "Family life may be marked by distance or misunderstandings, especially with siblings. In "
        "marriage they are sincere and faithful, but they need a partner who respects their "
        "independence and privacy.",
        // Health
        "Shatabhisha rules the right thigh. Thigh and leg complaints, poor circulation, heart and "
        "blood-pressure trouble, skin diseases and nervous Vata disorders are their weak points, and "
        "they must keep away from addictive habits.",
    },
    // 24 Poorva Bhadrapada
    {
        // GeneralAndPhysicalFeatures
        "Poorva Bhadrapada runs from 20°00' of Aquarius to 3°20' of Pisces: three quarters in the "
        "Water-bearer and the last in the Fishes. It is marked by Markab, a corner star of the great "
        "square of Pegasus. Jupiter is its lord and Ajaekapat, the one-footed goat, a fierce form of "
        "Shiva, is its deity, giving the star the fire of purification and penance. Its symbol is a "
        "sword, which cuts through illusion. Natives tend to be of medium to tall height, with a lean "
        "body, a somewhat long face, a prominent nose and an intense, earnest expression.",
        // PositiveHumanTraits
        "Poorva Bhadrapada natives are idealistic, passionate and capable of great sacrifice for a "
        "cause. They think deeply, speak with conviction and are not afraid to challenge injustice or "
        "hypocrisy. Jupiter gives them learning, a philosophical outlook and a generous heart, while "
        "Ajaekapat lends them the power to endure hardship and to transform their lives through "
        "discipline. They are skilled with money and planning, good at persuading others and often "
        "develop strong spiritual or humanitarian interests.",
        // NegativeHumanTraits
        "The sword has two edges. Poorva Bhadrapada natives may be fanatical about their beliefs, "
        "cynical towards others and prone to sudden fits of anger. The ferocious nature of the star "
        "shows in a tendency to extremes: they may swing between austerity and indulgence, kindness "
        "and cruelty. They can be anxious, pessimistic and nervous, and their Vata nature makes them "
        "restless and prone to worry. Some hide a dark or troubled side behind a respectable public "
        "face.",
        // BestCareerOptions
        "Finance, banking and accountancy, research and statistics, philosophy and religion, occult "
        "sciences, administration, social reform and activism, surgery, mining and metallurgy, "
        "writing, and any work that calls for intensity and dedication.",
        // DomesticLife
        "Married life may face tests and periods of tension, often because of their intensity or "
        "their devotion to work and ideals. With a patient partner they become loyal and protective "
        "family members.",
        // Health
        "Poorva Bhadrapada rules the left thigh. Thigh and leg pains, swollen feet, liver and "
        "circulation trouble and nervous exhaustion are common, while Vata brings insomnia and "
        "cramps; a regular routine steadies them.",
    },
    // 25 Uttara Bhadrapada
    {
        // GeneralAndPhysicalFeatures
        "Uttara Bhadrapada lies in Pisces from 3°20' to 16°40' and is marked by Algenib, the second "
        "corner of the great square of Pegasus. Saturn is its lord and Ahirbudhanya, the serpent of "
        "the depths who holds up the universe from the cosmic ocean, is its deity; the star stands "
        "for depth, stability and hidden wisdom. Its symbol is twins, or the number two, for this "
        "star completes the pair that Poorva Bhadrapada begins. Natives usually have a sturdy, "
        "well-proportioned body, a pleasant and attractive face, gentle eyes and a calm, restrained "
        "manner.",
        // PositiveHumanTraits
        "Uttara Bhadrapada natives are wise, patient and self-controlled. They think before they "
        "speak, keep their emotions in check and bring a steadying influence to every group they "
        "join. Saturn gives them discipline, endurance and a capacity for long, careful work, and "
        "Ahirbudhanya grants them depth of insight, an interest in meditation and the hidden side of "
        "life, and the ability to remain calm in a crisis. They are generous, compassionate and "
        "truthful, often helping others quietly, without wanting to be thanked.",
        // NegativeHumanTraits
        "Their restraint can become withdrawal. Uttara Bhadrapada natives may be too reserved, hiding "
        "their feelings until they become heavy with unspoken resentment. Saturn brings a tendency "
        "towards melancholy, laziness in routine matters and excessive caution. They can be stubborn "
        "and set in their ways, and once angered they stay angry for a long time. Some give too much "
        "to others and are exploited, while a few retreat from the world altogether.",
        // BestCareerOptions
        "Research and scholarship, counselling and therapy, charitable and social work, yoga and "
        "meditation teaching, religious institutions, writing and philosophy, administration, import "
        "and export, shipping and fisheries, and any job requiring endurance.",
        // DomesticLife
        "They are devoted partners and caring parents who keep a quiet, orderly home. Marriage brings "
        "stability, often after some delay, and their children become a source of pride and support "
        "in later life.",
        // Health
        "Uttara Bhadrapada rules the shins. Pains and injuries of the shins and lower legs, foot "
        "problems, constipation, flatulence, and Pitta-related inflammations or acidity are the usual "
        "complaints.",
    },
    // 26 Revati
    {
        // GeneralAndPhysicalFeatures
        "Revati is the last nakshatra of the zodiac, covering 16°40' to 30°00' of Pisces, and ends "
        "where the wheel returns to the start of Aries; its faint marker star in the Fishes sits "
        "close to that point. Mercury rules it and Pushan, the nourisher, guardian of crops, herds "
        "and travellers, is its deity, so Revati stands for safe journeys, abundance and the gentle "
        "completion of a cycle. Its symbol is a fish, swimming freely in the ocean. Natives are often "
        "of medium height with a soft, well-nourished body, a sweet and symmetrical face, kind eyes "
        "and a gentle voice.",
        // PositiveHumanTraits
        "Revati natives are kind, gentle and generous. They feel for every living creature and are "
        "happiest when they can guide, protect or nourish others, as Pushan does. Mercury gives them "
        "intelligence, a good memory and skill with words, numbers and art, and they are often "
        "refined, imaginative and well-read. They are honest, modest and trustworthy, make friends "
        "easily and adapt to new places without fuss. Their Deva temperament and spiritual "
        "inclinations bring faith, optimism and a strong sense of inner peace.",
        // NegativeHumanTraits
        "Their softness can be a weakness. Revati natives may be overly sensitive, easily hurt and "
        "inclined to withdraw into daydreams when life becomes harsh. They can be too trusting and "
        "lose money or opportunities through others' cunning. Some lack confidence and ambition, "
        "hesitate to take decisions and depend on others for direction. The watery nature of Pisces "
        "may bring moods of disappointment, escapism and a tendency to sacrifice themselves for "
        "people who do not deserve it.",
        // BestCareerOptions
        "Agriculture and animal care, travel and transport, shipping and navigation, writing and "
        "publishing, teaching, accountancy, music, painting and poetry, charitable and social work, "
        "hospitality, counselling, and spiritual or religious service.",
        // DomesticLife
        "Revati natives are tender parents and affectionate partners who open their home to guests "
        "and relatives alike. Married life is usually contented, though they must guard against "
        "giving in on every matter just to keep the peace.",
        // Health
        "Revati rules the ankles. Ankle and foot complaints, intestinal trouble, ear problems, colds "
        "and Kapha disorders such as congestion, fluid retention and weight gain are the usual "
        "ailments.",
    },
}};

}  // namespace

const std::array<NakshatraParagraphs, 27>& NakshatraParagraphTexts() { return kParagraphs; }

}  // namespace qra::signstar
