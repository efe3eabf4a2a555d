#include "platform/local/share_sheet.h"

#include <cctype>

#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/file_system.h"
#include "platform/service.h"

namespace lumora {
namespace {

std::string FileUrl(const std::string& path) {
  std::string url = "file://";
  for (const char letter : path) {
    const bool is_plain =
        std::isalnum(uint8_t(letter)) || std::string_view("/-_.").find(letter) != std::string::npos;
    url += is_plain ? std::string{letter} : fmt::format("%{:02X}", uint8_t(letter));
  }
  return url;
}

}  // namespace

void ShareSheet::Present(const SharedContent& content) {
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
  StartRoutine(AwaitOpening(Service<Device>().OpenUrl(FileUrl(content_.file)), &OnCannotOpen));
}

void SheetSharing::Share(const SharedContent& content) {
  if (!sheet_) sheet_ = DeviceSheet::Show<ShareSheet>(look_);
  sheet_->Present(content);
}

}  // namespace lumora
