/*
 * Gives all callers the session model that PerRun holds.
 */
#include "coloring2d/session/workbook_model.h"

#include "engine/core/run_store.h"

namespace lumora {

WorkbookModel& WorkbookModel::Instance() { return PerRun<WorkbookModel>(); }

}  // namespace lumora
