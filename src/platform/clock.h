// The date and time of day the program works with. The machine's clock by default; a test
// installs a fixed one, so that what depends on the day never depends on the day it runs.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace tandril::clock {

class Clock {
public:
    virtual ~Clock() = default;
    // The local date and time.
    virtual QDateTime now() const = 0;
};

// Installs a clock; nullptr goes back to the machine's.
void setClock(const Clock* clock);

QDateTime now();
QDate today();
QTime timeOfDay();

} // namespace tandril::clock
