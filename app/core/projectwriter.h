#pragma once

#include "app/core/projectdata.h"

#include <QByteArray>

#include <string>

namespace core {

// The bytes of a project file: UTF-8 without a byte-order mark, every line ended by CR LF, a lone
// double quote as the first and the last line, the key lines in their fixed order, all function
// lines and then all note blocks. A line break inside a one-line value is written as a blank, so
// that every value reads back on its own line.
QByteArray WriteProject(const ProjectData& project);

// The text of a number in a project file: up to 15 significant digits; a value that is not finite
// is written as 0, and one that would round beyond the largest double as the largest that reads back.
std::string ProjectNumberText(double value);

}  // namespace core
