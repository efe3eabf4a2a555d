#pragma once

#include "screens/export/free_image_saver.h"

namespace lumora {

// The exporter, with a camera that sees exactly its picture.
FreeImageSaver& BuildExportStage(Node& parent);

}  // namespace lumora
