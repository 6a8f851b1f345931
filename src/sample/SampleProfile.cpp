// Country text to sample profile; see SampleProfile.h.
#include "SampleProfile.h"

namespace vorlix::sample {

Profile profileFor(const QString& userCountry) {
    if (userCountry == QLatin1String("United States"))
        return Profile::UnitedStates;
    if (userCountry == QLatin1String("Argentina"))
        return Profile::Argentina;
    return Profile::Generic;
}

}  // namespace vorlix::sample
