// A message box's text as the user sees it on a desktop: the lines its label draws, every run of
// them inside the label, the label inside the box and the box inside its screen; where the lines
// break within a part of the text (a path, a value); and whether the box stands over the window
// it is about.
#pragma once

#include "platform/gui/units.h"
#include "support/gui/drawn_texts.h"
#include "support/gui/widget_helpers.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace tandril::test {

// What the box draws of a text: the marks it puts in to keep names whole or to break a line
// are not seen.
inline QString seenOf(QString drawn) {
    drawn.remove(QChar(0x2060));
    drawn.remove(QChar(0x200B));
    return drawn;
}

// The lines the box's label draws, top to bottom, once the box stands framed on the screen; a
// failure for each run that reaches past the label's text area, for a label outside the box and
// for a box outside its screen.
inline QStringList linesDrawnWithin(QMessageBox& box) {
    EXPECT_TRUE(waitFramed(&box));
    QApplication::processEvents();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) {
        ADD_FAILURE() << "the box has no text label";
        return {};
    }
    const QRect screen = box.screen()->availableGeometry();
    const QRect outer = ui::outerRect(box);
    EXPECT_TRUE(screen.contains(outer))
        << "box " << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height()
        << " on a screen of " << screen.width() << "x" << screen.height();
    EXPECT_TRUE(box.rect().contains(label->geometry()))
        << "label " << label->width() << " wide in a box of " << box.width();
    const QRect area = label->contentsRect();
    QStringList lines;
    double lineAt = 0;
    const double lineHeight = label->fontMetrics().height();
    for (const DrawnText& run : drawnTexts(*label)) {
        const QString seen = seenOf(run.text);
        EXPECT_GE(run.rect.left(), area.left() - 1) << seen.toStdString();
        EXPECT_LE(run.rect.right(), area.right() + 1)
            << seen.toStdString() << ": " << run.rect.right() - area.right() << " px past";
        if (lines.isEmpty() || std::abs(run.rect.center().y() - lineAt) > lineHeight / 2) {
            lines << QString();
            lineAt = run.rect.center().y();
        }
        lines.last() += seen;
    }
    return lines;
}

// How many characters of `part` (without blanks) stand on the line where it starts: its whole
// length where no line breaks within it; -1 where the lines do not hold it whole.
inline qsizetype firstBreakIn(const QStringList& lines, const QString& part) {
    QString joined;
    std::vector<qsizetype> ends;
    for (QString line : lines) {
        line.remove(QChar(u' '));
        joined += line;
        ends.push_back(joined.size());
    }
    const qsizetype at = joined.indexOf(part);
    if (at < 0) {
        return -1;
    }
    for (const qsizetype end : ends) {
        if (end > at && end < at + part.size()) {
            return end - at;
        }
    }
    return part.size();
}

// The box stands over `window`: centred on it, as far as its screen lets it, give or take the
// difference between the frame the box was placed with and the one the window manager drew.
inline void expectStandsOver(const QWidget& box, const QWidget& window) {
    const QRect screen = box.screen()->availableGeometry();
    const QRect outer = ui::outerRect(box);
    const QRect under = ui::outerRect(window);
    const auto centred = [](int size, int underStart, int underSize, int from, int room) {
        return std::clamp(underStart + (underSize - size) / 2, from,
                          std::max(from, from + room - size));
    };
    constexpr int kFrameSlack = 16;
    EXPECT_NEAR(outer.x(),
                centred(outer.width(), under.x(), under.width(), screen.x(), screen.width()),
                kFrameSlack)
        << "box " << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height()
        << " over a window at " << under.x() << "," << under.y() << " " << under.width() << "x"
        << under.height();
    EXPECT_NEAR(outer.y(),
                centred(outer.height(), under.y(), under.height(), screen.y(), screen.height()),
                kFrameSlack);
}

} // namespace tandril::test
