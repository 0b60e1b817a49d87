// The box table of a document window, as data: for each entry box its record field (the rule
// from screen to record and from record to screen), its colour at rest, its place on the
// form, and its Enter order (the row's position). The captions and shaded shapes of the paper
// form are data too. A kind describes its window in these tables and nothing more.
#pragma once

#include "documents/common/box_rules.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

namespace tandril::documents {

struct BoxSpec {
    QString name; // the control's name ("DoBanka")
    BoxRule rule;
    QRect twips; // place on the form
    bool shaded = false;
    bool multiLine = false;
    // The box is copied into the record only on Enter or when it is left (a date being
    // typed would otherwise be stored half-typed).
    bool copyOnlyOnLeave = false;
    // Runs on the box's text when the box is left, before the copy (an account is upper-cased
    // and checked).
    std::function<void(QString& text)> onLeave = {};
    int maxLength = 0; // 0: no limit of its own
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    int pointSize = 0; // 0: the form's font
};

struct CaptionSpec {
    QString text;
    QRect twips;
    double pointSize = 8.25;
    bool bold = false;
    QString family = QStringLiteral("Times New Roman");
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;
};

// A filled shape or a frame of the paper form, drawn under the boxes.
struct ShapeSpec {
    QRect twips;
    QColor fill = {}; // invalid: a frame only
    bool frame = false;
};

// The window: its designed size, background and default font.
struct FormSpec {
    QString objectName;
    QString caption;
    int widthTwips = 0;
    int heightTwips = 0;
    QColor background;
    QColor shade;
    double pointSize = 8.25;
    std::vector<CaptionSpec> captions = {};
    std::vector<ShapeSpec> shapes = {};
};

inline QRect tw(int left, int top, int width, int height) {
    return {left, top, width, height};
}

} // namespace tandril::documents
