/*
 * Writes a described record as XML text and fills a record from such text, guided only by its
 * StoredType. Writing walks the values depth first and appends to a single string. Reading checks
 * the nesting on the raw text, parses it with pugixml, compares the root's name and then walks
 * description and elements together. Both directions handle the same kinds and throw a
 * SerializationError for the others. Elements that match no member are ignored, and members
 * without an element keep the value they had.
 */
#include "app/serializer/xml_form.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <pugixml.hpp>

#include "platform/bounded_json.h"

namespace lumora::xml_form {
namespace {

using Kind = StoredType::Kind;

constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
constexpr char kNamespaces[] =
    " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
    " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
constexpr size_t kIndent = 2;

[[noreturn]] void ThrowNoXmlForm() { throw SerializationError("a member without an XML form"); }

std::string TextOf(StoredSource source) {
  if (source.type.kind == Kind::Text) return *static_cast<const std::string*>(source.value);
  if (source.type.kind == Kind::Bool) {
    return *static_cast<const bool*>(source.value) ? "true" : "false";
  }
  if (source.type.kind != Kind::Int32 && source.type.kind != Kind::Enum) ThrowNoXmlForm();
  int32_t number;
  // Copied bytewise because the value may be an enum, which must not be read through an int32_t
  // pointer.
  std::memcpy(&number, source.value, sizeof number);
  const auto names = source.type.value_names;
  // A negative number turns into a huge size_t and so fails the range check. With three names, 1
  // gives the second name, while 3 and -1 are written as digits. An Int32 has no names and always
  // ends up as digits.
  return size_t(number) < names.size() ? std::string(names[number]) : std::to_string(number);
}

// Written straight into the text: a tree of a long catalogue takes several times its memory.
class Writer {
 public:
  std::string Document(StoredSource root) {
    PutElement(root.type.name, root, 0);
    // Moves the text out together with its declaration, so a Writer serves for one document.
    return std::move(out_);
  }

 private:
  void PutElement(std::string_view name, StoredSource source, size_t depth) {
    out_.append(kIndent * depth, ' ').append("<").append(name);
    if (depth == 0) out_ += kNamespaces;
    // Taken after the namespaces, so that the short form below keeps them.
    const size_t end_of_name = out_.size();
    out_ += '>';
    if (source.type.kind == Kind::Record || source.type.kind == Kind::List) {
      out_ += '\n';
      PutChildren(source, depth + 1);
      out_.append(kIndent * depth, ' ');
    } else {
      PutEscaped(TextOf(source));
    }
    // Only the '>' was added, which means an empty text, so the element is closed in its short
    // form. Records and lists have added a line break by now and get an end tag even without
    // children.
    if (out_.size() == end_of_name + 1) {
      out_.replace(end_of_name, 1, " />\n");
    } else {
      out_.append("</").append(name).append(">\n");
    }
  }

  void PutChildren(StoredSource parent, size_t depth) {
    const StoredType& type = parent.type;
    for (const auto& member : type.members) {
      member.read(parent.value, [&](const void* value) {
        PutElement(member.name, {*member.type, value}, depth);
      });
    }
    // A list has no members and a record has no items, so only one of the two loops does any work.
    // Items take the name of their type, which is the name Fill looks for.
    if (type.kind != Kind::List) return;
    type.for_each(parent.value, [&](const void* item) {
      PutElement(type.item->name, {*type.item, item}, depth);
    });
  }

  void PutEscaped(std::string_view text) {
    // The unsigned type matters: as signed chars, the bytes of non-ASCII UTF-8 characters would be
    // negative and land in the control character branch.
    for (const unsigned char c : text) {
      if (c == '&') {
        out_ += "&amp;";
      } else if (c == '<' || c == '>') {
        out_ += c == '<' ? "&lt;" : "&gt;";
      } else if (c < ' ') {
        // A carriage return written as a character number is not touched by the parser's line-end
        // conversion, so it reads back unchanged.
        out_ += "&#" + std::to_string(c) + ';';
      } else {
        out_ += char(c);
      }
    }
  }

