#pragma once

#include <string>
#include <vector>

namespace lumora {

// How many gift boxes of one picture have been paid.
struct InfoIMG {
  std::string id_IMG;
  int StepClaimGift = 0;
};

struct ListImageUnlock {
  // That picture's entry, which is added when there is none.
  InfoIMG& EntryOf(const std::string& id_IMG);

  std::vector<InfoIMG> listInfoImages;
};

// Keeps the gift steps, as JSON among the preferences.
class DataSaveManager {
 public:
  // Loaded by the first read. An unreadable record counts as empty.
  static lumora::ListImageUnlock& ListImageUnlock();
  static void SaveListImageUnlock();
};

}  // namespace lumora
