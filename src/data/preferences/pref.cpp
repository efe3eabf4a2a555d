/*
 * Translates typed values to and from the int or text kept in the store. Flags, lists and
 * date-times all travel as text, so their getters and setters build on the text ones.
 */
#include "data/preferences/pref.h"

#include <sstream>

#include "platform/preferences.h"
#include "platform/service.h"

namespace lumora::PrefsWrapper {
namespace {

constexpr char s_listSeparator = '\n';

template <class T>
T Stored(const std::string& key) {
  const std::optional<Preferences::Value> value = Service<Preferences>().Get(key);
  // A value of another type counts as absent, where std::get alone would throw.
  return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : T();
}

}  // namespace

bool HasKey(const std::string& key) { return Service<Preferences>().Get(key).has_value(); }

template <>
int Get(const std::string& key) {
  return Stored<int>(key);
}

template <>
std::string Get(const std::string& key) {
  return Stored<std::string>(key);
}

template <>
bool Get(const std::string& key) {
  // Only the text 1 is true; an absent key is false.
  return Stored<std::string>(key) == "1";
}

template <>
std::vector<std::string> Get(const std::string& key) {
  std::vector<std::string> list;
  std::istringstream text(Stored<std::string>(key));
  for (std::string item; std::getline(text, item, s_listSeparator);) {
    // Empty items are dropped, so an empty string in a list does not survive being stored.
    if (!item.empty()) list.push_back(item);
  }
  return list;
}

template <>
DateTime Get(const std::string& key) {
  return DateTime::ParseIso(Stored<std::string>(key)).value_or(DateTime());
}

void Set(const std::string& key, int value) { Service<Preferences>().Set(key, value); }
void Add(const std::string& key, int amount) { Service<Preferences>().Add(key, amount); }
void Set(const std::string& key, const std::string& value) {
  Service<Preferences>().Set(key, value);
}
// The std::string is needed: a bare literal would convert to bool first and make this function
// call itself without end.
void Set(const std::string& key, bool value) { Set(key, std::string(value ? "1" : "0")); }
void Set(const std::string& key, DateTime value) { Set(key, value.ToIso()); }

void Set(const std::string& key, const std::vector<std::string>& list) {
  std::string text;
  // Every item ends with the separator, the last included, so AddItem can append b to a and get
  // two items, not ab.
  for (const std::string& item : list) text += item + s_listSeparator;
  Set(key, text);
}

void AddItem(const std::string& key, const std::string& item) {
  Service<Preferences>().Append(key, item + s_listSeparator);
}

}  // namespace lumora::PrefsWrapper
