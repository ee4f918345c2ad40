#pragma once

#include "surface3d/surfacehost.h"

#include <vector>

// Records the builder's progress and stops it after a given number of rows.
struct RecordingHost : surface3d::SurfaceHost {
    std::vector<double> percents;
    int stopAfterRows = -1;
    int stretches = 0;
    int stopAfterStretches = -1;

    bool RowDone(double percent) override {
        percents.push_back(percent);
        return stopAfterRows < 0 || static_cast<int>(percents.size()) < stopAfterRows;
    }
    bool MayGoOn() override {
        ++stretches;
        return stopAfterStretches < 0 || stretches < stopAfterStretches;
    }
};
