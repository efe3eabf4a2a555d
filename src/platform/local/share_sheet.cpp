/*
 * Shows shared content on one sheet, made when there is none and filled anew by each Share.
 */
#include "platform/local/share_sheet.h"

#include "platform/device.h"
#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora {

void ShareSheet::Present(const SharedContent& content) {
  // Kept because CopyText and OpenFile run later and act on whatever was presented last.
  content_ = content;
  subject->text = content.subject;
  text->text = content.text;
  image->texture = Texture::Decode(Service<FileSystem>().Read(content.file), Filter::Mipmapped);
}

void ShareSheet::CopyText() {
  Service<Device>().CopyText(content_.text);
  OnCopied();
}

void ShareSheet::OpenFile() {
  StartRoutine(AwaitOpening(Service<Device>().OpenFile(content_.file), &OnCannotOpen));
}

void SheetSharing::Share(const SharedContent& content) {
  if (!sheet_) sheet_ = DeviceSheet::Show<ShareSheet>(look_);
  sheet_->Present(content);
}

}  // namespace lumora
