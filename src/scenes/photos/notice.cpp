#include "scenes/photos/notice.h"

#include "scenes/kit/pieces.h"

namespace lumora {

Ui Notice(Ui root, const std::string& emoji, std::string heading, std::string text, Handler close) {
  const Ui notice = root.Box("Notice").Hidden();
  const Ui card = Modal(notice, 840);
  EmptyState(card, emoji, std::move(heading), std::move(text)).At(Anchor::Top, 0, 330);
  card.PillButton("Got it", std::move(close)).Bottom(theme::kButtonHeight, 60);
  return notice;
}

}  // namespace lumora
