/*
 * Holds the layout of the island as plain data: six stops along the path, and the scenery that is
 * there from the start. A stop gives the place of its stone, followed by its decorations, each a
 * group of figures that springs up together. A figure has its emoji, the place of its foot, its
 * size, and optionally a motion and a mirror flag. The motion decides both how it moves and
 * whether a shadow, a ripple or nothing is drawn under it.
 */
#include "scenes/map/island_layout.h"

namespace lumora::island {
namespace {

using enum Motion;
constexpr bool kMirrored = true;

// The first pair is the stone, and each inner list is one decoration. Figures without a motion
// stand still: the hut is 1.05 world units in size and casts a shadow as wide as itself.
Stop BeachBar() {
  return {{-1.2f, -4.7f},
          {{{"🛖", {-1.45f, -3.5f}, 1.05f},
            {"🍹", {-0.68f, -3.52f}, 0.52f},
            {"🥥", {-2.02f, -3.45f}, 0.27f}},
           {{"🌴", {-2.3f, -4.85f}, 1.15f, Sways},
            {"🌴", {-2.85f, -5.4f}, 0.85f, Sways, kMirrored},
            {"🌺", {-1.98f, -5.1f}, 0.3f}},
           {{"🧺", {0.45f, -3.95f}, 0.48f},
            {"🍉", {0.9f, -4.02f}, 0.36f},
            {"🍍", {0.05f, -4.1f}, 0.42f},
            {"🌴", {0.85f, -3.5f}, 0.95f, Sways, kMirrored}}}};
}

// The last group floats south of the beach, so its figures get white ripples in place of shadows.
Stop BathingBeach() {
  return {{1.7f, -4.0f},
          {{{"⛱️", {2.75f, -4.75f}, 1.0f},
            {"⛱️", {3.3f, -3.7f}, 0.8f, Stands, kMirrored},
            {"🩴", {3.3f, -4.9f}, 0.28f},
            {"🏐", {3.55f, -4.35f}, 0.27f}},
           {{"🏰", {1.75f, -5.75f}, 0.75f},
            {"🪣", {2.35f, -5.8f}, 0.3f},
            {"🐚", {1.1f, -5.7f}, 0.24f},
            {"🍦", {0.0f, -5.8f}, 0.4f}},
           {{"🦭", {1.5f, -7.15f}, 0.7f, Floats},
            {"🛟", {0.6f, -6.85f}, 0.42f, Floats},
            {"🦆", {2.2f, -6.95f}, 0.34f, Floats}}}};
}

// Depth follows y here: the monkey at -1.95 and the banana at -2.05 are further south than the
// tree at -1.75, so they appear in front of it.
Stop RockPools() {
  return {{-2.0f, -1.6f},
          {{{"🦀", {-3.15f, -2.4f}, 0.55f, Sways},
            {"🦀", {-3.05f, -1.35f}, 0.36f, Sways},
            {"🐚", {-3.75f, -0.45f}, 0.28f},
            {"🦐", {-3.42f, -1.85f}, 0.28f, Floats}},
           {{"🐢", {-4.0f, -3.55f}, 0.58f, Floats},
            {"🐢", {-4.3f, -3.95f}, 0.34f, Floats},
            {"🐙", {-4.2f, -5.2f}, 0.6f, Floats}},
           {{"🌳", {-0.65f, -1.75f}, 0.95f, Sways},
            {"🐒", {-1.2f, -1.95f}, 0.42f},
            {"🍌", {-0.2f, -2.05f}, 0.26f}}}};
}

// This stop has four decorations where the earlier ones have three; the builder takes any number
// of them.
Stop Lagoon() {
  return {{0.55f, 0.2f},
          {{{"🐬", {2.75f, 0.55f}, 0.85f, Leaps},
            {"🐬", {3.6f, 1.0f}, 0.6f, Leaps},
            {"🐠", {3.5f, 0.05f}, 0.32f, Floats}},
           {{"🐳", {4.6f, -1.3f}, 0.95f, Floats},
            {"🪸", {4.45f, -2.6f}, 0.48f, Floats},
            {"🐡", {4.8f, -3.2f}, 0.36f, Floats}},
           {{"🦩", {1.45f, -1.6f}, 0.75f, Floats},
            {"🦩", {2.05f, -1.7f}, 0.6f, Floats, kMirrored},
            {"🪷", {0.8f, -1.65f}, 0.32f, Floats},
            {"🌴", {2.75f, -2.3f}, 0.9f, Sways}},
           {{"🌋", {-1.85f, 0.4f}, 1.35f},
            {"🌴", {-0.9f, 0.45f}, 0.7f, Sways},
            {"🌴", {-2.95f, -0.05f}, 0.8f, Sways, kMirrored}}}};
}

// The dove flies, so it drifts about its place and has no shadow on the ground.
Stop Harbour() {
  return {{-1.5f, 2.45f},
          {{{"⛵", {-3.65f, 3.6f}, 1.0f, Floats},
            {"🚤", {-3.85f, 2.35f}, 0.65f, Floats},
            {"⛵", {-4.5f, 4.75f}, 0.65f, Floats, kMirrored}},
           {{"🏡", {-0.95f, 4.05f}, 0.85f},
            {"🏠", {-0.15f, 4.0f}, 0.68f},
            {"🌻", {-1.85f, 3.7f}, 0.36f, Sways},
            {"🌴", {-1.85f, 4.35f}, 0.8f, Sways, kMirrored}},
           {{"⛲", {-0.3f, 2.25f}, 0.7f},
            {"🌷", {0.25f, 2.2f}, 0.28f, Sways},
            {"🌴", {0.85f, 1.85f}, 0.85f, Sways},
            {"🕊️", {-0.8f, 2.65f}, 0.28f, Flies, kMirrored}}}};
}

// The last group is arranged around the gift, whose x is 0.45. The rainbows at -0.16 and 1.06, the
// flowers at -0.05 and 0.95 and the clouds at -0.65 and 1.55 all have that middle, so moving
// kGiftPlace means moving them too. The rainbows hang, which keeps the two mirrored halves still
// against each other.
Stop Funfair() {
  return {{1.72f, 3.35f},
          {{{"🎡", {2.65f, 3.65f}, 1.35f},
            {"🎪", {2.55f, 2.65f}, 0.8f},
            {"🎈", {3.35f, 3.2f}, 0.4f, Flies}},
           {{"🎠", {0.8f, 3.3f}, 0.7f}, {"🍧", {0.25f, 3.35f}, 0.3f}},
           {{"🌴", {4.2f, 6.5f}, 0.9f, Sways},
            {"🛳️", {3.3f, 7.5f}, 0.9f, Floats},
            {"🦜", {4.5f, 6.35f}, 0.36f}},
           {{"🌺", {0.95f, 6.62f}, 0.28f},
            {"🌺", {-0.05f, 6.62f}, 0.28f},
            {"🌈", {-0.16f, 7.55f}, 1.6f, Hangs},
            {"🌈", {1.06f, 7.55f}, 1.6f, Hangs, kMirrored},
            {"☁️", {-0.65f, 7.3f}, 0.95f, Flies},
            {"☁️", {1.55f, 7.3f}, 0.95f, Flies, kMirrored}}}};
}

}  // namespace

// Built as a single decoration that is never hidden by the island's builder, so these figures
// spring up together when the map is first shown.
Decoration Scenery() {
  return {{"🛶", {-2.2f, -7.3f}, 0.75f, Floats},
          {"🪨", {-3.6f, -2.2f}, 0.3f},
          {"🪨", {-3.55f, 0.1f}, 0.26f},
          {"🪨", {3.4f, -0.95f}, 0.3f},
          {"🗿", {-4.15f, 6.75f}, 0.6f},
          {"🐟", {-3.6f, -7.3f}, 0.34f, Leaps},
          {"☁️", {-4.4f, -8.3f}, 1.2f, Flies},
          {"☁️", {4.7f, 4.3f}, 1.0f, Flies},
          {"☁️", {-3.0f, 8.5f}, 1.0f, Flies},
          {"🌴", {3.45f, -7.5f}, 0.9f, Sways}};
}

// The position in this list is the step's number, beginning with 1, and so selects its picture.
// The length has to agree with kEventSteps, which sets the number of tiles on the event's page,
// and each step needs its picture among the resources.
std::vector<Stop> Stops() {
  return {BeachBar(), BathingBeach(), RockPools(), Lagoon(), Harbour(), Funfair()};
}

}  // namespace lumora::island
