#pragma once

#include "app/core/projectdata.h"

#include <QByteArray>

namespace core {

// The bytes of a project file: UTF-8 without a byte-order mark, every line ended by CR LF, a lone
// double quote as the first and the last line, the key lines in their fixed order, all function
// lines and then all note blocks. A line break inside a one-line value is written as a blank, so
// that every value reads back on its own line.
QByteArray WriteProject(const ProjectData& project);

}  // namespace core
