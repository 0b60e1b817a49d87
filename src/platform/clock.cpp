/*
 * Each reading goes through current(), so a clock installed with setClock() governs now(), today()
 * and timeOfDay() alike.
 */
#include "platform/clock.h"

namespace tandril::clock {

namespace {

class MachineClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// Not owned: an installed clock must outlive its use here.
const Clock* g_installed = nullptr;

const Clock& current() {
    static const MachineClock machine;
    return g_installed != nullptr ? *g_installed : machine;
}

} // namespace

void setClock(const Clock* c) {
    g_installed = c;
}

QDateTime now() {
    return current().now();
}

QDate today() {
    return now().date();
}

QTime timeOfDay() {
    return now().time();
}

} // namespace tandril::clock