  std::string out_ = kDeclaration;
};

// Whether no element of the document lies deeper than `max`, told before it is parsed, since a
// parsed document of nothing but start tags would fill the memory.
bool NestsWithin(std::string_view text, int max) {
  int depth = 0;
  size_t at = text.find('<');
  const auto skip_past = [&](std::string_view end) {
    const size_t found = text.find(end, at);
    at = found == std::string_view::npos ? text.size() : found + end.size();
  };
  while (at < text.size()) {
    const std::string_view tag = text.substr(at);
    // Comments and CDATA sections are tested before the plain "<!" because they begin with it too,
    // and may contain a '>' or '<' that is no tag.
    if (tag.starts_with("<!--")) {
      skip_past("-->");
    } else if (tag.starts_with("<![CDATA[")) {
      skip_past("]]>");
    } else if (tag.starts_with("<?")) {
      skip_past("?>");
    } else if (tag.starts_with("<!")) {
      skip_past(">");
    } else if (tag.starts_with("</")) {
      --depth;
      skip_past(">");
    } else {
      // A start tag, whose attributes may hold a '>' in quotes.
      char quote = 0;
      size_t end = at + 1;
      for (; end < text.size() && (quote || text[end] != '>'); ++end) {
        if (text[end] == quote) {
          quote = 0;
        } else if (!quote && (text[end] == '"' || text[end] == '\'')) {
          quote = text[end];
        }
      }
      // A '/' just before the '>' marks an element that closes itself and adds no depth. For a tag
      // that never ends, end is the text's size, and end - 1 is still a valid index.
      if (text[end - 1] != '/' && ++depth > max) return false;
      at = end + 1;
    }
    at = text.find('<', at);
  }
  return true;
}

std::string_view Trimmed(std::string_view text) {
  constexpr char kBlanks[] = " \t\r\n";
  // A text of blanks alone gives npos here, which min cuts to the size. The npos + 1 below then
  // wraps to 0, and the result is empty.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

[[noreturn]] void ThrowBadValue(pugi::xml_node element) {
  throw SerializationError(std::string("<") + element.name() + "> holds no value of its type");
}

bool BoolOf(pugi::xml_node element) {
  const std::string_view text = Trimmed(element.text().get());
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  ThrowBadValue(element);
}

// Tries the names first and digits second, so a number that TextOf wrote for want of a name reads
// back. The digits must fill the whole text: "12a" is refused, as is a number beyond 32 bits.
int32_t NumberOf(pugi::xml_node element, std::span<const std::string_view> names) {
  const std::string_view text = Trimmed(element.text().get());
  const auto name = std::find(names.begin(), names.end(), text);
  if (name != names.end()) return int32_t(name - names.begin());
  int32_t number;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) ThrowBadValue(element);
  return number;
}

// Recurses along the description, not the document, so only elements the type knows are visited.
// Text is taken with its blanks, while numbers and booleans are trimmed.
void Fill(pugi::xml_node element, StoredTarget target) {
  const StoredType& type = target.type;
  switch (type.kind) {
    case Kind::Text: *static_cast<std::string*>(target.value) = element.text().get(); return;
    case Kind::Bool: *static_cast<bool*>(target.value) = BoolOf(element); return;
    case Kind::Int32:
    case Kind::Enum: {
      const int32_t number = NumberOf(element, type.value_names);
      std::memcpy(target.value, &number, sizeof number);
      return;
    }
    case Kind::Record:
      for (const auto& member : type.members) {
        // Finds the first child of that name; later ones of the same name are ignored.
        const pugi::xml_node child = element.child(std::string(member.name).c_str());
        if (child && member.place) Fill(child, {*member.type, member.place(target.value)});
      }
      return;
    case Kind::List:
      for (const pugi::xml_node child : element.children()) {
        // Also passes over text between the elements, whose nodes have no name. Items are added to
        // those the list already holds.
        if (child.name() != type.item->name) continue;
        type.add(target.value, [&](void* item) { Fill(child, {*type.item, item}); });
      }
      return;
    default: ThrowNoXmlForm();
  }
}

}  // namespace

std::string Write(StoredSource root) { return Writer().Document(root); }

void Read(std::string_view text, StoredTarget root) {
  if (!NestsWithin(text, kMaxNesting)) throw SerializationError("elements nested too deeply");
  pugi::xml_document document;
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(),
                           pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
  if (!result) throw SerializationError(result.description());
  if (document.document_element().name() != root.type.name) {
    throw SerializationError("the document holds a record of another type");
  }
  Fill(document.document_element(), root);
}

}  // namespace lumora::xml_form
