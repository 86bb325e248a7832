// The interaction rules and their replies. Every reply is a list of screen
// rows, each starting with "/ " and at most 80 characters wide, shown
// unchanged. The rules stand in the order in which they are tested: the
// carried items, the things at the locations, the people and creatures met,
// and the two rules of the Dizo Of Ithra. Each reply is named after its
// command and location and stands above the table in the same order, so a
// rule is found by its location and command in both places. A few places
// show the very same words as another; those rules share one reply.
#include "interactions/interaction_table.h"

namespace interactions {

namespace {

// Builds a rule that answers anywhere while an item is carried: the location is 0, and the flag is
// paired with 1, as in the USE BOOK OF ITHRA rule, while TAKE BOOK OF ITHRA pairs the same flag
// with 0. The reply span keeps only a pointer and a length. The reply arrays are constexpr objects
// at namespace scope with static storage, so they outlive the table. Being constexpr, every rule
// is built at compile time.
constexpr InteractionRule withItem(std::string_view command, ItemFlag flag,
                                   std::span<const std::string_view> reply) {
    return {command, 0, flag, 1, reply, RuleEffect::none};
}

// Builds a rule for one location with no item condition: ItemFlag::none paired with 0 and no
// effect. The same command can appear at several locations, such as EXAMINE VIEW at 45, 53 and 79,
// and the location tells those rules apart. Places that show the same words pass the same array,
// so their spans point at one copy of the text.
constexpr InteractionRule atPlace(std::string_view command, int location,
                                  std::span<const std::string_view> reply) {
    return {command, location, ItemFlag::none, 0, reply, RuleEffect::none};
}

// ---- What the heroine carries (answered anywhere while carried) ----

// EXAMINE LANTERN, in her own words
constexpr std::string_view examineLantern[] = {
    "/ My family's heirloom, passed from mother to daughter. It will show",
    "/ me what waits in the dark.",
};

// EXAMINE SWORD
constexpr std::string_view examineSword[] = {
    "/ A well-made blade, forged by the smith of your home village for",
    "/ the fight.",
};

// EXAMINE BOOK OF ITHRA, once taken
constexpr std::string_view examineBookCarried[] = {
    "/ An ancient and mighty book, its writing beyond your power to read.",
};

// ---- Things at the locations ----

// 11 EXAMINE MESSAGE
constexpr std::string_view examineMessage11[] = {
    "/ A notice penned on parchment yellowed with age, pinned up",
    "/ with nails that rust has long since eaten.",
};
// 11 READ MESSAGE
constexpr std::string_view readMessage11[] = {
    "/ It reads: let all who come into this house of death take heed, for the",
    "/ book of law shall be their guide and their shield within these walls.",
};

// 17 EXAMINE COFFIN
constexpr std::string_view examineCoffin17[] = {
    "/ A simple coffin roughly knocked together by hand, the kind in which a",
    "/ poor peasant would be laid to rest.",
};
// 17 OPEN COFFIN
constexpr std::string_view openCoffin17[] = {
    "/ The lid creaks up. The coffin holds nothing at all.",
};

// 19 EXAMINE CORPSE
constexpr std::string_view examineCorpse19[] = {
    "/ The rotting, discoloured body of a woman no one could now name,",
    "/ lying in an open grave.",
};
// 19 SEARCH CORPSE
constexpr std::string_view searchCorpse19[] = {
    "/ Nothing.",
};

// 24 EXAMINE BOTTLES
constexpr std::string_view examineBottles24[] = {
    "/ Old wine bottles of every shape, their labels long since crumbled to dust.",
};
// 24 TAKE BOTTLES
constexpr std::string_view takeBottles24[] = {
    "/ They are no use to you.",
};
// 24 OPEN BOTTLES
constexpr std::string_view openBottles24[] = {
    "/ You draw a cork. Whatever the bottles hold, it is unlike any wine you have",
    "/ ever known.",
};
// 24 DRINK WINE
constexpr std::string_view drinkWine24[] = {
    "/ You take a sip and spit it straight out: it is not wine, it is blood.",
};

// 25 EXAMINE WINE BARRELS
constexpr std::string_view examineWineBarrels25[] = {
    "/ Rotting barrels of old timber that once showed off the wealth and the",
    "/ might of this place.",
};
// 25 OPEN WINE BARRELS
constexpr std::string_view openWineBarrels25[] = {
    "/ You force open one barrel after another. Each holds the pickled body of",
    "/ a stranger, curled up in the brine and dead for ages.",
};

// 26 EXAMINE EMPTY BOTTLE
constexpr std::string_view examineEmptyBottle26[] = {
    "/ An empty bottle. Nothing more.",
};

// 29 EXAMINE CACOON
constexpr std::string_view examineCacoon29[] = {
    "/ Strange woven sacks, each the size of a great wicker basket, giving off a",
    "/ foul stench.",
};
// 29 OPEN CACOON
constexpr std::string_view openCacoon29[] = {
    "/ You tear the sticky webbing apart with your hands. Inside the mass",
    "/ lies a body, half digested, its face still frozen in a silent scream.",
};

// 31 EXAMINE RELICS
constexpr std::string_view examineRelics31[] = {
    "/ Small carvings of wood and stone, bearing the faces of strange beings long",
    "/ since forgotten.",
};
// 31 TAKE RELICS
constexpr std::string_view takeRelics31[] = {
    "/ These relics belong to this place, kept in memory of its past. You leave",
    "/ them where they lie.",
};

// 32 EXAMINE STRANGE PORTRAITS
constexpr std::string_view examineStrangePortraits32[] = {
    "/ Creatures devouring the dead and spreading plague, and cities in flames",
    "/ beneath black skies. Whoever painted these had looked into hell.",
};

// 36 EXAMINE BARRELS
constexpr std::string_view examineBarrels36[] = {
    "/ There is nothing unusual about them.",
};
// 36 SEARCH BARRELS
constexpr std::string_view searchBarrels36[] = {
    "/ You find nothing worth having.",
};

// 45 EXAMINE VIEW
constexpr std::string_view examineView45[] = {
    "/ Below you spreads a vast city of stone, raised by builders whom the world",
    "/ has long forgotten. Hidden deep at its heart, half lost in the shadows,",
    "/ stands a mighty and silent castle.",
};

// 46 EXAMINE STATUES
constexpr std::string_view examineStatues46[] = {
    "/ Rows of figures some ten feet tall, adorned with gold and silver and",
    "/ gazing down at you. Whom they portray, you cannot tell.",
};

// 49 EXAMINE FOUNTAIN
constexpr std::string_view examineFountain49[] = {
    "/ A finely made fountain, its water still running, a marvel to find this deep",
    "/ beneath the earth. On its top sits an Angel of pale stone, her wings folded",
    "/ about her.",
};
// 49 EXAMINE ANGEL
constexpr std::string_view examineAngel49[] = {
    "/ Her stone eyes gaze out over a silent sea.",
};

// 53 EXAMINE VIEW: the same view as from 45 (examineView45)

// 54 EXAMINE THE STORY OF CREATION: the same words as the statues of 46 (examineStatues46)

// 57 EXAMINE SHRINE: the same fountain and Angel as at 49 (examineFountain49)

// 64 EXAMINE VINES
constexpr std::string_view examineVines64[] = {
    "/ The vines stir as if they were alive, coated in a slime that burns your skin",
    "/ like acid at the slightest touch.",
};

// 66 EXAMINE VINE
constexpr std::string_view examineVine66[] = {
    "/ A single vine lashes about like a snake or a tentacle, searching swiftly",
    "/ for you, eager to drag you down into the black depths.",
};

// 68 EXAMINE BONES
constexpr std::string_view examineBones68[] = {
    "/ Fragments of bone lie scattered everywhere, as though left behind by",
    "/ some great battle, or by an offering.",
};
// 68 EXAMINE BROKEN WEAPONS
constexpr std::string_view examineBrokenWeapons68[] = {
    "/ Shattered axes and splintered spears lie strewn about, left to the",
    "/ rust.",
};

// 77 EXAMINE MATERIALS
constexpr std::string_view examineMaterials77[] = {
    "/ The bridge seems to have been built from the bones of dead men. Ragged",
    "/ banners droop from the poles along its length, and the sickly stink",
    "/ of rot fills the heavy air.",
};

// 79 EXAMINE VIEW
constexpr std::string_view examineView79[] = {
    "/ Far across the abyss a faint light twinkles. For a moment you take",
    "/ it for a star, then dismiss the thought at once: no star could ever shine",
    "/ down here, so deep under the earth that the sky itself is only a memory.",
};

// 87 EXAMINE HOLY SHRINE
constexpr std::string_view examineHolyShrine87[] = {
    "/ A carving of polished grey stone shows an ancient goddess who once stood",
    "/ guard over this holy place. She takes the shape of a smiling woman, her",
    "/ arms held open as if to welcome every weary traveller.",
};

// 88 EXAMINE SKELETON
constexpr std::string_view examineSkeleton88[] = {
    "/ The bones of a warrior who once stood guard over the old world, now just",
    "/ one more nameless and forgotten death among so many others.",
};

// 90 EXAMINE THE WALL OF CANDLES
constexpr std::string_view examineTheWallOfCandles90[] = {
    "/ Countless candles burn along the wall, their flames rippling and swaying",
    "/ like slow waves of light.",
};

// 91 EXAMINE TAPESTRIES
constexpr std::string_view examineTapestries91[] = {
    "/ Woven pictures tell of a terrible curse that awaits all who dare to harm",
    "/ the ancient gods. In one of them a crowd of ragged people kneels in the",
    "/ dust and begs before a mythical creature that demands an offering of blood.",
};

// 94 EXAMINE DECORATED COFFINS
constexpr std::string_view examineDecoratedCoffins94[] = {
    "/ Coffins richly adorned with precious metals and glittering gems, far too",
    "/ fine for any common folk. Perhaps those who lie within them were once of",
    "/ royal blood.",
};
// 94 OPEN DECORATED COFFINS
constexpr std::string_view openDecoratedCoffins94[] = {
    "/ Better to let the dead rest.",
};

// 95 EXAMINE STATUE
constexpr std::string_view examineStatue95[] = {
    "/ A towering man of stone with the head of a bull, posed like a soldier",
    "/ about to charge into battle. Whatever armour it once wore was stripped from",
    "/ it long ago, yet it still looms over you like a god of war, waiting for",
    "/ the signal to strike.",
};

// 96 EXAMINE TOMB
constexpr std::string_view examineTomb96[] = {
    "/ Ragged banners, worn thin by wind and weather over the ages, hang",
    "/ about the tomb, and spoiled grave gifts lie rotting before it. Within,",
    "/ the body rests in a casket of gold that no living hand has ever dared to",
    "/ disturb, and none ever should.",
};

// 97 EXAMINE GOLDEN BEHEMOTH
constexpr std::string_view examineGoldenBehemoth97[] = {
    "/ A colossus of gold stands guard over the tomb of a fallen warrior, a great",
    "/ shield resting against its legs. As you look up at it in awe, a grinding of",
    "/ hidden clockwork shakes the ground beneath you, and the stone floor at your",
    "/ feet slowly begins to part.",
};
// 97 EXAMINE TOMB
constexpr std::string_view examineTomb97[] = {
    "/ A tomb decked out fit for a king or a warlord, its sides carved with",
    "/ scenes of mighty battles fought long ago. Surely this is the resting place",
    "/ of the last lord who ever ruled over this fallen realm.",
};

// 98 EXAMINE ALTER
constexpr std::string_view examineAlter98[] = {
    "/ It is made of wood, though of no kind you know, worn by the ages and hardly",
    "/ more than a large table, its top stained dark by blood spilled long ago. As",
    "/ you lay a hand on it a shiver runs through you; the long dead seem to stand",
    "/ close by you.",
};

// 101 EXAMINE WINDOW
constexpr std::string_view examineWindow101[] = {
    "/ It looks out over the strange abyss, a world of endless darkness where torches",
    "/ still burn here and there. Why would anyone go on living here?",
};

// 104 EXAMINE LARGE BANNERS
constexpr std::string_view examineLargeBanners104[] = {
    "/ Battered banners that have hung here in plain view for a whole lifetime, their",
    "/ once bright colours faded and their edges frayed: red flags, each one bearing",
    "/ a white cross.",
};

// 108 EXAMINE RELIGIOUS SYMBOLS
constexpr std::string_view examineReligiousSymbols108[] = {
    "/ Crosses and other sacred signs, carved with names in a forgotten tongue that",
    "/ you wish you could read.",
};

// 110 EXAMINE BED
constexpr std::string_view examineBed110[] = {
    "/ A simple bed of hay. Nothing remarkable about it.",
};
// 110 LAY IN BED
constexpr std::string_view layInBed110[] = {
    "/ You lie down for a moment, then rise at once, before sleep can claim you.",
};
// 110 USE BED
constexpr std::string_view useBed110[] = {
    "/ You had better not.",
};
// 110 EXAMINE NIGHTSTAND
constexpr std::string_view examineNightstand110[] = {
    "/ A cheaply made nightstand of rough wood.",
};
// 110 SEARCH NIGHTSTAND
constexpr std::string_view searchNightstand110[] = {
    "/ You find nothing of use.",
};

// 111 EXAMINE RELIGIOUS TEXTS
constexpr std::string_view examineReligiousTexts111[] = {
    "/ An old and heavy volume, crafted by people who gave their whole lives to the",
    "/ teachings of their elders.",
};
// 111 READ RELIGIOUS TEXTS
constexpr std::string_view readReligiousTexts111[] = {
    "/ The script is in a tongue you cannot understand.",
};

// 112 EXAMINE BARREL
constexpr std::string_view examineBarrel112[] = {
    "/ An empty wooden barrel. What it once held, no one can say.",
};

// 113 EXAMINE SHEET
constexpr std::string_view examineSheet113[] = {
    "/ A worn, pale cloth covers the stone bed, and beneath it lies a shape",
    "/ like a body.",
};
// 113 REMOVE SHEET
constexpr std::string_view removeSheet113[] = {
    "/ Beneath the sheet lies a dead Woman, her body left to decay, her skin turned",
    "/ a sickly green and gnawed in many places by rats. Sickened, you draw the",
    "/ sheet back over her face and quickly step away from the cold stone bed.",
};
// 113 SEARCH WOMAN
constexpr std::string_view searchWoman113[] = {
    "/ You find nothing worth noting.",
};

// 119 EXAMINE GUIDE STONES
constexpr std::string_view examineGuideStones119[] = {
    "/ Huge standing stones, raised by hand and covered with strange Carvings",
    "/ and Writings that might explain what this place once was.",
};
// 119 EXAMINE CARVINGS
constexpr std::string_view examineCarvings119[] = {
    "/ Pictures of great winged creatures flying high above the land, and of",
    "/ a dark and hungry power that swallows the life of everyone who dwells",
    "/ there.",
};
// 119 EXAMINE WRITINGS
constexpr std::string_view examineWritings119[] = {
    "/ Texts in many tongues cover the stones, carved by many hands. Studying",
    "/ them closely, you find one among them written in an ancient dialect that",
    "/ you are able to understand.",
};
// 119 READ
constexpr std::string_view read119[] = {
    "/ A prophecy: light shall defeat the power of darkness, and the written word",
    "/ alone shall guide you.",
};

// 123 EXAMINE MESSAGE
constexpr std::string_view examineMessage123[] = {
    "/ An old parchment, warning of the perils that lie further along the way.",
};
// 123 READ MESSAGE
constexpr std::string_view readMessage123[] = {
    "/ It warns all who enter that nothing but death awaits them.",
};

// 128 EXAMINE SKELETONS
constexpr std::string_view examineSkeletons128[] = {
    "/ The skeletons do not lie in heaps as the dead should. They stand upright like",
    "/ statues, frozen in the midst of their daily routines, as if they were still",
    "/ alive and patiently waiting for their next customer.",
};

// 130 EXAMINE PEOPLE
constexpr std::string_view examinePeople130[] = {
    "/ The people stand frozen like statues, some carrying baskets, some caught in",
    "/ mid-stride, others in the middle of a conversation. What kind of twisted",
    "/ mind would arrange the dead like this, and for whom?",
};

// 133 EXAMINE WELL
constexpr std::string_view examineWell133[] = {
    "/ A well built of neatly laid stones, cold to the touch.",
};
// 133 SEARCH WELL
constexpr std::string_view searchWell133[] = {
    "/ You peer down into the well and see only a black void. Strangely, there",
    "/ is no rope or pail anywhere to be seen.",
};

// 142 EXAMINE BENCH
constexpr std::string_view examineBench142[] = {
    "/ A seat of timber and stone that faces yet another lifeless scene.",
    "/ What it once overlooked, back when this place was still alive, no",
    "/ one can tell any more.",
};
// 142 SIT ON BENCH
constexpr std::string_view sitOnBench142[] = {
    "/ You sit down on the bench for a moment. It is the first chance to",
    "/ rest you have had in a long while.",
};

// 144 EXAMINE CROPS
constexpr std::string_view examineCrops144[] = {
    "/ A little garden of maize, grain and vegetables, somehow growing strong",
    "/ and green down here, although no ray of sun has ever shone on it.",
};

// 148 EXAMINE CEMETERY
constexpr std::string_view examineCemetery148[] = {
    "/ An iron gate swings to and fro in a breeze that you cannot feel. Beyond",
    "/ it lie overgrown grass and a cluster of old, worn tombstones, leaning",
    "/ this way and that.",
};

// 151 EXAMINE GRAVE
constexpr std::string_view examineGrave151[] = {
    "/ Someone has dug this grave up, and not long ago. Heaps of soil lie all around",
    "/ it, a Coffin lid rests under a thin dusting of earth, and the Tombstone",
    "/ pokes crookedly out of the ground at its head.",
};
// 151 READ TOMBSTONE
constexpr std::string_view readTombstone151[] = {
    "/ R.K.W., 611 - 659 after the fall.",
};
// 151 OPEN COFFIN
constexpr std::string_view openCoffin151[] = {
    "/ You climb down into the grave and lift the heavy lid: the coffin is empty.",
    "/ As you climb back out of the pit, a chill runs down your spine, and you feel",
    "/ that someone is watching you.",
};

// 152 EXAMINE SKELETON
constexpr std::string_view examineSkeleton152[] = {
    "/ Pale, stained bones posed as a mourner, the head lowered and the hands",
    "/ clasped together like some disturbing statue. These bones did not fall this",
    "/ way by chance: someone arranged them so, and with great care.",
};

// 157 EXAMINE TOMBSTONES
constexpr std::string_view examineTombstones157[] = {
    "/ Old stones left undisturbed, their inscriptions long since faded beyond",
    "/ all reading, a crumbling reminder that death comes to everyone in the end,",
    "/ sooner or later.",
};

// 159 EXAMINE BENCH
constexpr std::string_view examineBench159[] = {
    "/ An old, weathered seat made of timber and stone.",
};
// 159 SIT DOWN
constexpr std::string_view sitDown159[] = {
    "/ You rest a short while on the bench, and a calm fills you, as if the dead",
    "/ had granted you a moment's peace. Then you rise to travel on.",
};

// 173 EXAMINE COFFIN
constexpr std::string_view examineCoffin173[] = {
    "/ A wooden coffin that holds the remains of someone dearly loved.",
};

// 174 EXAMINE FLOWERS
constexpr std::string_view examineFlowers174[] = {
    "/ Flowers of the kinds that grow around here.",
};
// 174 EXAMINE TOKENS
constexpr std::string_view examineTokens174[] = {
    "/ A few small keepsakes, treasured in life by the one who has just died.",
};

// 181 EXAMINE COFFIN
constexpr std::string_view examineCoffin181[] = {
    "/ The forgotten resting place of some forgotten and unfortunate soul.",
};
// 181 OPEN COFFIN
constexpr std::string_view openCoffin181[] = {
    "/ You slowly raise the heavy lid. The coffin is empty.",
};

// 188 EXAMINE DEAD EXPLORER
constexpr std::string_view examineDeadExplorer188[] = {
    "/ A lost explorer hangs by the neck from a rafter, his body long decayed",
    "/ and his skin dried to leather. How long has he hung here like this,",
    "/ and why has nobody ever cut him down?",
};
// 188 SEARCH DEAD EXPLORER
constexpr std::string_view searchDeadExplorer188[] = {
    "/ You find nothing.",
};
// 188 CUT DOWN DEAD EXPLORER
constexpr std::string_view cutDownDeadExplorer188[] = {
    "/ The body hangs too high to reach.",
};

// 189 EXAMINE PORTRAITS
constexpr std::string_view examinePortraits189[] = {
    "/ Old portraits whose faces time has long since faded.",
};

// 198 EXAMINE STATUE
constexpr std::string_view examineStatue198[] = {
    "/ A statue of a woman, seemingly carved from white marble, held in place",
    "/ by heavy chains of black steel.",
};

// 199 EXAMINE MAKEUP TABLE
constexpr std::string_view examineMakeupTable199[] = {
    "/ A finely handmade dressing table, carved with loving skill. Its beauty",
    "/ and the care with which it has been kept tell you that its owner was very",
    "/ wealthy.",
};
// 199 SEARCH MAKEUP TABLE
constexpr std::string_view searchMakeupTable199[] = {
    "/ You find nothing but old makeup.",
};
// 199 EXAMINE OLD PAINTINGS
constexpr std::string_view examineOldPaintings199[] = {
    "/ Paintings of the world above: green meadows and trees, windmills of stone",
    "/ and timber, a castle upon a hill. One of them draws your eye more than",
    "/ all the others: a woman in royal dress, gazing down at you from her",
    "/ gilded frame.",
};

// 200 EXAMINE OLD COFFIN
constexpr std::string_view examineOldCoffin200[] = {
    "/ A decaying coffin, crumbling slowly to powder. It seems to have been dug",
    "/ up elsewhere and carried here not long ago.",
};

// 201 EXAMINE BOOK OF ITHRA
constexpr std::string_view examineBookOfIthra201[] = {
    "/ A worn book bound in leather. Within it lies the secret that can cleanse this",
    "/ land of its evil.",
};
// 201 READ BOOK OF ITHRA
constexpr std::string_view readBookOfIthra201[] = {
    "/ You turn the pages, only to find them blank.",
};

// ---- People and creatures ----

// 48 EXAMINE AQUATIC MONSTER
constexpr std::string_view examineAquaticMonster48[] = {
    "/ A creature that no study of evolution has ever recorded: its skin silver,",
    "/ its eyes huge and staring, its mouth kept hidden below the surface of",
    "/ the water. For a moment you stand frozen, gripped by a terror you cannot",
    "/ name.",
};

// 52 EXAMINE WINGED CREATURE
constexpr std::string_view examineWingedCreature52[] = {
    "/ A repulsive beast with a long, snaking neck and a face that is half",
    "/ human and wholly hellish. Its cry is ghoulish and shrill, and about it",
    "/ hangs a fiery air that reeks of brimstone and catches in the back of your",
    "/ throat.",
};

// 56 EXAMINE OLD WOMAN
constexpr std::string_view examineOldWoman56[] = {
    "/ Hooded, in a plain brown robe, she never once notices you. She sweeps",
    "/ the floor on and on, humming an old song that her ancestors sang long",
    "/ before her.",
};
// 56 TALK TO OLD WOMAN
constexpr std::string_view talkToOldWoman56[] = {
    "/ You call out to her and wait a long while. Before you can call out",
    "/ a second time, she mutters that some people would rather not talk.",
};

// 65 EXAMINE OLD KNIGHT
constexpr std::string_view examineOldKnight65[] = {
    "/ His armour is battered and spotted with rust from long years in the damp",
    "/ and the dark. He looks up at you, then slowly rises from his old chair",
    "/ and takes a firm grip on his sword and shield.",
};
// 65 TALK TO OLD KNIGHT
constexpr std::string_view talkToOldKnight65[] = {
    "/ \"Face me in a duel and beat me, I beg you; it would be a kindness,\"",
    "/ he says. \"I am the last of the knights, the last of an order sworn to",
    "/ an age long gone, an age that nobody needs any more. My brothers fell",
    "/ with honour, and I linger on. Only fools live to see the end.\"",
};

// 73 EXAMINE MONK
constexpr std::string_view examineMonk73[] = {
    "/ A weary man given over to the study of ancient rites.",
};
// 73 TALK TO MONK
constexpr std::string_view talkToMonk73[] = {
    "/ \"Go away,\" he says. \"I am busy.\"",
};

// 76 EXAMINE SERPENT
constexpr std::string_view examineSerpent76[] = {
    "/ A vile thing of the deep dark that has never once seen the light of day.",
    "/ It lurks here in the black water, coiled and waiting, hoping for an",
    "/ easy meal.",
};

// 81 EXAMINE FIGURES
constexpr std::string_view examineFigures81[] = {
    "/ Impassive guards dressed as soldiers ready for war, spears in hand",
    "/ and shields raised. You half expect them to come to life at any moment",
    "/ and bar your way.",
};

// 84 EXAMINE FIGURE
constexpr std::string_view examineFigure84[] = {
    "/ A robed person whose face is wholly hidden in the shadow of a deep",
    "/ hood, lost far away in their own thoughts.",
};
// 84 TALK TO FIGURE
constexpr std::string_view talkToFigure84[] = {
    "/ \"Another fool come to this deadly place,\" the figure sneers, without",
    "/ even looking up at you. \"You have been through all of this before,",
    "/ have you not? Go on, then, but I want no part in it.\"",
};

// 86 EXAMINE CARETAKER
constexpr std::string_view examineCaretaker86[] = {
    "/ A weary soul who has spent a whole lifetime keeping this place clean",
    "/ and presentable.",
};
// 86 TALK TO CARETAKER
constexpr std::string_view talkToCaretaker86[] = {
    "/ She hurries off without so much as a glance at you.",
};

// 90 EXAMINE GUARDIAN
constexpr std::string_view examineGuardian90[] = {
    "/ Robed and cloaked in white, the guardian goes about the same task",
    "/ as on every other day: lighting one candle for each life that was lived",
    "/ and ended in the faith.",
};
// 90 TALK TO GUARDIAN
constexpr std::string_view talkToGuardian90[] = {
    "/ \"Welcome, outsider, to our peaceful temple,\" the guardian says softly,",
    "/ without pausing. \"All we ask is that you go about your business here",
    "/ with respect.\"",
};

// 99 EXAMINE CLOAKED FIGURE
constexpr std::string_view examineCloakedFigure99[] = {
    "/ Dressed all in white, the cloaked figure sits cross-legged at the",
    "/ very centre of the room, swaying gently back and forth in a near trance",
    "/ and murmuring softly, as if close at last to reaching their god.",
};
// 99 TALK TO CLOAKED FIGURE
constexpr std::string_view talkToCloakedFigure99[] = {
    "/ Better not. It would be rude to break into someone's prayer like that.",
};

// 103 EXAMINE KEEPER OF THE TEMPLE
constexpr std::string_view examineKeeperOfTheTemple103[] = {
    "/ A young woman of about twenty, though something in her bearing seems",
    "/ far older. A faint, pale glow surrounds her whole body, and her eyes",
    "/ are pure white.",
};
// 103 TALK TO KEEPER OF THE TEMPLE
constexpr std::string_view talkToKeeperOfTheTemple103[] = {
    "/ \"I can sense your fear,\" she says softly, her white eyes fixed on you.",
    "/ \"You were sent here to drive the evil out of this land, and you cannot",
    "/ do it while you doubt. Cast off every doubt that holds you back, my",
    "/ lady. Keep to the light, always, or you will be consumed by lies, as",
    "/ so many were before you.\"",
};

// 107 EXAMINE CRESINK
constexpr std::string_view examineCresink107[] = {
    "/ A badly rotted man, clad in cracked leather armour from an era long",
    "/ since gone. The thing stands upright as if it were still alive,",
    "/ and it pays you no more heed than it would a fly crawling on the wall.",
};
// 107 TALK TO CRESINK
constexpr std::string_view talkToCresink107[] = {
    "/ It ignores you completely and stands there waiting, as ever, for the",
    "/ commands of its master.",
};

// 109 EXAMINE PILGRIM
constexpr std::string_view examinePilgrim109[] = {
    "/ A nervous woman. She seems frightened of you, and keeps her distance.",
};
// 109 TALK TO PILGRIM
constexpr std::string_view talkToPilgrim109[] = {
    "/ \"I came here only to pray. I want no trouble,\" she says, trembling.",
    "/ \"Outsiders have done my people harm before. All I wish for is the simple,",
    "/ hard-working life of a pilgrim.\"",
};

// 111 EXAMINE PILGRIM
constexpr std::string_view examinePilgrim111[] = {
    "/ A young man sits hunched at a table, buried among open holy books and",
    "/ crumbling scrolls, lost deep in thought about a world that everyone",
    "/ else has long forgotten.",
};
// 111 TALK TO PILGRIM
constexpr std::string_view talkToPilgrim111[] = {
    "/ \"Leave me be.\"",
};

// 122 EXAMINE WOMAN
constexpr std::string_view examineWoman122[] = {
    "/ She follows your every move from the open window, pale and close",
    "/ to panic.",
};
// 122 TALK TO WOMAN
constexpr std::string_view talkToWoman122[] = {
    "/ You call a greeting to her, but she only draws back from the",
    "/ window and out of sight.",
};

// 132 EXAMINE CLOAKED FIGURE
constexpr std::string_view examineCloakedFigure132[] = {
    "/ Busy with some daily routine, the figure suddenly notices you and",
    "/ freezes where she stands, not daring to move.",
};
// 132 TALK TO CLOAKED FIGURE
constexpr std::string_view talkToCloakedFigure132[] = {
    "/ \"Greetings,\" she whispers, glancing over her shoulder. \"Now leave,",
    "/ before the lady finds you, or you will end up like the rest of us, lost",
    "/ to madness.\"",
};

// 138 EXAMINE MELA
constexpr std::string_view examineMela138[] = {
    "/ She wears the long religious clothes of a far older age, and her",
    "/ face is pale and deeply lined with worry.",
};
// 138 TALK TO MELA
constexpr std::string_view talkToMela138[] = {
    "/ \"Greetings, outsider,\" she says quietly. \"I am looking over",
    "/ what used to be here, long ago, before my people fell to the Darkness.\"",
};
// 138 DARKNESS
constexpr std::string_view darkness138[] = {
    "/ \"Once my people shared a thriving and peaceful life out in the open,",
    "/ instead of hiding under the ground like vermin,\" she says bitterly.",
    "/ \"That was before we were Cursed.\"",
};
// 138 CURSED
constexpr std::string_view cursed138[] = {
    "/ \"We angered the gods by taking up the dark teachings of an evil one.\"",
};

// 145 EXAMINE CAT
constexpr std::string_view examineCat145[] = {
    "/ A black cat crosses in front of you, glances your way with yellow",
    "/ eyes and walks on.",
};

// 153 EXAMINE GROUNDSKEEPER
constexpr std::string_view examineGroundskeeper153[] = {
    "/ A weathered and grimy face that leers at you, teeth stained",
    "/ brown, sunken eyes, and long, thin hair hanging lank about his",
    "/ shoulders like grey weeds.",
};
// 153 TALK TO GROUNDSKEEPER
constexpr std::string_view talkToGroundskeeper153[] = {
    "/ \"I dig the graves and I fill them in,\" he says. \"Sometimes I",
    "/ dig them up again and pretend they live. Have you seen my work?\"",
};

// 155 EXAMINE CROW
constexpr std::string_view examineCrow155[] = {
    "/ It perches on the ledge of a stone wall, watching for food. Its beady",
    "/ black eyes turn your way, and it seems to take a keen interest in you.",
};

// 164 EXAMINE VIHRIN
constexpr std::string_view examineVihrin164[] = {
    "/ She stands there, grinning at you in silence.",
};
// 164 TALK TO VIHRIN
constexpr std::string_view talkToVihrin164[] = {
    "/ \"So you got this far,\" she says, surprised. \"Well, light comes out",
    "/ of darkness, after all.\"",
};

// 169 EXAMINE VIHRIN
constexpr std::string_view examineVihrin169[] = {
    "/ She waits in a corner with an unhealthy grin on her face, as if she",
    "/ had been expecting you all along.",
};
// 169 TALK TO VIHRIN
constexpr std::string_view talkToVihrin169[] = {
    "/ \"We shall meet again. You will never beat me.\"",
};

// 173 EXAMINE MOURNERS
constexpr std::string_view examineMourners173[] = {
    "/ A handful of people stand with their heads bowed, grieving as",
    "/ they lay a member of their small community to rest.",
};

// 175 EXAMINE VIHRIN
constexpr std::string_view examineVihrin175[] = {
    "/ She seems surprised to see you here, and yet the same grin never",
    "/ leaves her face.",
};
// 175 TALK TO VIHRIN
constexpr std::string_view talkToVihrin175[] = {
    "/ \"You again, reckless woman, turning up at my door? You are far",
    "/ out of your depth.\"",
};

// 182 EXAMINE VIHRIN
constexpr std::string_view examineVihrin182[] = {
    "/ She steps slowly out of a drifting grey mist with her arms spread",
    "/ wide, grinning at you as ever.",
};
// 182 TALK TO VIHRIN
constexpr std::string_view talkToVihrin182[] = {
    "/ \"So we meet yet again. You are only wasting your time here,",
    "/ woman. Leave now, or meet your death.\"",
};

// 187 EXAMINE SERPENT
constexpr std::string_view examineSerpent187[] = {
    "/ A monstrous and unearthly beast, its great scaled hide coated",
    "/ in its own glistening slime, its eyes glittering like cold jewels",
    "/ in the light of your lantern as it rears up before you.",
};
// 187 USE SWORD
constexpr std::string_view useSword187[] = {
    "/ You draw your sword and attack. After a short, savage fight you",
    "/ land a heavy blow to its neck, and with an ear-splitting shriek",
    "/ the great serpent vanishes into the dark beneath the floor.",
};

// 189 EXAMINE THE VOICE OF VIHRIN
constexpr std::string_view examineTheVoiceOfVihrin189[] = {
    "/ \"You cannot win,\" her voice boasts from everywhere at once. \"With",
    "/ the gifts of the old gods I shall cover this whole land in a new",
    "/ darkness.\"",
};

// 190 EXAMINE QUEEN SPIDER
constexpr std::string_view examineQueenSpider190[] = {
    "/ A huge spider, plainly at home in this place. Its eight great",
    "/ eyes fix on you, its long legs tense as if to spring, and its young",
    "/ swarm in their hundreds across its bloated, bristling back.",
};

// 197 EXAMINE WOMEN
constexpr std::string_view examineWomen197[] = {
    "/ Women chained to the wall, dead and drained of every drop of their blood,",
    "/ their faces still twisted with the agony of their final moments. Some",
    "/ great madness took place in this chamber.",
};
// 197 TALK TO WOMEN
constexpr std::string_view talkToWomen197[] = {
    "/ No answer comes. The women are dead.",
};

// 200 EXAMINE VIHRIN
constexpr std::string_view examineVihrin200[] = {
    "/ She flickers between being there and not, like a ghost.",
};
// 200 TALK TO VIHRIN: she says what her voice says at 189 (examineTheVoiceOfVihrin189)

// ---- The Dizo Of Ithra ----

// 201 TAKE BOOK OF ITHRA, printed below the command without a pause
constexpr std::string_view takeBookOfIthra201[] = {
    "/ You take the Dizo Of Ithra and feel ready for a fight.",
};
// 4 USE BOOK OF ITHRA has no reply: it ends the game in triumph.

}  // namespace

// Holds exactly interactionRuleCount rules, numbered by the trailing comments from 1 to 155.
// Listing more initializers than the count fails to compile. Listing fewer leaves the remaining
// entries to be built from empty braces, so adding or removing a rule means changing the count as
// well. The last two rules are written out in full, because they pair hasBook with a location and
// carry an effect. USE BOOK OF ITHRA has an empty reply span, so it shows no rows.
constexpr std::array<InteractionRule, interactionRuleCount> interactionTable{{
    // What the heroine carries.
    withItem("EXAMINE LANTERN", ItemFlag::hasLantern, examineLantern),  // 1
    withItem("EXAMINE SWORD", ItemFlag::hasSword, examineSword),  // 2
    withItem("EXAMINE BOOK OF ITHRA", ItemFlag::hasBook, examineBookCarried),  // 3

    // Things at the locations.
    atPlace("EXAMINE MESSAGE", 11, examineMessage11),  // 4
    atPlace("READ MESSAGE", 11, readMessage11),  // 5
    atPlace("EXAMINE COFFIN", 17, examineCoffin17),  // 6
    atPlace("OPEN COFFIN", 17, openCoffin17),  // 7
    atPlace("EXAMINE CORPSE", 19, examineCorpse19),  // 8
    atPlace("SEARCH CORPSE", 19, searchCorpse19),  // 9
    atPlace("EXAMINE BOTTLES", 24, examineBottles24),  // 10
    atPlace("TAKE BOTTLES", 24, takeBottles24),  // 11
    atPlace("OPEN BOTTLES", 24, openBottles24),  // 12
    atPlace("DRINK WINE", 24, drinkWine24),  // 13
    atPlace("EXAMINE WINE BARRELS", 25, examineWineBarrels25),  // 14
    atPlace("OPEN WINE BARRELS", 25, openWineBarrels25),  // 15
    atPlace("EXAMINE EMPTY BOTTLE", 26, examineEmptyBottle26),  // 16
    atPlace("EXAMINE CACOON", 29, examineCacoon29),  // 17
    atPlace("OPEN CACOON", 29, openCacoon29),  // 18
    atPlace("EXAMINE RELICS", 31, examineRelics31),  // 19
    atPlace("TAKE RELICS", 31, takeRelics31),  // 20
    atPlace("EXAMINE STRANGE PORTRAITS", 32, examineStrangePortraits32),  // 21
    atPlace("EXAMINE BARRELS", 36, examineBarrels36),  // 22
    atPlace("SEARCH BARRELS", 36, searchBarrels36),  // 23
    atPlace("EXAMINE VIEW", 45, examineView45),  // 24
    atPlace("EXAMINE STATUES", 46, examineStatues46),  // 25
    atPlace("EXAMINE FOUNTAIN", 49, examineFountain49),  // 26
    atPlace("EXAMINE ANGEL", 49, examineAngel49),  // 27
    atPlace("EXAMINE VIEW", 53, examineView45),  // 28
    atPlace("EXAMINE THE STORY OF CREATION", 54, examineStatues46),  // 29
    atPlace("EXAMINE SHRINE", 57, examineFountain49),  // 30
    atPlace("EXAMINE VINES", 64, examineVines64),  // 31
    atPlace("EXAMINE VINE", 66, examineVine66),  // 32
    atPlace("EXAMINE BONES", 68, examineBones68),  // 33
    atPlace("EXAMINE BROKEN WEAPONS", 68, examineBrokenWeapons68),  // 34
    atPlace("EXAMINE MATERIALS", 77, examineMaterials77),  // 35
    atPlace("EXAMINE VIEW", 79, examineView79),  // 36
    atPlace("EXAMINE HOLY SHRINE", 87, examineHolyShrine87),  // 37
    atPlace("EXAMINE SKELETON", 88, examineSkeleton88),  // 38
    atPlace("EXAMINE THE WALL OF CANDLES", 90, examineTheWallOfCandles90),  // 39
    atPlace("EXAMINE TAPESTRIES", 91, examineTapestries91),  // 40
    atPlace("EXAMINE DECORATED COFFINS", 94, examineDecoratedCoffins94),  // 41
    atPlace("OPEN DECORATED COFFINS", 94, openDecoratedCoffins94),  // 42
    atPlace("EXAMINE STATUE", 95, examineStatue95),  // 43
    atPlace("EXAMINE TOMB", 96, examineTomb96),  // 44
    atPlace("EXAMINE GOLDEN BEHEMOTH", 97, examineGoldenBehemoth97),  // 45
    atPlace("EXAMINE TOMB", 97, examineTomb97),  // 46
    atPlace("EXAMINE ALTER", 98, examineAlter98),  // 47
    atPlace("EXAMINE WINDOW", 101, examineWindow101),  // 48
    atPlace("EXAMINE LARGE BANNERS", 104, examineLargeBanners104),  // 49
    atPlace("EXAMINE RELIGIOUS SYMBOLS", 108, examineReligiousSymbols108),  // 50
    atPlace("EXAMINE BED", 110, examineBed110),  // 51
    atPlace("LAY IN BED", 110, layInBed110),  // 52
    atPlace("USE BED", 110, useBed110),  // 53
    atPlace("EXAMINE NIGHTSTAND", 110, examineNightstand110),  // 54
    atPlace("SEARCH NIGHTSTAND", 110, searchNightstand110),  // 55
    atPlace("EXAMINE RELIGIOUS TEXTS", 111, examineReligiousTexts111),  // 56
    atPlace("READ RELIGIOUS TEXTS", 111, readReligiousTexts111),  // 57
    atPlace("EXAMINE BARREL", 112, examineBarrel112),  // 58
    atPlace("EXAMINE SHEET", 113, examineSheet113),  // 59
    atPlace("REMOVE SHEET", 113, removeSheet113),  // 60
    atPlace("SEARCH WOMAN", 113, searchWoman113),  // 61
    atPlace("EXAMINE GUIDE STONES", 119, examineGuideStones119),  // 62
    atPlace("EXAMINE CARVINGS", 119, examineCarvings119),  // 63
    atPlace("EXAMINE WRITINGS", 119, examineWritings119),  // 64
    atPlace("READ", 119, read119),  // 65
    atPlace("EXAMINE MESSAGE", 123, examineMessage123),  // 66
    atPlace("READ MESSAGE", 123, readMessage123),  // 67
    atPlace("EXAMINE SKELETONS", 128, examineSkeletons128),  // 68
    atPlace("EXAMINE PEOPLE", 130, examinePeople130),  // 69
    atPlace("EXAMINE WELL", 133, examineWell133),  // 70
    atPlace("SEARCH WELL", 133, searchWell133),  // 71
    atPlace("EXAMINE BENCH", 142, examineBench142),  // 72
    atPlace("SIT ON BENCH", 142, sitOnBench142),  // 73
    atPlace("EXAMINE CROPS", 144, examineCrops144),  // 74
    atPlace("EXAMINE CEMETERY", 148, examineCemetery148),  // 75
    atPlace("EXAMINE GRAVE", 151, examineGrave151),  // 76
    atPlace("READ TOMBSTONE", 151, readTombstone151),  // 77
    atPlace("OPEN COFFIN", 151, openCoffin151),  // 78
    atPlace("EXAMINE SKELETON", 152, examineSkeleton152),  // 79
    atPlace("EXAMINE TOMBSTONES", 157, examineTombstones157),  // 80
    atPlace("EXAMINE BENCH", 159, examineBench159),  // 81
    atPlace("SIT DOWN", 159, sitDown159),  // 82
    atPlace("EXAMINE COFFIN", 173, examineCoffin173),  // 83
    atPlace("EXAMINE FLOWERS", 174, examineFlowers174),  // 84
    atPlace("EXAMINE TOKENS", 174, examineTokens174),  // 85
    atPlace("EXAMINE COFFIN", 181, examineCoffin181),  // 86
    atPlace("OPEN COFFIN", 181, openCoffin181),  // 87
    atPlace("EXAMINE DEAD EXPLORER", 188, examineDeadExplorer188),  // 88
    atPlace("SEARCH DEAD EXPLORER", 188, searchDeadExplorer188),  // 89
    atPlace("CUT DOWN DEAD EXPLORER", 188, cutDownDeadExplorer188),  // 90
    atPlace("EXAMINE PORTRAITS", 189, examinePortraits189),  // 91
    atPlace("EXAMINE STATUE", 198, examineStatue198),  // 92
    atPlace("EXAMINE MAKEUP TABLE", 199, examineMakeupTable199),  // 93
    atPlace("SEARCH MAKEUP TABLE", 199, searchMakeupTable199),  // 94
    atPlace("EXAMINE OLD PAINTINGS", 199, examineOldPaintings199),  // 95
    atPlace("EXAMINE OLD COFFIN", 200, examineOldCoffin200),  // 96
    atPlace("EXAMINE BOOK OF ITHRA", 201, examineBookOfIthra201),  // 97
    atPlace("READ BOOK OF ITHRA", 201, readBookOfIthra201),  // 98

    // People and creatures.
    atPlace("EXAMINE AQUATIC MONSTER", 48, examineAquaticMonster48),  // 99
    atPlace("EXAMINE WINGED CREATURE", 52, examineWingedCreature52),  // 100
    atPlace("EXAMINE OLD WOMAN", 56, examineOldWoman56),  // 101
    atPlace("TALK TO OLD WOMAN", 56, talkToOldWoman56),  // 102
    atPlace("EXAMINE OLD KNIGHT", 65, examineOldKnight65),  // 103
    atPlace("TALK TO OLD KNIGHT", 65, talkToOldKnight65),  // 104
    atPlace("EXAMINE MONK", 73, examineMonk73),  // 105
    atPlace("TALK TO MONK", 73, talkToMonk73),  // 106
    atPlace("EXAMINE SERPENT", 76, examineSerpent76),  // 107
    atPlace("EXAMINE FIGURES", 81, examineFigures81),  // 108
    atPlace("EXAMINE FIGURE", 84, examineFigure84),  // 109
    atPlace("TALK TO FIGURE", 84, talkToFigure84),  // 110
    atPlace("EXAMINE CARETAKER", 86, examineCaretaker86),  // 111
    atPlace("TALK TO CARETAKER", 86, talkToCaretaker86),  // 112
    atPlace("EXAMINE GUARDIAN", 90, examineGuardian90),  // 113
    atPlace("TALK TO GUARDIAN", 90, talkToGuardian90),  // 114
    atPlace("EXAMINE CLOAKED FIGURE", 99, examineCloakedFigure99),  // 115
    atPlace("TALK TO CLOAKED FIGURE", 99, talkToCloakedFigure99),  // 116
    atPlace("EXAMINE KEEPER OF THE TEMPLE", 103, examineKeeperOfTheTemple103),  // 117
    atPlace("TALK TO KEEPER OF THE TEMPLE", 103, talkToKeeperOfTheTemple103),  // 118
    atPlace("EXAMINE CRESINK", 107, examineCresink107),  // 119
    atPlace("TALK TO CRESINK", 107, talkToCresink107),  // 120
    atPlace("EXAMINE PILGRIM", 109, examinePilgrim109),  // 121
    atPlace("TALK TO PILGRIM", 109, talkToPilgrim109),  // 122
    atPlace("EXAMINE PILGRIM", 111, examinePilgrim111),  // 123
    atPlace("TALK TO PILGRIM", 111, talkToPilgrim111),  // 124
    atPlace("EXAMINE WOMAN", 122, examineWoman122),  // 125
    atPlace("TALK TO WOMAN", 122, talkToWoman122),  // 126
    atPlace("EXAMINE CLOAKED FIGURE", 132, examineCloakedFigure132),  // 127
    atPlace("TALK TO CLOAKED FIGURE", 132, talkToCloakedFigure132),  // 128
    atPlace("EXAMINE MELA", 138, examineMela138),  // 129
    atPlace("TALK TO MELA", 138, talkToMela138),  // 130
    atPlace("DARKNESS", 138, darkness138),  // 131
    atPlace("CURSED", 138, cursed138),  // 132
    atPlace("EXAMINE CAT", 145, examineCat145),  // 133
    atPlace("EXAMINE GROUNDSKEEPER", 153, examineGroundskeeper153),  // 134
    atPlace("TALK TO GROUNDSKEEPER", 153, talkToGroundskeeper153),  // 135
    atPlace("EXAMINE CROW", 155, examineCrow155),  // 136
    atPlace("EXAMINE VIHRIN", 164, examineVihrin164),  // 137
    atPlace("TALK TO VIHRIN", 164, talkToVihrin164),  // 138
    atPlace("EXAMINE VIHRIN", 169, examineVihrin169),  // 139
    atPlace("TALK TO VIHRIN", 169, talkToVihrin169),  // 140
    atPlace("EXAMINE MOURNERS", 173, examineMourners173),  // 141
    atPlace("EXAMINE VIHRIN", 175, examineVihrin175),  // 142
    atPlace("TALK TO VIHRIN", 175, talkToVihrin175),  // 143
    atPlace("EXAMINE VIHRIN", 182, examineVihrin182),  // 144
    atPlace("TALK TO VIHRIN", 182, talkToVihrin182),  // 145
    atPlace("EXAMINE SERPENT", 187, examineSerpent187),  // 146
    atPlace("USE SWORD", 187, useSword187),  // 147
    atPlace("EXAMINE THE VOICE OF VIHRIN", 189, examineTheVoiceOfVihrin189),  // 148
    atPlace("EXAMINE QUEEN SPIDER", 190, examineQueenSpider190),  // 149
    atPlace("EXAMINE WOMEN", 197, examineWomen197),  // 150
    atPlace("TALK TO WOMEN", 197, talkToWomen197),  // 151
    atPlace("EXAMINE VIHRIN", 200, examineVihrin200),  // 152
    atPlace("TALK TO VIHRIN", 200, examineTheVoiceOfVihrin189),  // 153

    // The Dizo Of Ithra: taken at 201, used at 4 to win.
    {"TAKE BOOK OF ITHRA", 201, ItemFlag::hasBook, 0, takeBookOfIthra201,
     RuleEffect::setHasBook},  // 154
    {"USE BOOK OF ITHRA", 4, ItemFlag::hasBook, 1, {},
     RuleEffect::goToClosingSequence},  // 155
}};

}  // namespace interactions
