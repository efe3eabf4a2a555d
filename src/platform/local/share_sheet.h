#pragma once

#include "engine/ui/text.h"
#include "platform/local/device_sheet.h"
#include "platform/sharing.h"

namespace lumora {

// A desktop has no apps to hand a picture to, so this shows what is shared and lets the player
// take the text and the file away.
class ShareSheet : public DeviceSheet {
 public:
  void Present(const SharedContent& content);

  void CopyText();
  void OpenFile();

  Event<> OnCopied;
  // The machine has no program that shows pictures.
  Event<> OnCannotOpen;
  Ref<RawImage> image;
  Ref<Text> subject;
  Ref<Text> text;

 private:
  SharedContent content_;
};

class SheetSharing : public Sharing {
 public:
  explicit SheetSharing(Template look) : look_(std::move(look)) {}

  void Share(const SharedContent& content) override;

 private:
  Template look_;
  Ref<ShareSheet> sheet_;
};

}  // namespace lumora
