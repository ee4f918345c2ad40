#pragma once

#include "app/core/projectdata.h"

#include <QString>

#include <optional>

namespace core {

// Why a project file could not be read: the line (counted from 1; 0 when no line is to blame) and
// the problem.
struct ProjectFault {
    int line = 0;
    QString problem;

    // "Line 12: ..." as the user reads it.
    QString Description() const;
};

struct ProjectParse {
    std::optional<ProjectData> project;  // set when the whole text was read
    ProjectFault fault;                  // why not, otherwise
    bool rowsCut = false;                // the file held more rows than the list: its first ones were read
};

// Reads a project file's text onto the current state: the rows are replaced by the file's (one
// reset row when it holds none), every other value is the file's where it has the key and the
// current one where not. Keys must match exactly; lines without a known key are skipped. Lines end
// with CR LF, LF or CR. A function line reads in its current form (colour, formula, options, note
// flag), in the older form of a four-field options tag and in the older form of three loose option
// fields; a formula holding ":" reads back as written. A conversion that fails, a gap in the row
// indexes, a note block without its end, a text longer than the longest formula
// (platform::kMaxFormulaLength) or a range the Range dialog would refuse (an axis without width,
// backwards or not finite) fails the whole text. Of more rows than the list holds the first ones are
// kept.
ProjectParse ParseProject(const QString& text, const ProjectData& current);

}  // namespace core
