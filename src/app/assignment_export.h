#pragma once

#include "start_options.h"

namespace velmora {

// Writes the files `run` names, on Qt's offscreen platform whatever the session has, so that
// no display is needed; the texts in the desktop's language. On a file that cannot be
// written, one line on stderr naming it and why, and status 1, the files before it written;
// where Moodle XML or GIFT is asked of an exercise whose answers no numerical blank can ask
// for (practice::PlatformCanAsk), one line naming its skill, status 2, and nothing written;
// otherwise status 0. Needs no application object, and makes its own.
int ExportAssignment(const char* program, const AssignmentExport& run);

} // namespace velmora
