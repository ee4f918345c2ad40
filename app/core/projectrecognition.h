#pragma once

#include <QString>

#include <optional>

namespace core {

// Why a file's text cannot be a project, for the user: it is empty; it holds a control character
// that no text file holds (every C0 and C1 control but tab, line feed, form feed and carriage
// return: NUL and the like come from programs and pictures, not from text); or none of its lines is
// one the reader recognises (a known key, a function line or a note block). nullopt otherwise.
std::optional<QString> NotAProject(const QString& text);

}  // namespace core
