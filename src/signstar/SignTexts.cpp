/*
 * Holds the long interpretation text of all twelve signs in one constant table, each entry giving
 * the five paragraphs of one sign, and hands out read-only access to it through a single accessor.
 * The table sits in an anonymous namespace, so SignParagraphTable is the only way other code
 * reaches it. The entries are in zodiac order from Aries at index 0 to Pisces at index 11, as the
 * comment above each entry shows, so a sign's position doubles as its index here. Each field is a
 * std::string_view over a string literal, and literals have static storage, so the views stay
 * valid for the whole run of the program. The designated initializers must name the fields in the
 * order SignParagraphs declares them, because C++ rejects out-of-order designators.
 */
#include "signstar/SignTexts.h"

// The five paragraphs of each sign: appearance, character, career and money,
// love and family, health. Each paragraph is one line of text addressed to the
// reader, without line breaks.

namespace qra::signstar {
namespace {

// clang-format off
constexpr std::array<SignParagraphs, 12> kParagraphs = {{
    // 0 Aries (Mesha): Mars, fire, the Ram, movable, head.
    {
        .Looks =
            "You have a lean, compact and muscular frame and a quick, purposeful walk. "
            "Your face is angular, with strong brows, a ruddy tone and bright, direct eyes.",
        .Nature =
            "You are a pioneer at heart: Mars gives you courage, drive and a strong wish to be first. "
            "You act the moment an idea strikes and you dislike waiting for the approval of others. "
            "You speak frankly and expect the same in return, so people always know where they stand with you. "
            "Your temper flares quickly but cools just as fast, and you seldom hold a grudge. "
            "You thrive on challenge and competition and are at your best when something has to be started from nothing. "
            "You lose interest once a task turns into routine, so learning to finish what you begin is your great lesson. "
            "Beneath the bold exterior you are generous, protective and surprisingly innocent.",
        .CareerAndFinance =
            "You do best where initiative is rewarded: the armed forces, police, sport, surgery, engineering or a business of your own. "
            "You earn money with energy and spend it as fast, so let a steadier hand guard your savings.",
        .LoveAndDomesticLife =
            "You fall in love quickly and pursue the one you want with open ardour. "
            "You need a partner who can match your pace and stand up to you without sulking. "
            "At home you are warm and protective, but you must curb impatience and sharp words in quarrels.",
        .Health =
            "You are prone to headaches, fevers, cuts and burns. "
            "You should rest your eyes, slow down and let anger cool before it heats the body.",
    },
    // 1 Taurus (Vrishabha): Venus, earth, the Bull, fixed, face.
    {
        .Looks =
            "You have a sturdy, well-knit body of modest height, a thick neck and broad shoulders. "
            "Your face is pleasant and full, with large soft eyes, full lips and a calm, steady gaze.",
        .Nature =
            "You are steady, patient and practical, with the quiet strength of the Bull. "
            "Venus gives you a deep love of comfort, beauty, good food and music, and you like to surround yourself with things made to last. "
            "You move slowly towards a decision, but once your mind is made up you hold to it through every storm. "
            "You are loyal and dependable, and friends turn to you because you keep your word. "
            "Your calm is hard to disturb, yet when you are pushed too far your anger is heavy and slow to pass. "
            "Your weakness is stubbornness and a reluctance to drop habits that no longer serve you. "
            "You value security above adventure and build your life brick by brick.",
        .CareerAndFinance =
            "You are suited to banking, finance, farming, property, fashion, cookery, music and the arts. "
            "You save patiently, and your wealth grows through land and long-term holdings rather than speculation.",
        .LoveAndDomesticLife =
            "You are a devoted, sensual and faithful partner who shows love through touch, gifts and care. "
            "You take time to commit, but once you do you stay. "
            "You keep a comfortable, well-run home, and you should guard against possessiveness and jealousy.",
        .Health =
            "You should watch your throat, neck, thyroid and tonsils. "
            "You gain weight easily, so keep rich food in check and stay active.",
    },
    // 2 Gemini (Mithuna): Mercury, air, the Twins, mixed, shoulders.
    {
        .Looks =
            "You are of middle height, slim and upright, with long arms and expressive hands. "
            "Your eyes are quick and restless, and your face stays youthful well into later life.",
        .Nature =
            "You live through your mind. "
            "Mercury makes you curious, witty and quick to learn, and you can hold two opinions at once and argue either with ease. "
            "You need variety, conversation and news, and a day without something new to think about leaves you restless. "
            "You adapt to people and places with remarkable speed, which makes you a charming companion and a natural go-between. "
            "The Twins in you also show as a divided will: you may start several projects together and scatter your energy among them. "
            "You reason rather than feel your way through problems, and you can seem detached when others want sympathy. "
            "Your task is to choose, to go deep as well as wide, and to keep your promises once the novelty fades.",
        .CareerAndFinance =
            "You shine in writing, journalism, teaching, sales, media, translation, travel and trade. "
            "You can earn from more than one source at a time, but money slips away on impulse, so a simple budget serves you well.",
        .LoveAndDomesticLife =
            "You are drawn first to a lively mind and need a partner who is also a friend and a good talker. "
            "You dislike jealousy and routine in love and keep a bond alive with humour and shared interests. "
            "At home you are an easygoing, playful parent.",
        .Health =
            "You are sensitive in the lungs, shoulders, arms and nerves. "
            "You should guard against worry and sleeplessness and take time to breathe deeply.",
    },
    // 3 Cancer (Kataka): the Moon, water, the Crab, movable, chest.
    {
        .Looks =
            "You have a round, soft face, a fair or pale complexion and gentle, moist eyes. "
            "Your upper body is fuller than your limbs, and your walk has a slight side-to-side roll.",
        .Nature =
            "You feel before you think. "
            "The Moon, your ruler, makes your moods rise and fall like the tide, and you absorb the feelings of the people around you almost without noticing. "
            "You are caring, protective and loyal, and you remember every kindness, and every hurt, for years. "
            "Like the Crab you wear a hard shell in public and show your tender side only to those you trust. "
            "You are deeply attached to your family, your home and your past, and you keep old letters, photographs and customs. "
            "You are more determined than you look: you approach a goal sideways, but you rarely let go of it. "
            "Your lesson is to stop retreating into silence when hurt and to say plainly what you need.",
        .CareerAndFinance =
            "You do well in caring work: nursing, medicine, teaching, catering, hotels, shipping, dairy and anything that serves the public. "
            "You are a careful saver who feels secure only with a reserve put by for the family.",
        .LoveAndDomesticLife =
            "You love with your whole heart and seek emotional security above all. "
            "You need a partner who is tender, reliable and patient with your moods. "
            "Marriage and children matter greatly to you, and you make a warm, nurturing home, though you should not cling too tightly.",
        .Health =
            "You should care for your chest, lungs and stomach. "
            "Worry upsets your digestion, so eat at regular hours and keep away from damp and cold.",
    },
    // 4 Leo (Simha): the Sun, fire, the Lion, fixed, heart and stomach.
    {
        .Looks =
            "You are tall and broad-shouldered, with a proud carriage and a slim waist. "
            "Your hair is thick, often worn like a mane, and your eyes are wide and commanding.",
        .Nature =
            "You were born to lead. "
            "The Sun gives you dignity, warmth and a natural authority that others sense the moment you enter a room. "
            "You are generous and big-hearted, and you enjoy giving, hosting and helping people to shine, provided you are allowed to shine first. "
            "You hold firmly to your principles, and a promise from you is kept. "
            "Praise brings out the best in you, while indifference or ridicule wounds you more than you admit. "
            "Your pride can make you domineering, and you may find it hard to accept advice or to own a mistake. "
            "When you turn your strength to protecting the weak and lifting up those around you, you become the true king of your circle.",
        .CareerAndFinance =
            "You thrive in positions of authority: government, administration, politics, management, the stage and any role where you give the orders. "
            "You earn well and spend freely on quality and show, so keep some savings out of sight.",
        .LoveAndDomesticLife =
            "You love grandly, with loyalty and romance, and you like to court and be courted in style. "
            "You need a partner who admires you and of whom you can be proud in turn. "
            "As a parent you are warm and proud, but you should let your children choose their own way.",
        .Health =
            "You should look after your heart, spine and stomach. "
            "Avoid overwork and too much heat, and have your blood pressure checked from time to time.",
    },
    // 5 Virgo (Kanya): Mercury, earth, the Virgin, mixed, abdomen.
    {
        .Looks =
            "You are tall and slender, neatly dressed and well groomed, with fine, delicate features. "
            "Your eyes are clear and observant, and you tend to look younger than your age.",
        .Nature =
            "You notice what others overlook. "
            "Mercury, working through an earth sign, gives you a sharp, analytical mind that turns ideas into careful, practical work. "
            "You like order, method and accuracy, and you are never content with a job half done. "
            "You are modest and prefer to serve quietly rather than seek the limelight, yet your help is often what holds a group together. "
            "You set high standards for yourself and can be just as exacting with others, so criticism comes to your lips more easily than praise. "
            "You fret over details and may lose sleep over small things that will not matter tomorrow. "
            "When you learn to be as gentle with yourself as you are diligent, your skill and judgement make you invaluable.",
        .CareerAndFinance =
            "You excel in accounting, medicine, pharmacy, research, editing, nutrition, inspection and every kind of skilled craft. "
            "You are prudent with money, keep accounts and avoid debt, so your savings grow steadily if slowly.",
        .LoveAndDomesticLife =
            "You are shy in love and show your care through practical help rather than grand words. "
            "You need a partner who is sincere, tidy in habits and patient with your reserve. "
            "At home you run an orderly household, but you should criticise less and praise more.",
        .Health =
            "You should watch your digestion, intestines and nerves. "
            "A simple, regular diet and less worry keep you well.",
    },
    // 6 Libra (Thula): Venus, air, the Balance, movable, lower abdomen and groin.
    {
        .Looks =
            "You are tall and well proportioned, with a graceful bearing and a pleasant, symmetrical face. "
            "Your smile comes easily, and you dress with an eye for harmony and good taste.",
        .Nature =
            "You seek balance in everything. "
            "Venus gives you charm, tact and a fine sense of beauty, and you want your surroundings, your friendships and your dealings to be fair and pleasant. "
            "You weigh every side of a question before you act, which makes you a good judge and mediator but can leave you hesitating when a quick decision is needed. "
            "You dislike quarrels and coarse behaviour and will go to great lengths to keep the peace. "
            "People enjoy your company because you listen, you are courteous and you put them at ease. "
            "As yours is a movable sign, you start new ventures readily, above all with a partner at your side. "
            "Your lesson is to stand firm for what you want instead of bending to please everyone.",
        .CareerAndFinance =
            "You do well in law, diplomacy, public relations, design, fashion, the fine arts and any work done in partnership. "
            "You earn through charm and contacts, but you like fine things, so your spending needs the balance you seek elsewhere.",
        .LoveAndDomesticLife =
            "Partnership is central to your life, and you feel incomplete alone. "
            "You are a romantic, considerate partner who values courtesy and shared pleasures. "
            "You make a harmonious home, but you should voice grievances early rather than smoothing them over.",
        .Health =
            "You should take care of your kidneys, lower back and groin. "
            "Drink plenty of water and keep to a moderate diet.",
    },
    // 7 Scorpio (Vrischika): Mars, water, the Scorpion, fixed, external genitalia.
    {
        .Looks =
            "You are tall and strongly built, with a firm jaw and a magnetic presence. "
            "Your eyes are deep and piercing, and your gaze seems to look straight through people.",
        .Nature =
            "You feel everything intensely, though you show little on the surface. "
            "Mars gives you courage and willpower, and the water of your sign turns that fire inward into deep emotion, insight and unshakeable resolve. "
            "You are private and secretive, you test people before you trust them, and you never forget a betrayal. "
            "You are drawn to what is hidden: research, psychology, the occult and the motives behind people's words. "
            "In a crisis you stay calm and resourceful while others panic, and you can rebuild your life from the ground up more than once. "
            "Your loyalty to those you love is total, but jealousy and a wish for revenge can poison you if you let them. "
            "When you turn your power to healing and renewal, you become a formidable force for good.",
        .CareerAndFinance =
            "You excel in research, investigation, surgery, insurance, mining, the police and the handling of other people's money. "
            "You are shrewd with finance, keep your affairs to yourself and often gain through inheritance or joint resources.",
        .LoveAndDomesticLife =
            "You love passionately and completely, and you expect the same depth and loyalty in return. "
            "You need a partner who is honest, steady and unafraid of strong feelings. "
            "At home you are protective and devoted, but you must not let suspicion or possessiveness spoil what you have built.",
        .Health =
            "You should watch your reproductive and urinary organs. "
            "Guard against infections, and do not bottle up your emotions.",
    },
    // 8 Sagittarius (Dhanus): Jupiter, fire, the Archer, mixed, thighs.
    {
        .Looks =
            "You have a well-proportioned, athletic build of middle height, with strong thighs and a long stride. "
            "Your face is frank and cheerful, with a high forehead and a ready laugh.",
        .Nature =
            "You aim high, like the Archer drawing his bow at a distant mark. "
            "Jupiter gives you optimism, faith and a generous spirit, and you believe that life, on the whole, is good. "
            "You love freedom, travel and open spaces, and you are always looking beyond the horizon for new knowledge and experience. "
            "Philosophy, religion, law and the great questions of life fascinate you, and you enjoy sharing what you learn. "
            "You are honest to the point of bluntness and may hurt feelings without meaning to. "
            "Your enthusiasm can lead you to promise more than you can deliver, and you chafe at detail and restriction. "
            "When you pair your vision with patience, you become a wise teacher and a guide for others.",
        .CareerAndFinance =
            "You are suited to teaching, law, religion, publishing, higher education, travel, sport and work abroad. "
            "Money comes to you through good fortune and wide contacts, but generosity and hunches can drain it, so plan ahead.",
        .LoveAndDomesticLife =
            "You want a partner who is also a companion in adventure and shares your ideals. "
            "You need space and cannot bear being fenced in. "
            "You are a cheerful, generous and fair-minded parent, and your children learn from you to think for themselves.",
        .Health =
            "You should take care of your hips, thighs and liver. "
            "Avoid overindulgence in food and drink, and keep moving outdoors.",
    },
    // 9 Capricorn (Makara): Saturn, earth, the Crocodile, movable, knees.
    {
        .Looks =
            "You have a lean, bony frame of middle height, with prominent knees and a slight stoop when tired. "
            "Your face is serious in youth and grows more relaxed and attractive with age.",
        .Nature =
            "You climb steadily towards your goals, and time is on your side. "
            "Saturn gives you patience, discipline and a strong sense of duty, and you take on responsibility early in life, often earlier than you would wish. "
            "You are practical and ambitious, you respect tradition and rank, and you judge people by what they achieve rather than by what they say. "
            "Like the crocodile, you can wait motionless for a long time and then seize an opportunity with sudden, decisive strength. "
            "You keep your feelings under tight control and may seem cold to those who do not know you, yet you have a dry humour and deep loyalty. "
            "Pessimism and a tendency to overwork are your weak points. "
            "Your lesson is to allow yourself rest and pleasure along the way instead of postponing them until you reach the summit.",
        .CareerAndFinance =
            "You do well in administration, government, management, engineering, construction, mining and any organisation with a clear ladder to climb. "
            "You are thrifty and cautious, and your wealth builds slowly but lasts.",
        .LoveAndDomesticLife =
            "You are cautious in love and often marry late, or choose a partner older or more settled than you. "
            "Once committed, you are faithful and steady, a provider who takes family duties seriously. "
            "You should show your affection openly, for your partner cannot read your silence.",
        .Health =
            "You should protect your knees, joints, bones, teeth and skin. "
            "Cold, damp weather and chronic worry are your chief enemies.",
    },
    // 10 Aquarius (Kumbha): Saturn, air, the Water Carrier, fixed, calves.
    {
        .Looks =
            "You are of modest height, with a compact, well-made body and shapely calves. "
            "Your face is open and friendly, often with some unusual feature that people remember.",
        .Nature =
            "You think for yourself and for the good of all. "
            "Saturn gives your sign seriousness, endurance and a sense of duty, while air gives you a wide, inventive mind that runs ahead of its time. "
            "Like the Water Carrier, you pour out knowledge and help for the benefit of many rather than a few. "
            "You are friendly to everyone, yet you keep a certain distance and guard your independence closely. "
            "You hold fixed opinions once you have reasoned them out, and no amount of pressure will move you. "
            "Injustice and narrow thinking stir you to action, and you are drawn to reform, science and humane causes. "
            "Your weakness is a detachment that can make those close to you feel like one more face in the crowd.",
        .CareerAndFinance =
            "You excel in science, technology, engineering, research, astrology, social work and reform, and in large organisations. "
            "Your income often comes through friends and networks, and you are careful but unconventional with money.",
        .LoveAndDomesticLife =
            "You need a partner who is first of all a friend and who respects your freedom and ideals. "
            "You are loyal and honest in love, though you show feeling more in deeds than in words. "
            "Your home is open to friends, and you treat your children as equals.",
        .Health =
            "You should watch your calves, ankles and circulation. "
            "Varicose veins and nervous strain can trouble you, so walk daily and rest your mind.",
    },
    // 11 Pisces (Meena): Jupiter, water, the Double Fish, mixed, feet.
    {
        .Looks =
            "You are rather short, with a soft, rounded body and small hands and feet. "
            "Your eyes are large, dreamy and liquid, and your expression is gentle and kind.",
        .Nature =
            "You live as much in the world of feeling and imagination as in the everyday one. "
            "Jupiter gives you faith, wisdom and compassion, and the water of your sign makes you receptive, intuitive and keenly aware of the suffering of others. "
            "You forgive easily and give freely, sometimes to people who do not deserve it. "
            "The two Fishes swimming in opposite directions show your inner pull between worldly duties and a longing for peace, solitude and spiritual life. "
            "You are artistic and poetic, and music, prayer and the sea restore you. "
            "You dislike conflict and harsh reality, and you may drift, delay or escape when life becomes hard. "
            "When you trust your intuition and set firm boundaries, your kindness becomes a lasting strength.",
        .CareerAndFinance =
            "You are suited to medicine, nursing, charity, religion, music, painting, film, the sea and any work that heals or inspires. "
            "You are generous with money and not always careful with it, so trust a practical adviser with your accounts.",
        .LoveAndDomesticLife =
            "You are a tender, romantic and devoted partner who will sacrifice much for the one you love. "
            "You need gentleness and emotional understanding in return. "
            "You make a peaceful, welcoming home, but you must not lose yourself in the needs of your family.",
        .Health =
            "You should care for your feet and your lymph and fluid balance. "
            "Avoid alcohol and drugs, and give yourself enough sleep.",
    },
}};
// clang-format on

}  // namespace

// Returns a reference to the one static table rather than a copy, so the reference and every
// string_view read through it stay valid for the life of the program. The array holds exactly 12
// entries, so callers must keep indexes in 0 to 11: operator[] past 11 is undefined behaviour,
// while at() throws std::out_of_range.
const std::array<SignParagraphs, 12>& SignParagraphTable() { return kParagraphs; }

}  // namespace qra::signstar
