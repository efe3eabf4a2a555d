#include "app/localization/text_components.h"

#include "app/localization/localization_manager.h"
#include "engine/ui/text.h"

namespace lumora {

void FontSwitcher::OnCreate() {
  const SystemLanguage language = LocalizationManager::Instance().CurrentLanguage;
  if (language == SystemLanguage::Other || language == SystemLanguage::Chinese) return;
  node().Get<Text>()->font = &Font::Load("MyriadPro-Regular-dynamic");
}

// Every font here is an outline font, so the text can do the fitting itself.
void BestFit::Refit() {
  Text& text = *node().Get<Text>();
  text.wraps = true;
  text.min_size = float(MinSize);
  text.size = float(MaxSize);
  text.SetEnabled(true);
}

}  // namespace lumora
