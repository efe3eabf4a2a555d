#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/device.h"

namespace lumora {

// The table of translated texts.
class NewLockitInfo {
 public:
  // Throws for text that is not well-formed, or that has an entry without its key or value.
  explicit NewLockitInfo(const std::string& text);

  // The text for that locale, else for one of its language, else the default one, else the key.
  std::string Find(const std::string& key, std::string locale) const;

 private:
  // Locale and text, in the order they were read.
  using Translations = std::vector<std::pair<std::string, std::string>>;

  std::map<std::string, Translations> m_dict;
};

class LocalizationManager {
 public:
  static constexpr char DefaultLocale[] = "en-US";

  static LocalizationManager& Instance();

  // A text that cannot be read is logged, and every key then stands for itself.
  void Init(const std::string& text);
  static std::string GetString(const std::string& key);

  SystemLanguage CurrentLanguage = SystemLanguage::Other;
  std::string CurrentLocale;

 private:
  std::optional<NewLockitInfo> m_newLockitInfo;
};

}  // namespace lumora
