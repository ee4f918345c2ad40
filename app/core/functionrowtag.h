#pragma once

#include <QString>

namespace core {

// The six option fields a function row keeps in its frame's tag, e.g. "False,False,False,True,True,0".
struct FunctionRowTag {
    bool plotDerivative = false;
    bool shadeIntegral = false;
    bool asymptoteFunction = false;
    bool showPoint = true;
    bool plotted = true;
    int evaluateType = 0;  // 0 none, 1 first derivative, 2 second derivative
};

inline constexpr const char* kDefaultFunctionRowTag = "False,False,False,True,True,0";

// Reads the first six fields; a missing field, or one that reads neither as "True"/"False" (any
// case) nor as a number, takes its default. Fields after the sixth are ignored.
FunctionRowTag ParseFunctionRowTag(const QString& tag);

}  // namespace core
