// What the player reads about every location, one entry per location in
// location order. Each line is exactly 72 characters: a blank, the words, and
// blanks up to the 72nd character. The texts never name a direction (the
// compass rose shows the exits) and write with capital initials the things and
// beings that commands at that location refer to.
#include "locations/location_descriptions.h"

namespace locations {

// Location n is stored at index n - 1, which is the index describeLocation uses. Each entry begins
// with its line count, which ranges from 1 to 4 here, and describeLocation prints only that many
// lines. The count must therefore equal the number of text lines written, and adding a line means
// raising the count with it. Padding every line to the same width keeps the text block square.
const std::array<LocationDescription, game::locationCount> locationDescriptions = {{
    // 1
    {3, {{" A violent storm rages over the land. The wind howls, thunder roars     ",
         " overhead and the ground shakes, and the whole world seems to stand on  ",
         " the very brink of ruin.                                                "}}},
    // 2
    {3, {{" You face a stone entrance set deep in the hillside. Its walls are      ",
         " decorated with strange carved ornaments, and no hand seems to have     ",
         " touched them for centuries, so thick lies the dust.                    "}}},
    // 3
    {3, {{" A sweet perfume scents the air, and faint music drifts from somewhere  ",
         " within these halls. You cannot see a living soul, yet you sense that   ",
         " other people are here, close by.                                       "}}},
    // 4
    {2, {{" A smiling woman steps from the shadows and welcomes you so warmly that ",
         " you start in surprise. She is Vihrin, she says, lady of the castle.    "}}},
    // 5
    {4, {{" Without warning the floor gives way beneath you, and you fall headlong ",
         " into the cellar of this forbidden place. As you pick yourself up from  ",
         " the dust and rubble, cruel laughter rings out somewhere above you, and ",
         " before you an opening leads away into utter darkness.                  "}}},
    // 6
    {1, {{" The air here is thick with the reek of rot and old decay.              "}}},
    // 7
    {1, {{" A narrow passage bends and twists, leading you deeper into confusion.  "}}},
    // 8
    {2, {{" Death seems to lie in wait at every step. You feel it closing in around",
         " you, tightening about your throat as if to choke the life out of you.  "}}},
    // 9
    {2, {{" You stand once more before the entrance through which you came in, its ",
         " stones as cold and silent as when you first passed them.               "}}},
    // 10
    {2, {{" You hear water rushing somewhere nearby. Before you a long tunnel      ",
         " opens, dim and damp, its far end lost in shadow.                       "}}},
    // 11
    {2, {{" Darkness swallows this place whole. From far away comes a faint        ",
         " tapping, as if someone were nailing up a Message.                      "}}},
    // 12
    {2, {{" The ground trembles underfoot. Something huge must be stirring in the  ",
         " depths below, something you have no wish to meet.                      "}}},
    // 13
    {2, {{" The longer you linger here, the deeper you sink into doubt, and the    ",
         " harder it becomes to remember why you came.                            "}}},
    // 14
    {2, {{" You pause to look about you, and a cold dread creeps over you as you   ",
         " realise that you have lost your way.                                   "}}},
    // 15
    {1, {{" A chill draught brushes past you and makes you shiver.                 "}}},
    // 16
    {1, {{" The sound of rushing water carries to you from somewhere far off.      "}}},
    // 17
    {2, {{" Thick webs shroud the walls, and against them many an old Coffin stands",
         " propped upright, grey with the dust of years.                          "}}},
    // 18
    {2, {{" All around you rises the anguished wailing of souls in torment, a sound",
         " that chills you to the marrow.                                         "}}},
    // 19
    {2, {{" A coffin lid beside the wall crumbles apart as you pass, and behind it ",
         " lies the Corpse of a woman, pale and still.                            "}}},
    // 20
    {2, {{" Wandering through this grim place fills you with a dread that grows    ",
         " heavier with every step you take.                                      "}}},
    // 21
    {1, {{" Signs of death surround you wherever you turn your lantern.            "}}},
    // 22
    {1, {{" A Giant Rat bolts out of the dark and scurries past your feet.         "}}},
    // 23
    {1, {{" Before you lies what looks like a large wine cellar, cold and dim.     "}}},
    // 24
    {1, {{" Tall racks hold aged Bottles of wine on every side, furred with dust.  "}}},
    // 25
    {1, {{" Two great Wine Barrels sit in their stands, ready to be drunk from.    "}}},
    // 26
    {2, {{" In the weak light of your lantern you stumble into a heap of old wine  ",
         " bottles, and an Empty Bottle rolls away clinking into the dark.        "}}},
    // 27
    {2, {{" Old grey brick walls close in around a chamber that, to your surprise, ",
         " stands entirely empty.                                                 "}}},
    // 28
    {2, {{" A loud hiss stops you in your tracks, and you find a huge Great Spider ",
         " crouching right before you, its many legs twitching.                   "}}},
    // 29
    {1, {{" Soon you find a big Cacoon, and many more, spun of an unfamiliar silk. "}}},
    // 30
    {2, {{" A sharp smell hangs in the air of this room, stinging your nose, and   ",
         " ahead of you a narrow passage opens.                                   "}}},
    // 31
    {2, {{" All is strangely quiet here. Relics of a lost age lie scattered all    ",
         " about you, half buried in the dust of centuries.                       "}}},
    // 32
    {2, {{" The walls are covered with Strange Portraits, and a nasty smell hangs  ",
         " about the place like a sickness.                                       "}}},
    // 33
    {2, {{" In the darkness a little way off, someone or something dashes past you,",
         " too swift for your eyes to follow.                                     "}}},
    // 34
    {1, {{" A see-through figure glides past you and fades into nothing.           "}}},
    // 35
    {2, {{" The floor begins to sink beneath you, and dust and steam suddenly pour ",
         " from the cracks that open in it.                                       "}}},
    // 36
    {2, {{" A number of Barrels lie strewn about the floor, ready to be carried off",
         " by someone who never came back for them.                               "}}},
    // 37
    {2, {{" Everything here lies just as it was left long ago, untouched by any    ",
         " hand since the day its owners fled.                                    "}}},
    // 38
    {3, {{" You stand at the edge of a dark abyss deep within this place. It holds ",
         " nothing but death and decay, darkness and deceit, and from its depths  ",
         " comes a slow, cold breath, like something waiting for you to fall.     "}}},
    // 39
    {3, {{" You face a strange place built of stone and timber, vast and crooked,  ",
         " and as you look closer you see that hidden within its walls lies a kind",
         " of marsh, black and still beneath a pall of mist.                      "}}},
    // 40
    {2, {{" A stink of standing water fills your nose, and rampant plants climb the",
         " walls all around you, pale from want of light.                         "}}},
    // 41
    {2, {{" Far away across the water, odd bubbles rise to the surface and burst,  ",
         " as though something breathed below.                                    "}}},
    // 42
    {2, {{" You climb aboard a little raft that was once a barn door, and it drifts",
         " slowly out across the black water.                                     "}}},
    // 43
    {1, {{" You leap from the raft and land safely on a stone dock.                "}}},
    // 44
    {1, {{" This part of the lost world lies in deathly silence.                   "}}},
    // 45
    {1, {{" You gaze in wonder on the View over a city built entirely of stone.    "}}},
    // 46
    {2, {{" Lines of tall Statues loom over you on either side, and the ground     ",
         " between them is paved with the finest brick.                           "}}},
    // 47
    {2, {{" Water surrounds this lost world on every side, and you cannot help but ",
         " wonder what lies beyond it.                                            "}}},
    // 48
    {3, {{" You stand at an old fishing place where a rope railing sways gently    ",
         " above the water. Suddenly the surface parts, and an Aquatic Monster    ",
         " lifts its head out of the depths to stare at you.                      "}}},
    // 49
    {1, {{" A grand Fountain stands before you, its waters still murmuring.        "}}},
    // 50
    {1, {{" Strange lights hover and drift far away in the gloom.                  "}}},
    // 51
    {2, {{" The ruins of old buildings litter the ground about you, for this was   ",
         " the last resting ground of a world now gone.                           "}}},
    // 52
    {3, {{" A strange creature cries out somewhere above you, and then again,      ",
         " louder and nearer. You look up, and there, circling in the gloom on    ",
         " great leathery wings, you see the Winged Creature.                     "}}},
    // 53
    {2, {{" You look upon the amazing View of a long-forgotten place of worship,   ",
         " its towers rising out of the gloom.                                    "}}},
    // 54
    {2, {{" A wide walkway stretches before you, its stones carved with The Story  ",
         " Of Creation as the old teachings tell it.                              "}}},
    // 55
    {2, {{" Old columns stand here in silent rows, columns that once carried a     ",
         " mighty roof of stone.                                                  "}}},
    // 56
    {2, {{" You halt at the sight of a frail and shrivelled Old Woman, busily      ",
         " sweeping the floor as if nothing were amiss.                           "}}},
    // 57
    {1, {{" A little Shrine stands here, with spent candles all about it.          "}}},
    // 58
    {3, {{" The uncanny silence of the temple chills you to the bone. The only     ",
         " sound is the water striking against the walls of this place, slow and  ",
         " steady, like a foretaste of death itself.                              "}}},
    // 59
    {3, {{" In the distance great chunks of rock break away from the ceiling and   ",
         " plunge into the water below, each one crashing down with the roar of an",
         " explosion that echoes through the cavern.                              "}}},
    // 60
    {2, {{" A growing calm settles over you. Simply standing here soothes your     ",
         " weary mind, and for a moment you forget your fear.                     "}}},
    // 61
    {1, {{" An ancient stone passage carries you across still, dark water.         "}}},
    // 62
    {2, {{" You creep slowly across an unsafe walkway, knowing that any careless   ",
         " step here could be your last.                                          "}}},
    // 63
    {3, {{" Hurrying on, you arrive at a second great platform. It is densely      ",
         " covered by vines that climb out of the water beneath and wrap          ",
         " themselves about every beam and stone like grasping fingers.           "}}},
    // 64
    {2, {{" A heavy smell of fish hangs in the air, and thick Vines wind about the ",
         " beams as if they alone kept the whole structure standing.              "}}},
    // 65
    {2, {{" You stop short. There in the dark an Old Knight sits upon a worn wooden",
         " chair, silent and unmoving.                                            "}}},
    // 66
    {2, {{" Without warning a vine breaks loose and falls into the water. You peer ",
         " over the edge and down at the Vine as it writhes below.                "}}},
    // 67
    {2, {{" As you walk the stone path, a vine beside you quivers and shrinks away,",
         " as though it were afraid of you.                                       "}}},
    // 68
    {2, {{" Heaps of Bones lie all around you, Broken Weapons are strewn among     ",
         " them, and the air reeks of rotting flesh.                              "}}},
    // 69
    {3, {{" Waves batter the structure from every side and the ground beneath you  ",
         " trembles violently. Everything around you groans and shudders, and you ",
         " feel that at any moment the whole place may be engulfed.               "}}},
    // 70
    {2, {{" A sudden feeling seizes you that this place lies deep within utter     ",
         " chaos, where no law of the world above holds.                          "}}},
    // 71
    {2, {{" You cross a slender walkway that never stops swaying, and you cling to ",
         " it with every step.                                                    "}}},
    // 72
    {2, {{" A falling rock raises a huge wave that strikes the structure with a    ",
         " mighty crash, and your pulse quickens.                                 "}}},
    // 73
    {2, {{" To your surprise, you are not alone here: a Monk kneels praying in the ",
         " dark among the ruins.                                                  "}}},
    // 74
    {3, {{" Narrow steps lead down to a landing where boats once moored. You cannot",
         " help but wonder whether any boats are still out there upon this black  ",
         " water, and who might be rowing them.                                   "}}},
    // 75
    {2, {{" The dark water heaves and churns beside you, as though it longed for   ",
         " you to join the dead beneath it.                                       "}}},
    // 76
    {2, {{" A scaly creature rises slowly from the water, some kind of Serpent, its",
         " cold eyes fixed upon you.                                              "}}},
    // 77
    {2, {{" An aged bridge spans the dark before you, built of strange Materials   ",
         " that you cannot put a name to.                                         "}}},
    // 78
    {2, {{" After a short walk you reach a flight of stairs that climbs up towards ",
         " a Shrine set high in the rock.                                         "}}},
    // 79
    {2, {{" Before you opens a View so stunning that the whole world seems to stand",
         " still, and for a long moment even your fear falls silent.              "}}},
    // 80
    {2, {{" Before you rises a temple built of gold mixed with bone, gleaming and  ",
         " grim in the light of your lantern.                                     "}}},
    // 81
    {2, {{" A forgotten village of lost souls lies before you, kept apart from the ",
         " outside world by strange Figures standing guard.                       "}}},
    // 82
    {2, {{" The walls are covered in decorations so intricate that the world around",
         " you begins to feel unreal.                                             "}}},
    // 83
    {3, {{" You enter a mad catacomb. Its walls are of gold, and its floor is built",
         " from the bones of what may once have been a great sea serpent, laid out",
         " in a vast and grisly pattern.                                          "}}},
    // 84
    {2, {{" A robed Figure with a hidden face sits on a little wooden bench,       ",
         " watching the way by which you arrived.                                 "}}},
    // 85
    {2, {{" Nothing here has been disturbed for ages, and the dust lies thick and  ",
         " smooth over all.                                                       "}}},
    // 86
    {2, {{" Beside the path a friendly Caretaker straightens from her work and     ",
         " smiles at you as you draw near.                                        "}}},
    // 87
    {1, {{" You stand in the doorway of a Holy Shrine.                             "}}},
    // 88
    {1, {{" A Skeleton, perhaps once a guardian, adorns the way in.                "}}},
    // 89
    {2, {{" Incense smoulders faintly somewhere far off, a sign that somebody, or  ",
         " something, has passed this way.                                        "}}},
    // 90
    {3, {{" The Guardian of this holy site pays you no heed and goes on lighting   ",
         " The Wall Of Candles, one small flame after another, with the patience  ",
         " of one who has done so every day for a lifetime.                       "}}},
    // 91
    {2, {{" Countless Tapestries hang about you, recording the long history of this",
         " place in faded thread.                                                 "}}},
    // 92
    {2, {{" A passage hewn from the rock glows an eerie yellow from the long line  ",
         " of candles that burn along it.                                         "}}},
    // 93
    {1, {{" With every step you take you grow more nervous.                        "}}},
    // 94
    {3, {{" A gust of wind sweeps past you, and you find yourself in a realm of the",
         " dead: in the middle of an endless mausoleum stand Decorated Coffins,   ",
         " row upon row, fading away into the darkness.                           "}}},
    // 95
    {2, {{" Here a Statue stands guard over both the souls and the bodies of the   ",
         " dead, its stone gaze stern and unblinking.                             "}}},
    // 96
    {1, {{" A big golden casing covers the Tomb of some nameless soul.             "}}},
    // 97
    {2, {{" Unsettling flames flicker about a Tomb, and above it looms a Golden    ",
         " Behemoth, keeping a watch that has lasted for ages.                    "}}},
    // 98
    {2, {{" Before you stands an Alter of some strange material, and at the sight  ",
         " of it a fierce excitement takes hold of you.                           "}}},
    // 99
    {2, {{" In the centre of a small room a Cloaked Figure kneels, praying         ",
         " intently, lost to the world.                                           "}}},
    // 100
    {2, {{" Distant music reaches your ears, reminding you of the life that lies   ",
         " beyond death.                                                          "}}},
    // 101
    {1, {{" A small Window opens onto a mysterious beyond.                         "}}},
    // 102
    {2, {{" The walls here are of gold and silver, and across them great battles   ",
         " between good and evil rage in shining relief.                          "}}},
    // 103
    {2, {{" The Keeper Of The Temple, dressed all in black, stands before you and  ",
         " regards you in silence.                                                "}}},
    // 104
    {2, {{" The walls are hung with Large Banners, and beneath them you cannot     ",
         " shake the feeling that you do not belong here.                         "}}},
    // 105
    {2, {{" It is a lonely walk, and each step leads you further into the mystery  ",
         " of this place.                                                         "}}},
    // 106
    {3, {{" You enter a small room holding an old handmade table, a single chair   ",
         " and a little rusty stove. A pot of water bubbles on the stove, as      ",
         " though someone had set it boiling only moments ago.                    "}}},
    // 107
    {3, {{" To your horror, a half-rotten Cresink stands nearby, idle and unmoving.",
         " Perhaps it is deep in thought, if such a thing can think; its head     ",
         " hangs low, and the stench of it fills the room.                        "}}},
    // 108
    {2, {{" Everywhere you look there are Religious Symbols, some carved of wood   ",
         " and some wrought of gold.                                              "}}},
    // 109
    {2, {{" A despairing Pilgrim meets you on the way, and leaves you with an      ",
         " uncertain feeling about what is to come.                               "}}},
    // 110
    {3, {{" Unlike the places around it, this is a pilgrim's plain quarters. A     ",
         " wooden Bed stands against the wall beside a Nightstand, and there is   ",
         " nothing else here at all, not even a candle.                           "}}},
    // 111
    {2, {{" You are not alone here: a Pilgrim sits at a table, studying Religious  ",
         " Texts by the light of a candle.                                        "}}},
    // 112
    {1, {{" The room is almost empty: a stray Barrel and an empty shelf.           "}}},
    // 113
    {2, {{" Against the wall stands a low bed of bare stone, draped with a Sheet,  ",
         " and under it someone lies perfectly still.                             "}}},
    // 114
    {3, {{" An old forsaken village lies in the darkness before you. Its homes are ",
         " in ruins, and its old stone buildings keep their secrets well; what    ",
         " they hold inside, nobody can guess.                                    "}}},
    // 115
    {2, {{" An uncanny quiet hangs over this lifeless spot, and for a moment you   ",
         " feel completely alone in the world.                                    "}}},
    // 116
    {2, {{" This is the way into the abandoned world, lined with rows of little    ",
         " houses of wood and stone.                                              "}}},
    // 117
    {2, {{" An aged iron rail anchored in the rock guides you onward, as if leading",
         " you into another era.                                                  "}}},
    // 118
    {2, {{" Out of the silence a scream echoes, then fades as quickly as it came,  ",
         " and the stillness that follows is deeper than before.                  "}}},
    // 119
    {2, {{" Around you rise Guide Stones made by hand, set here perhaps to instruct",
         " outsiders who come this way.                                           "}}},
    // 120
    {3, {{" This was once a beautiful world, lost now and untouched for ages.      ",
         " Everything about you is carved in stone, fine and delicate and cold,   ",
         " and the only thing that still lives here is silence.                   "}}},
    // 121
    {2, {{" A strange howl sounds in the distance. Is it only the wind, or are you ",
         " not alone after all?                                                   "}}},
    // 122
    {2, {{" A few dozen feet away a Woman watches you from an open window, her face",
         " pale in the gloom.                                                     "}}},
    // 123
    {2, {{" Footsteps echo somewhere nearby. From a wooden pole stuck in the ground",
         " hangs a Message.                                                       "}}},
    // 124
    {2, {{" All is silent, and a stone pathway leads you towards a place that      ",
         " nobody knows.                                                          "}}},
    // 125
    {2, {{" To your surprise, the pathway runs between flourishing trees on both   ",
         " sides, green and alive in the dark.                                    "}}},
    // 126
    {3, {{" Somewhere in the distance someone or something roams about, muttering. ",
         " Then it catches sight of you and breaks into mad laughter, which goes  ",
         " on ringing through the darkness long after the roaming shape has gone. "}}},
    // 127
    {2, {{" Aged wooden carts stand waiting at the roadside. You cannot shake the  ",
         " feeling that they were expecting you.                                  "}}},
    // 128
    {3, {{" The carts have their keepers after all: motionless Skeletons stand     ",
         " beside them, dead traders who are still waiting for custom that will   ",
         " never come, their bony hands resting on their wares.                   "}}},
    // 129
    {2, {{" Faint music plays somewhere far away, a slow and wandering tune that   ",
         " seems meant to lure you into madness.                                  "}}},
    // 130
    {2, {{" Dead People stand all around, as if busy with their daily affairs, yet ",
         " every one of them is a corpse.                                         "}}},
    // 131
    {2, {{" You decide to leave this place quickly, before you end up joining them ",
         " for ever.                                                              "}}},
    // 132
    {2, {{" Startled, a Cloaked Figure stops short for a moment, then turns to face",
         " you, her hood drawn low against the gloom.                             "}}},
    // 133
    {2, {{" A stone Well stands in the middle of the road, once the source of      ",
         " drinking water for the people here.                                    "}}},
    // 134
    {3, {{" A narrow old street leads you into the former homes of those who once  ",
         " lived here. Doors hang open on their hinges, and the dark rooms beyond ",
         " seem to wait for owners who will never return.                         "}}},
    // 135
    {2, {{" These homes are sealed with boarded-up windows and doors, to keep you  ",
         " out, or to keep in whatever dwelt there.                               "}}},
    // 136
    {1, {{" The whole place seems shut off from the world.                         "}}},
    // 137
    {2, {{" Light glimmers between the wooden boards. Someone, it seems, still     ",
         " lives inside these tombs.                                              "}}},
    // 138
    {3, {{" On a bench overlooking the ruins sits a strange woman, gazing out over ",
         " what is left of her world. As you draw near she turns her head and     ",
         " tells you, in a soft voice, that her name is Mela.                     "}}},
    // 139
    {3, {{" Lights flicker behind the boarded windows and doors, an eerie reminder ",
         " of the nightmare into which you have fallen, and of how far you still  ",
         " are from waking.                                                       "}}},
    // 140
    {2, {{" This world seems unchanged since all those years ago; time itself has  ",
         " passed it by and left it to the dust.                                  "}}},
    // 141
    {3, {{" You come to a small clearing, a kind of park, where a path winds among ",
         " scattered trees and bushes. For a moment it reminds you of the world   ",
         " above ground, and of all that you have left behind.                    "}}},
    // 142
    {1, {{" An old wooden Bench sits empty beside the path.                        "}}},
    // 143
    {2, {{" Everything around you is a chill reminder of what became of this place,",
         " which once teemed with life and now holds only dust and silence.       "}}},
    // 144
    {2, {{" Before you lies an old makeshift garden, its Crops a small assortment  ",
         " of things grown without any sun.                                       "}}},
    // 145
    {2, {{" A Cat crosses your path, and you cannot help but wonder whether someone",
         " may be lurking nearby.                                                 "}}},
    // 146
    {2, {{" A narrow path leads you down, ever deeper into the depths of this      ",
         " forgotten place.                                                       "}}},
    // 147
    {2, {{" You roam the area, searching for any sign at all that this is the right",
         " place to be.                                                           "}}},
    // 148
    {2, {{" You stand at the entrance to a Cemetery, whose iron doors separate the ",
         " living from the dead.                                                  "}}},
    // 149
    {2, {{" Overgrown plots of land lie abandoned all around you, a world lost     ",
         " within this place.                                                     "}}},
    // 150
    {2, {{" Gruesome statues loom above the burial plots, their faces twisted in   ",
         " silent screams.                                                        "}}},
    // 151
    {2, {{" A stench of death draws you to a freshly dug-up Grave, ringed by heaps ",
         " of loose earth.                                                        "}}},
    // 152
    {2, {{" Here a Skeleton stands in an attitude of mourning, head bowed, so still",
         " that you would take it for a statue.                                   "}}},
    // 153
    {2, {{" Before you stands the Groundskeeper of the cemetery, a shovel in his   ",
         " hands and a smirk upon his face.                                       "}}},
    // 154
    {1, {{" Dug-up graves lie scattered across the cemetery.                       "}}},
    // 155
    {2, {{" A Crow perches on a tombstone nearby, its black eyes searching about   ",
         " for an easy meal.                                                      "}}},
    // 156
    {1, {{" This corner of the cemetery lies undisturbed.                          "}}},
    // 157
    {2, {{" Wandering here, you come upon a few Tombstones that the ghoulish hands ",
         " of this place have spared.                                             "}}},
    // 158
    {1, {{" A cluster of bushes grows beside the walkway.                          "}}},
    // 159
    {2, {{" An empty Bench stands away from the path, and far off something flies  ",
         " about in the darkness.                                                 "}}},
    // 160
    {2, {{" Amid all the chaos an astonishing sight meets your eyes: the doorway of",
         " what looks like a large house.                                         "}}},
    // 161
    {2, {{" A great many candles lend this place warmth and life, though you know  ",
         " that impression means little here.                                     "}}},
    // 162
    {2, {{" Large wooden doors swing open before you. You stand quite still and    ",
         " look about, but find no one else there.                                "}}},
    // 163
    {3, {{" Chandeliers of candles hang overhead, casting a golden glow. The       ",
         " entrance of this huge underground crypt is furnished like the hall of  ",
         " an ancient castle, grand and gloomy and cold.                          "}}},
    // 164
    {2, {{" A cheerful, familiar voice calls to you from the shadows, and to your  ",
         " surprise Vihrin steps into the light.                                  "}}},
    // 165
    {2, {{" Every step deepens a queasy certainty: you are lost here for good, and ",
         " no path leads back to the world you knew.                              "}}},
    // 166
    {3, {{" Far off an explosion booms, and the ground shakes violently. Then the  ",
         " rumbling fades away into silence, and nothing remains around you but a ",
         " cold and empty world.                                                  "}}},
    // 167
    {2, {{" Mirrors of many sizes cover the walls, and you cross this strange place",
         " slowly, watched by your own eyes.                                      "}}},
    // 168
    {1, {{" Only your own reflection stares back, and you wonder what it is for.   "}}},
    // 169
    {2, {{" Suddenly Vihrin stands before you. You did not see her come: one moment",
         " the way was empty, and the next she was there.                         "}}},
    // 170
    {2, {{" Broken glass covers the floor, and among the shards lies what may be   ",
         " dried blood.                                                           "}}},
    // 171
    {1, {{" The air here smells of damp earth.                                     "}}},
    // 172
    {2, {{" Faint chamber music drifts towards you, and soon you hear the sound of ",
         " distant weeping.                                                       "}}},
    // 173
    {2, {{" A few steps ahead of you, Mourners are paying their last respects at a ",
         " closed Coffin.                                                         "}}},
    // 174
    {2, {{" A long table is set with Flowers and odd Tokens from the life of the   ",
         " person who has died.                                                   "}}},
    // 175
    {1, {{" Once more Vihrin stands before you, smiling.                           "}}},
    // 176
    {2, {{" The ground heaves beneath you, and suddenly you find yourself in an    ",
         " empty room full of dust and cobwebs.                                   "}}},
    // 177
    {2, {{" As you cross this lost world, you see blood seeping from the walls,    ",
         " running in slow dark threads to pool along the floor.                  "}}},
    // 178
    {2, {{" The floor cracks with a sharp report, and from somewhere below comes   ",
         " the sound of something crumbling away into the dark.                   "}}},
    // 179
    {3, {{" The walls crumble away around you, and from the rubble the hands of the",
         " dead stretch out towards you, clutching at your clothes and trying to  ",
         " pull you down with them into the afterlife.                            "}}},
    // 180
    {2, {{" You are alone among bare walls, and the old boards of the floor creak  ",
         " and groan under every step you take.                                   "}}},
    // 181
    {1, {{" A closed Coffin stands forgotten in a corner.                          "}}},
    // 182
    {2, {{" On a handmade chair sits Vihrin, as if she had been waiting for you,   ",
         " and you wonder whether she is lonely.                                  "}}},
    // 183
    {2, {{" This place looks like something out of a forgotten village, its rough  ",
         " walls and low beams worn smooth by hands long gone.                    "}}},
    // 184
    {3, {{" The floor gives way here to bottomless dark pits, and water runs down  ",
         " the walls in glistening streams, as though a flood might come pouring  ",
         " in upon you at any moment.                                             "}}},
    // 185
    {2, {{" You stumble as you try to find a firm footing on this narrow walkway   ",
         " above the dark.                                                        "}}},
    // 186
    {2, {{" You hear something scurrying about in the darkness, just beyond the    ",
         " reach of your lantern.                                                 "}}},
    // 187
    {3, {{" A large Serpent rises from beneath the floor and lunges at you with its",
         " jaws agape. It misses you by a hair and draws back, hissing loudly,    ",
         " coiling itself to strike again.                                        "}}},
    // 188
    {2, {{" You start in fright at the sight of a Dead Explorer hanging by a noose ",
         " from one of the many rafters of the ceiling.                           "}}},
    // 189
    {2, {{" The floor holds firm here, and Portraits line the walls. The Voice Of  ",
         " Vihrin speaks out of the empty air, yet she is nowhere to be seen.     "}}},
    // 190
    {2, {{" From the ceiling a large Queen Spider descends on a thread of silk, and",
         " soon it lands on the floor before you.                                 "}}},
    // 191
    {1, {{" The walls shift about you, as if the place were somehow alive.         "}}},
    // 192
    {3, {{" You stand at the edge of a dark abyss and hope that it stays forgotten.",
         " A long flight of stone steps leads down from here, deep into the earth,",
         " into a darkness that your lantern cannot pierce.                       "}}},
    // 193
    {2, {{" Bones and rotting flesh cover the steps: others have come this way     ",
         " before you.                                                            "}}},
    // 194
    {2, {{" Flickering torches line the walls, each one looking about to go out at ",
         " any moment.                                                            "}}},
    // 195
    {2, {{" The screams of a woman in agony suddenly cut through the darkness, then",
         " break off, and the silence after is worse.                             "}}},
    // 196
    {2, {{" You reach the foot of the stone stairs, where the stench of death hangs",
         " thick in the air.                                                      "}}},
    // 197
    {2, {{" To your horror, several Women hang in chains upon the wall before you, ",
         " close to death.                                                        "}}},
    // 198
    {1, {{" From the ceiling hangs a large stone Statue that seems to greet you.   "}}},
    // 199
    {2, {{" A small Makeup Table with a chair stands in the middle of the room, and",
         " Old Paintings decorate the walls.                                      "}}},
    // 200
    {4, {{" An Old Coffin lies upon a stone slab amid dead flowers. Laughter       ",
         " suddenly rings out from every corner of the room, growing louder and   ",
         " louder, and as you watch in horror Vihrin rises slowly from her resting",
         " place, her eyes burning in the gloom.                                  "}}},
    // 201
    {2, {{" The flicker of a candle nearby reveals a place forgotten by time, where",
         " dust lies thick over everything.                                       "}}},
}};

}  // namespace locations
