#pragma once

#include "scenes/kit/ui.h"

// Larger pieces that several screens are made of.
namespace lumora {

// A scene's canvas with its PopupManager. Gives the node that screens and popups lie in.
Ui ScreenRoot(Node& scene);

// Covers and blocks the whole screen in the page colour. Gives the part above the banner.
Ui Page(Ui root);

// Dims and blocks the whole screen. Gives a card of that height in the middle of it.
Ui Modal(Ui root, float height);

// The gem balance with its plus, which leads to the shop; without a handler it only shows the
// balance. Its child "Label" holds the number.
Ui GemBar(Ui parent, std::optional<Handler> open_shop);

// A small coloured pill with a word on it.
Ui Badge(Ui parent, std::string text, Color color);

// The mark of something that a rewarded video pays for.
Ui VideoMark(Ui parent, float size);

// Turns for as long as it is shown.
Ui Spinner(Ui parent, float size);

// Says `words` for a moment in the message panel of the canvas that `control` lies in, each time
// `event` is raised: how a control tells the player that it could not do what it is for, and
// keeps its own name.
void TellWhen(Ui control, Event<>& event, std::string words);

// What a list shows in place of its items: a large emoji, a heading and a line of advice.
Ui EmptyState(Ui parent, const std::string& emoji, std::string heading, std::string advice);

}  // namespace lumora
