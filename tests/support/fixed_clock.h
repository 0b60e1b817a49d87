// A clock stopped at one moment, installed for its lifetime: dated behaviour is tested on a
// day of the test's choosing.
#pragma once

#include "platform/clock.h"

namespace tandril::test {

class FixedClock final : public clock::Clock {
public:
    explicit FixedClock(const QDateTime& at) : m_at(at) { clock::setClock(this); }
    ~FixedClock() override { clock::setClock(nullptr); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    QDateTime now() const override { return m_at; }
    void set(const QDateTime& at) { m_at = at; }

private:
    QDateTime m_at;
};

} // namespace tandril::test
