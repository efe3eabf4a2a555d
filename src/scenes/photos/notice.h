#pragma once

#include "scenes/kit/ui.h"

namespace lumora {

// A modal card that tells the player one thing and has one button. It starts hidden.
Ui Notice(Ui root, const std::string& emoji, std::string heading, std::string text, Handler close);

}  // namespace lumora
