/*
 * Reads a binary message once from front to back and turns each record into text, kept in a map
 * under the object's id. The small readers advance one shared position, so the order of the calls
 * is the order of the fields. A reference may name an object that comes later, so it stays a
 * placeholder until the end record is reached; only then are the declared member types checked and
 * the root's text expanded. A broken rule throws.
 */
#include "data/nrbf_dump.h"

#include <fmt/core.h>

#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace lumora {
namespace {

void Expect(bool holds, const char* rule) {
  if (!holds) throw std::runtime_error(rule);
}

class Dumper {
 public:
  explicit Dumper(const std::string& message) : in_(message) {}

  std::string Dump() {
    Expect(Byte() == 0, "the header comes first");
    const int root = Int();
    // && reads its operands from left to right, so the three numbers must stand in just this
    // order.
    Expect(Int() == -1 && Int() == 1 && Int() == 0, "no headers, version 1.0");
    while (in_.at(at_) != 11) Record(/*top_level=*/true);
    Expect(at_ + 1 == in_.size(), "the message end comes last");
    return Resolve(objects_.at(root));
  }

 private:
  struct Member {
    std::string name;
    int binary_type = 0;
    int primitive = 0;
    // How a value of the declared type begins.
    std::string prefix;
  };
  struct Class {
    std::string name;
    std::vector<Member> members;
  };

  template <class T>
  T Number() {
    Expect(at_ + sizeof(T) <= in_.size(), "enough bytes");
    T value;
    std::memcpy(&value, &in_[at_], sizeof value);
    at_ += sizeof value;
    return value;
  }
  int Byte() { return Number<uint8_t>(); }
  int Int() { return Number<int32_t>(); }
  void Library() { Expect(libraries_.contains(Int()), "a library precedes its use"); }

  // The length comes in groups of seven bits, lowest first, and a set top bit says that another
  // byte follows: 80 80 01 is 1 << 14, or 16384. The loop starts with that bit set so that it
  // reads at least one byte.
  std::string Text() {
    size_t length = 0;
    for (int shift = 0, byte = 0x80; byte & 0x80; shift += 7) {
      byte = Byte();
      length += size_t(byte & 0x7F) << shift;
    }
    at_ += length;
    return in_.substr(at_ - length, length);
  }

  std::string Primitive(int type) {
    switch (type) {
      case 1: return Byte() ? "true" : "false";
      case 2: return std::to_string(Byte());
      case 7: return fmt::format("{}s", Number<int16_t>());
      case 8: return std::to_string(Int());
      case 9: return fmt::format("{}L", Number<int64_t>());
      case 11: return fmt::format("{}f", Number<float>());
      case 13: {
        // The top two bits are the kind; shifting left and back leaves the other 62.
        const auto value = Number<uint64_t>();
        return fmt::format("{}/kind{}", value << 2 >> 2, value >> 62);
      }
      default: throw std::runtime_error("a known primitive type");
    }
  }

  // Names, type bytes and type details stand in separate runs over the members, hence the three
  // loops. A primitive's prefix stays empty and so fits whatever value is read.
  Class ClassInfo() {
    Class type{Text()};
    type.members.resize(Int());
    for (Member& member : type.members) member.name = Text();
    for (Member& member : type.members) member.binary_type = Byte();
    for (Member& member : type.members) {
      if (member.binary_type == 0 || member.binary_type == 7) member.primitive = Byte();
      if (member.binary_type == 1) member.prefix = "\"";
      if (member.binary_type >= 5) member.prefix = "[";
      if (member.binary_type != 4) continue;
      member.prefix = Text() + "{";
      Library();
    }
    Library();
    return type;
  }

  std::string Instance(const Class& type) {
    std::string text;
    for (const Member& member : type.members) {
      const std::string value = member.binary_type == 0 ? Primitive(member.primitive) : Record();
      // The value may refer to an object not yet read, so the check waits for Resolve. Null fits
      // whichever type is declared.
      if (value != "null") declared_.emplace_back(member.prefix, value);
      text += (text.empty() ? "" : ",") + member.name + ":" + value;
    }
    return type.name + "{" + text + "}";
  }

  std::string Array(bool of_primitives) {
    const int length = Int(), type = of_primitives ? Byte() : 0;
    std::string text;
    for (int i = 0; i < length; ++i) {
      text += (i ? "," : "") + (of_primitives ? Primitive(type) : Record());
    }
    return "[" + text + "]";
  }

  // A reference is dumped as <id> until all objects are known.
  std::string Record(bool top_level = false) {
    const int type = Byte();
    if (type == 10) return "null";
    const int id = Int();
    Expect(id > 0 || type == 1 || type == 5, "only a class may have a negative id");
    // Returned ahead of the check for unique ids, since a reference repeats the id of another
    // record.
    if (type == 9) return fmt::format("<{}>", id);
    Expect(ids_.insert(id).second, "ids are unique");
    switch (type) {
      // Reuses the members that an earlier object described; the id of that object follows this
      // one's own.
      case 1: return objects_[id] = Instance(classes_.at(Int()));
      case 5: return objects_[id] = Instance(classes_[id] = ClassInfo());
      case 6: return objects_[id] = '"' + Text() + '"';
      case 12: libraries_.insert(id); return Text();
      case 15:
      case 16:
        Expect(top_level, "an array is referred to, never nested");
        return objects_[id] = Array(type == 15);
      default: throw std::runtime_error("a known record type");
    }
  }

  // Searches from the front again after each replacement, because the inserted text can hold
  // references too: [<2>,<2>] with "z" as object 2 becomes ["z",<2>] and then ["z","z"].
  std::string Expand(std::string text) const {
    for (size_t open; (open = text.find('<')) != std::string::npos;) {
      const size_t length = text.find('>', open) + 1 - open;
      text.replace(open, length, objects_.at(std::stoi(text.substr(open + 1))));
    }
    return text;
  }

  std::string Resolve(const std::string& root) const {
    for (const auto& [prefix, value] : declared_) {
      Expect(Expand(value).starts_with(prefix), "a member has its declared type");
    }
    return Expand(root);
  }

  // Not a copy, so the message has to outlive the dumper.
  const std::string& in_;
  size_t at_ = 0;
  std::set<int> ids_, libraries_;
  // Instance holds a reference to one entry while nested records add others, which a std::map
  // allows.
  std::map<int, Class> classes_;
  std::map<int, std::string> objects_;
  std::vector<std::pair<std::string, std::string>> declared_;
};

}  // namespace

std::string DumpNrbf(const std::string& message) { return Dumper(message).Dump(); }

}  // namespace lumora
