/*
 * Reads the title and category that begin a catalogue line, and writes finished entries out as
 * XML. The title gives the id, which in turn names the picture's file and its Url, so titles that
 * reduce to the same id clash.
 */
#include "pack/catalogue.h"

#include <pugixml.hpp>
#include <sstream>

#include "data/records/picture_enums.h"

namespace lumora::pack {
namespace {

// A category is written as the game names its CateAsset value; None is no category.
std::string ReadCategory(RecipeLine& line) {
  // Skips the first name, None, so a line cannot ask for it. The same word is tried against the
  // names until one is accepted.
  for (const std::string_view name : std::span(kCateAssetNames).subspan(1)) {
    if (line.Accept(name)) return std::string(name);
  }
  line.Fail("unknown category " + line.Word());
}

// Lowers letters, keeps digits, turns spaces and hyphens into underscores and drops the rest:
// "Ice-Cream Van 2!" becomes "ice_cream_van_2".
std::string Slug(std::string_view title) {
  std::string slug;
  // Unsigned, because isalnum and tolower are undefined for negative values.
  for (const unsigned char c : title) {
    if (std::isalnum(c)) slug += char(std::tolower(c));
    if (c == ' ' || c == '-') slug += '_';
  }
  return slug;
}

void AppendRecord(pugi::xml_node images, const CatalogueEntry& entry) {
  pugi::xml_node record = images.append_child("ImageInfo");
  record.append_child("Name").text() = entry.title.c_str();
  record.append_child("Id").text() = entry.id.c_str();
  record.append_child("AccessStatus").text() = entry.premium ? "Premium" : "Free";
  record.append_child("Url").text() = entry.Url().c_str();
  record.append_child("Is3D").text() = entry.is_3d;
  record.append_child("Source");
  record.append_child("CateAsset").text() = entry.category.c_str();
  record.append_child("TypeImage").text() = "Image";
  record.append_child("IsGlitter").text() = entry.glitter ? "Glitter" : "NoGlitter";
  // Repeats the premium flag as true or false, beside the word in AccessStatus; the two must
  // agree.
  record.append_child("CustomAccessStatus").text() = entry.premium;
}

}  // namespace

CatalogueEntry ReadEntryHead(RecipeLine& line) {
  // The title must be read before the category, as both take words from the same line in turn.
  const std::string title = line.Word();
  return {.title = title, .id = Slug(title), .category = ReadCategory(line)};
}

std::string CatalogueXml(std::span<const CatalogueEntry> entries) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";

  pugi::xml_node root = document.append_child("ImagesInfo");
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_child("Version").text() = -1;
  root.append_child("Count").text() = entries.size();
  pugi::xml_node images = root.append_child("Images");
  for (const CatalogueEntry& entry : entries) AppendRecord(images, entry);

  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

}  // namespace lumora::pack
