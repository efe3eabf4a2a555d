#pragma once

#include <climits>

#include "drive/driver.h"

// Plays a picture as a player does, for any scenario that needs one open, begun or finished.
namespace lumora {

// Opens a catalogue picture as a new work, from the library's page, and waits until it can be
// played.
void OpenPicture(Driver& game, const std::string& id);
// Waits until the picture that is opening can be played: its bars are in and a colour is picked.
// Closes the interstitial, if one comes with it.
void AwaitPicture(Driver& game);

// Claims the gifts that are on offer, without a video, and closes the ads that follow.
void ClaimGifts(Driver& game);
enum class Gifts { Claim, StopAt };
// Picks colours and taps their cells until `count` more are coloured or no open cell is in reach.
// Gives how many it tapped. It claims gifts on the way; any other popup over the picture ends it;
// call again once that is closed.
int ColourCells(Driver& game, int count = INT_MAX, Gifts gifts = Gifts::Claim);
// Colours all that is left, and throws when it cannot.
void FinishPicture(Driver& game);

}  // namespace lumora
