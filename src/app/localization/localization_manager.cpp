/*
 * Parses the XML table of translations in Init and answers GetString from it, falling back from
 * the exact locale to its language, the default locale and last the key. Init has to run first,
 * since without a table GetString returns the key with its outer line ends trimmed.
 */
#include "app/localization/localization_manager.h"

#include <algorithm>
#include <pugixml.hpp>

#include "app/services/system_tools_wrapper.h"
#include "engine/core/log.h"
#include "platform/service.h"

namespace lumora {
namespace {

// A throw from here leaves the NewLockitInfo constructor and is caught in Init, so the table is
// kept whole or not at all.
pugi::xml_node FirstDescendant(pugi::xml_node element, std::string_view name) {
  const pugi::xml_node found =
      element.find_node([&](pugi::xml_node each) { return each.name() == name; });
  if (!found) throw std::runtime_error(fmt::format("a {} has no {}", element.name(), name));
  return found;
}

std::string TextContent(pugi::xml_node element) {
  std::string text = element.value();
  for (const pugi::xml_node child : element) text += TextContent(child);
  return text;
}

std::string TrimLineEnds(const std::string& text) {
  const size_t first = text.find_first_not_of("\r\n");
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of("\r\n") + 1 - first);
}

}  // namespace

NewLockitInfo::NewLockitInfo(const std::string& text) {
  pugi::xml_document document;
  // parse_ws_pcdata keeps text made of white space alone, which pugixml otherwise drops.
  const pugi::xml_parse_result parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  if (!parsed) throw std::runtime_error(parsed.description());

  for (const pugi::xpath_node& pair : document.select_nodes("//TextPair")) {
    Translations translations;
    pugi::xpath_node_set texts = FirstDescendant(pair.node(), "Value").select_nodes(".//Text");
    // Document order matters, because Find takes the first locale that matches a prefix.
    texts.sort();
    for (const pugi::xpath_node& each : texts) {
      const std::string locale = TextContent(FirstDescendant(each.node(), "Key"));
      auto slot = std::ranges::find(translations, locale, &Translations::value_type::first);
      // A locale that repeats keeps its first place but takes the later text.
      if (slot == translations.end()) slot = translations.emplace(slot, locale, "");
      slot->second = TextContent(FirstDescendant(each.node(), "Value"));
    }
    // The search is depth-first, so the pair's own Key must come before its Value, whose Text
    // elements hold Keys too.
    m_dict[TextContent(FirstDescendant(pair.node(), "Key"))] = std::move(translations);
  }
}

std::string NewLockitInfo::Find(const std::string& key, std::string locale) const {
  const auto entry = m_dict.find(key);
  if (entry == m_dict.end()) return key;
  const auto first_text = [&](const std::string& wanted, bool whole) -> std::string {
    for (const auto& [each, text] : entry->second) {
      if (whole ? each == wanted : each.starts_with(wanted)) return text;
    }
    return "";
  };

  std::ranges::replace(locale, '_', '-');
  std::string text = first_text(locale, /*whole=*/true);
  // Drops one subtag a turn and then matches by prefix: "zh-Hant-TW" tries "zh-Hant", then "zh",
  // which "zh-CN" would satisfy. An empty translation counts as missing, so the search goes on.
  while (text.empty() && locale.size() > 3) {
    locale.resize(locale.find('-') != locale.npos ? locale.rfind('-') : 2);
    text = first_text(locale, /*whole=*/false);
  }
  if (text.empty()) text = first_text(LocalizationManager::DefaultLocale, /*whole=*/true);
  return text.empty() ? key : text;
}

LocalizationManager& LocalizationManager::Instance() { return PerRun<LocalizationManager>(); }

void LocalizationManager::Init(const std::string& text) {
  CurrentLanguage = Service<Device>().Language();
  CurrentLocale = SystemToolsWrapper::GetLocale();
  try {
    m_newLockitInfo.emplace(text);
  } catch (const std::runtime_error& error) {
    Log::Error("The localisation text cannot be read: {}", error.what());
  }
}

std::string LocalizationManager::GetString(const std::string& key) {
  const LocalizationManager& manager = Instance();
  const std::string bare = TrimLineEnds(key);
  if (!manager.m_newLockitInfo) return bare;
  return TrimLineEnds(manager.m_newLockitInfo->Find(bare, manager.CurrentLocale));
}

}  // namespace lumora
