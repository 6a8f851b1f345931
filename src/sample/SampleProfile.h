// The country profiles of the sample company. The country text chosen in the
// new company dialog picks one by exact, case-sensitive comparison; anything
// else, "united states" included, gives the generic (Spanish) profile.
#pragma once

#include <QString>

namespace vorlix::sample {

enum class Profile { Generic, Argentina, UnitedStates };

Profile profileFor(const QString& userCountry);

}  // namespace vorlix::sample
