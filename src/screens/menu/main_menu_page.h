#pragma once

namespace lumora {

// MapEvent is the map's scene, not a tab.
enum class MainMenuPage { Library, MyWorks, Photos, Daily, MapEvent };

}  // namespace lumora
