// Today's date on this machine, as QDate::currentDate() answers it, without
// asking the system for its time zone on every call: lists work out an age for
// each row they show, and the C library reads the zone file for each question.
#pragma once

#include <QDate>

namespace vorlix::platform {

// The answer is read from the clock again at the next local midnight and at
// least once a minute, so that a change of time zone shows within a minute.
QDate today();

}  // namespace vorlix::platform
