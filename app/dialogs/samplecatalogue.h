#pragma once

#include <span>

namespace dialogs {

// One sample project of the gallery. Its files are Functions/<tag>.kwad and Functions/<tag>.jpg in
// the program's resources; the tag is the only link between a button and its files.
struct SampleEntry {
    int index;  // the button's number
    const char* tag;
    const char* title;
    const char* description;
    int top;  // the button's top in the list, in twips
};

// The gallery's samples in the order of the list, top to bottom.
std::span<const SampleEntry> SampleCatalogue();

}  // namespace dialogs
