#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/date_time.h"

namespace lumora {

// How each kind of value lies in the store: int, bool, text, list of text and date-time. An absent
// key reads as 0, false, empty or the minimum.
namespace PrefsWrapper {

bool HasKey(const std::string& key);

template <class T>
T Get(const std::string& key);

void Set(const std::string& key, int value);
void Set(const std::string& key, bool value);
void Set(const std::string& key, const std::string& value);
void Set(const std::string& key, const std::vector<std::string>& list);
void Set(const std::string& key, DateTime value);
// To what is stored, also when the store can be read only later.
void Add(const std::string& key, int amount);
void AddItem(const std::string& key, const std::string& item);

}  // namespace PrefsWrapper

// One stored value, used like a variable. Every access goes to the store.
template <class T>
class Pref {
 public:
  // Only flags and numbers have a first-start value other than the empty one.
  constexpr Pref(const char* key, int first_start = 0) : key_(key), first_start_(first_start) {}

  bool Exists() const { return PrefsWrapper::HasKey(key_); }
  T Get() const { return PrefsWrapper::Get<T>(key_); }
  void Set(const T& value) const { PrefsWrapper::Set(key_, value); }

  operator T() const { return Get(); }
  void operator=(const T& value) const { Set(value); }
  void operator+=(int amount) const { Set(Get() + amount); }
  void operator-=(int amount) const { Set(Get() - amount); }

  const char* key() const { return key_; }

  void WriteFirstStartValueIfAbsent() const {
    if (Exists()) return;
    if constexpr (std::is_arithmetic_v<T>) {
      Set(T(first_start_));
    } else {
      Set(T());
    }
  }

 private:
  const char* key_;
  int first_start_;
};

// What the player owns, counted: what is added to it or taken from it while the store cannot be
// read is added to or taken from what it holds once it can, so that nothing earned then is lost.
class Balance : public Pref<int> {
 public:
  using Pref<int>::Pref;
  using Pref<int>::operator=;

  void operator+=(int amount) const { PrefsWrapper::Add(key(), amount); }
  void operator-=(int amount) const { PrefsWrapper::Add(key(), -amount); }
};

}  // namespace lumora
