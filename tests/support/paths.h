#pragma once

#include <string>

namespace lumora {

// The built resources/ and pack/ lie here.
std::string ShareDir();
// The source folder of the tests, for fixtures.
std::string TestsDir();

// An empty folder that is removed with all it holds.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  ~TempDir();

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A file that cannot be read is empty.
std::string ReadText(const std::string& path);
// Makes the folders above the file as well.
void WriteText(const std::string& path, const std::string& content);

}  // namespace lumora
