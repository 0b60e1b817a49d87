// A window the user looks at while the program waits: asked to paint itself every 50 ms, it
// keeps how often it did and the longest time it went without painting.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace tandril::test {

class PaintedWindow : public QWidget {
public:
    PaintedWindow() {
        resize(300, 200);
        m_ask.setInterval(50);
        QObject::connect(&m_ask, &QTimer::timeout, this, [this] { update(); });
    }

    // From now on its paintings are counted.
    void watch() {
        m_painted = 0;
        m_longestGap = 0;
        m_since.start();
        m_ask.start();
    }
    // The counting ends; the time since the last painting counts as a gap too.
    void stopWatching() {
        m_ask.stop();
        if (m_since.isValid()) {
            m_longestGap = std::max(m_longestGap, m_since.elapsed());
            m_since.invalidate();
        }
    }
    int painted() const { return m_painted; }
    qint64 longestGap() const { return m_longestGap; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_since.isValid()) {
            m_longestGap = std::max(m_longestGap, m_since.restart());
            ++m_painted;
        }
    }

private:
    QTimer m_ask;
    QElapsedTimer m_since;
    int m_painted = 0;
    qint64 m_longestGap = 0;
};

} // namespace tandril::test
