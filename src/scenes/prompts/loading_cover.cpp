#include "scenes/prompts/loading_cover.h"

#include "scenes/kit/pieces.h"

namespace lumora {

PopupLoadingImage& BuildLoadingCover(Node& scene) {
  const Ui root = scene.AddChild("LoadingCover");
  root.Add<Canvas>(/*order=*/50);
  auto& cover = root.Add<PopupLoadingImage>();

  // The page itself does not fade, so that a half-built scene never shows through.
  const Ui page = Page(root);
  const Ui panel = page.Box("Panel");
  cover.panel = panel.Add<Opacity>();
  Spinner(panel, 300).At(Anchor::Center, 0, 80).Emoji("🎨", 150);

  const Ui caption = page.Label("Loading...", 56).Size(800, 80).At(Anchor::Center, 0, -160);
  cover.text = caption.Add<Opacity>();
  return cover;
}

}  // namespace lumora
