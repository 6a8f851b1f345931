#include "platform/Today.h"

#include <QDateTime>
#include <algorithm>

namespace vorlix::platform {

QDate today() {
    constexpr qint64 kRecheckMs = 60'000;
    thread_local QDate known;
    thread_local qint64 validUntilMs = 0;  // since the epoch; the clock alone needs no time zone
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now >= validUntilMs || now < validUntilMs - kRecheckMs) {  // also when the clock went back
        const QDateTime local = QDateTime::currentDateTime();
        known = local.date();
        const qint64 midnight = QDateTime(known.addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
        validUntilMs = std::min(midnight, local.toMSecsSinceEpoch() + kRecheckMs);
    }
    return known;
}

}  // namespace vorlix::platform
