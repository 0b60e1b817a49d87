// The texts a widget draws, as it draws them: each run of text its paint code hands the
// painter (cut with "…" where the widget cut it), with the rectangle it takes, in the widget's
// coordinates. A test reads what the user would see instead of what the code asked for. The
// same for a printed page, in twips.
#pragma once

#include "platform/print/page_painter.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace tandril::test {

struct DrawnText {
    QString text;
    QRectF rect;
};

namespace detail {

class TextRecorder final : public QPaintEngine {
public:
    TextRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override {
        if (state.state() & QPaintEngine::DirtyTransform) {
            m_transform = state.transform();
        }
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    // A box's frame is drawn as polygons; the engine's own two overloads only call each other.
    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QRectF box(at.x(), at.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        texts.push_back({item.text(), m_transform.mapRect(box)});
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnText> texts;

private:
    QTransform m_transform;
};

// A surface of the given size and resolution that keeps the texts drawn on it: a widget's own
// size and dpi, or a printed sheet at 1440 dots an inch, so that what is drawn on it is in twips.
class RecordingDevice final : public QPaintDevice {
public:
    RecordingDevice(int width, int height, int dpiX, int dpiY)
        : m_width(width), m_height(height), m_dpiX(dpiX), m_dpiY(dpiY) {}
    explicit RecordingDevice(const QWidget& widget)
        : RecordingDevice(widget.width(), widget.height(), widget.logicalDpiX(),
                          widget.logicalDpiY()) {}
    explicit RecordingDevice(const print::PrintPage& page)
        : RecordingDevice(page.width, page.height, 1440, 1440) {}
    QPaintEngine* paintEngine() const override { return &m_engine; }
    std::vector<DrawnText>& texts() { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
            return int(m_width * 25.4 / m_dpiX);
        case PdmHeightMM:
            return int(m_height * 25.4 / m_dpiY);
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return m_dpiX;
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return m_dpiY;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int m_width;
    int m_height;
    int m_dpiX;
    int m_dpiY;
    mutable TextRecorder m_engine;
};

} // namespace detail

// What `widget` (and its children) draws now, in its present size and state, left to right
// within each line.
inline std::vector<DrawnText> drawnTexts(QWidget& widget) {
    detail::RecordingDevice device(widget);
    widget.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    std::vector<DrawnText> texts = device.texts();
    std::stable_sort(texts.begin(), texts.end(), [](const DrawnText& a, const DrawnText& b) {
        const int lineA = qRound(a.rect.center().y());
        const int lineB = qRound(b.rect.center().y());
        return lineA != lineB ? lineA < lineB : a.rect.left() < b.rect.left();
    });
    return texts;
}

// The text a one-line box shows from its left edge on: the runs it draws that begin inside it,
// joined. A box scrolled to the end of a long text draws that text's run from left of its edge,
// so its start is not among them.
inline QString textBegunInside(QWidget& box) {
    QString shown;
    for (const DrawnText& run : drawnTexts(box)) {
        if (run.rect.left() >= 0 && run.rect.left() < box.width()) {
            shown += run.text;
        }
    }
    return shown;
}

// What the page draws, each run of text the painter is handed with its rectangle in twips, in
// drawing order.
inline std::vector<DrawnText> drawnTexts(const print::PrintPage& page) {
    detail::RecordingDevice device(page);
    QPainter painter(&device);
    print::drawPage(painter, page, 1440, 1440);
    painter.end();
    return device.texts();
}

} // namespace tandril::test
