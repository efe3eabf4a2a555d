#pragma once

#include "scenes/kit/ui.h"
#include "screens/settings/settings_popup.h"

namespace lumora {

// The menu slides the panel in and out; the map shows and hides it where it stands.
enum class SettingsExit { Slides, Hides };

// The panel starts hidden, and covers `screen` when it is shown.
SettingsPopup& BuildSettingsPanel(Ui screen, SettingsExit exit);

}  // namespace lumora
