// What every filler of the sample company reads: the company being filled, the
// date anchors, the country profile and the logo picture. Nothing else of the
// program's state reaches a filler.
#pragma once

#include "SampleDates.h"
#include "SampleProfile.h"

#include <QByteArray>

namespace vorlix::engine {
class Database;
}

namespace vorlix::sample {

struct SampleContext {
    engine::Database& db;
    SampleDates dates;
    Profile profile;
    QByteArray logoBitmap;

    // Most fillers tell only the United States profile from the generic one.
    bool unitedStates() const { return profile == Profile::UnitedStates; }
};

}  // namespace vorlix::sample
