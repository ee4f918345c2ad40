#pragma once

#include <cmath>

#include "tools/solvers/areamark/adaptivesimpson.h"

namespace areamark {

// An integrand with a closed form, its range and its integral over it.
struct Case {
    const char* name;
    double (*f)(double);
    double lower;
    double upper;
    double exact;
};

// f as the rules take it: no value where it gives no finite number; counting its evaluations if asked.
inline Integrand Of(double (*f)(double), long* evaluations = nullptr) {
    return [f, evaluations](double x, double& value) {
        if (evaluations != nullptr) ++*evaluations;
        value = f(x);
        return std::isfinite(value);
    };
}

}  // namespace areamark
