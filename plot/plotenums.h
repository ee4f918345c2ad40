#pragma once

#include <cstdint>

// The enumerations of the Plot widget's interface. Every value is 32-bit and numbered from 1; a
// variable of these types may hold any other value a host puts, which the drawing treats as the
// interface says.

enum class zSolvedFor : std::int32_t { SolvedForY = 1, SolvedForX = 2, SolvedPolar = 3, SolvedImplicit = 4 };

enum class ParaType : std::int32_t { Cartesian = 1, Polar = 2 };

enum class LastType : std::int32_t { yFunction = 1, Inequality = 2, Parametric = 3, PlotNothing = 4 };

enum class ZoomAxis : std::int32_t { ZoomX = 1, ZoomY = 2, ZoomXandY = 3 };

enum class ImageFormat : std::int32_t { PNG = 1, JPG = 2, BMP = 3 };

enum class EvaluateType : std::int32_t { FirstDerivative = 1, SecondDerivative = 2 };
