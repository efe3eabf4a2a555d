#pragma once

#include <span>
#include <string>

#include "pack/recipe.h"

namespace lumora::pack {

struct CatalogueEntry {
  std::string title;
  std::string id;
  std::string category;
  bool is_3d = false;
  bool premium = false;
  bool glitter = false;

  // Where the picture lies in the packed data. A model lies beside it, with ".vox" added.
  std::string Url() const { return "pictures/" + id + ".png"; }
};

// Reads the title and the category that a line of the catalogue begins with.
CatalogueEntry ReadEntryHead(RecipeLine& line);

// The text of images.xml.
std::string CatalogueXml(std::span<const CatalogueEntry> entries);

}  // namespace lumora::pack
