/*
 * Paints the toolbar pictures and the window icon with QPainter at run time. A request for a
 * toolbar key goes through drawKey, which looks first in a table of document keys and then
 * compares the remaining names one by one. Each picture function passes its strokes as a lambda to
 * drawn, which supplies a scaled, antialiased painter and returns the finished pixmap. The
 * program's icon takes its own route on a 32-pixel canvas. Finished pictures are not cached, so
 * each call paints anew, and pixmaps need the application object to exist first.
 */
#include "core/gui/toolbar_icons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace tandril::core {

namespace {

// The pictures are drawn on a grid of 20 x 20 units and scaled to the key's size.
QPixmap drawn(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(kToolbarIconSize, kToolbarIconSize);
    // A new pixmap holds undefined pixels, so it is cleared before anything is blended onto it.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // With an 18-pixel key the factor is 18 / 20.0 = 0.9, so a point at 17.5 lands at 15.75;
    // integer division would give 0.
    p.scale(kToolbarIconSize / 20.0, kToolbarIconSize / 20.0);
    draw(p);
    // Painting ends here so that the pixmap is no longer a painter's target when it is handed
    // back.
    p.end();
    return pixmap;
}

// A sheet with a folded corner, a coloured band across its top and a short tag.
QPixmap document(const QColor& band, const QString& tag) {
    // The captured references stay valid because drawn runs the lambda before it returns.
    return drawn([&](QPainter& p) {
        QPainterPath sheet;
        sheet.moveTo(3.5, 1.5);
        sheet.lineTo(13.5, 1.5);
        sheet.lineTo(17.5, 5.5);
        sheet.lineTo(17.5, 18.5);
        sheet.lineTo(3.5, 18.5);
        sheet.closeSubpath();
        p.setPen(QPen(QColor(70, 70, 70), 1));
        p.setBrush(Qt::white);
        p.drawPath(sheet);
        p.setPen(Qt::NoPen);
        p.setBrush(band);
        p.drawRect(QRectF(4, 6, 13, 4));
        p.setPen(QPen(QColor(70, 70, 70), 1));
        // These two lines join the ends of the cut corner, (13.5, 1.5) and (17.5, 5.5), into the
        // folded triangle.
        p.drawLine(QPointF(13.5, 1.5), QPointF(13.5, 5.5));
        p.drawLine(QPointF(13.5, 5.5), QPointF(17.5, 5.5));
        QFont font(QStringLiteral("Liberation Sans"));
        // Tags of two characters such as "П4" get the smaller size to fit the sheet. The painter's
        // scale applies to text too, so 7 comes out at about 6.3 pixels.
        font.setPixelSize(tag.size() > 1 ? 7 : 8);
        font.setBold(true);
        p.setFont(font);
        p.setPen(band.darker(160));
        p.drawText(QRectF(3, 10, 15, 8), Qt::AlignCenter, tag);
    });
}

QPixmap people() {
    return drawn([&](QPainter& p) {
        p.setPen(QPen(QColor(40, 60, 120), 1));
        p.setBrush(QColor(120, 160, 230));
        p.drawEllipse(QRectF(10, 3, 6, 6));
        // Qt counts angles in sixteenths of a degree, so 180 * 16 is a half turn and only the
        // upper half of the ellipse shows: the shoulders fill y 10 to 16 although the rectangle
        // reaches 22.
        p.drawChord(QRectF(7, 10, 12, 12), 0, 180 * 16);
        p.setBrush(QColor(240, 190, 80));
        // The second figure is painted later and therefore stands in front of the first.
        p.drawEllipse(QRectF(4, 5, 6, 6));
        p.drawChord(QRectF(1, 12, 12, 12), 0, 180 * 16);
    });
}

QPixmap book() {
    return drawn([&](QPainter& p) {
        p.setPen(QPen(QColor(20, 80, 30), 1));
        p.setBrush(QColor(60, 160, 80));
        p.drawRoundedRect(QRectF(3.5, 2.5, 13, 16), 1.5, 1.5);
        p.setBrush(QColor(20, 100, 40));
        p.drawRect(QRectF(3.5, 2.5, 3, 16));
        p.setPen(QPen(Qt::white, 1.2));
        p.drawLine(QPointF(9, 7), QPointF(14, 7));
        p.drawLine(QPointF(9, 10), QPointF(14, 10));
        p.drawLine(QPointF(9, 13), QPointF(14, 13));
    });
}

// A box with two arrows pressing into it.
QPixmap packing() {
    return drawn([&](QPainter& p) {
        p.setPen(QPen(QColor(110, 70, 20), 1));
        p.setBrush(QColor(220, 170, 100));
        p.drawRect(QRectF(5.5, 7.5, 9, 9));
        p.setPen(QPen(QColor(30, 30, 160), 1.6));
        // Each arrow is a shaft and two barbs meeting at its tip. The right one mirrors the left
        // about x = 10, the middle of the box: the tip at 5 becomes 15.
        p.drawLine(QPointF(1, 3), QPointF(5, 7));
        p.drawLine(QPointF(5, 7), QPointF(5, 4));
        p.drawLine(QPointF(5, 7), QPointF(2, 7));
        p.drawLine(QPointF(19, 3), QPointF(15, 7));
        p.drawLine(QPointF(15, 7), QPointF(15, 4));
        p.drawLine(QPointF(15, 7), QPointF(18, 7));
    });
}

// A spanner across a cylinder: the database under repair.
QPixmap repair() {
    return drawn([&](QPainter& p) {
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(2.5, 6.5, 10, 10));
        // The ellipses are centred on the rectangle's top and bottom edges (4 + 2.5 = 6.5 and 14 +
        // 2.5 = 16.5), which makes it read as a cylinder; moving one shape means moving all three.
        p.drawEllipse(QRectF(2.5, 4, 10, 5));
        p.drawEllipse(QRectF(2.5, 14, 10, 5));
        p.setPen(QPen(QColor(180, 40, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 17), QPointF(16, 6));
        p.setPen(QPen(QColor(180, 40, 40), 1.8));
        p.setBrush(Qt::NoBrush);
        // The arc starts at 200 degrees and runs 260 counter-clockwise to 460, that is 100,
        // leaving the jaw open at the upper left.
        p.drawArc(QRectF(13, 1.5, 6, 6), 200 * 16, 260 * 16);
    });
}

QPixmap help() {
    return drawn([&](QPainter& p) {
        p.setPen(QPen(QColor(20, 50, 140), 1));
        p.setBrush(QColor(60, 110, 220));
        p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(13);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(1, 1, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
    });
}

// An open door with an arrow leaving through it.
QPixmap exitDoor() {
    return drawn([&](QPainter& p) {
        p.setPen(QPen(QColor(80, 50, 20), 1));
        p.setBrush(QColor(150, 100, 50));
        p.drawRect(QRectF(2.5, 1.5, 9, 17));
        p.setBrush(QColor(250, 220, 120));
        p.drawEllipse(QRectF(8.5, 9, 2, 2));
        p.setPen(QPen(QColor(200, 30, 30), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(9, 10), QPointF(18, 10));
        p.drawLine(QPointF(18, 10), QPointF(14.5, 6.5));
        p.drawLine(QPointF(18, 10), QPointF(14.5, 13.5));
    });
}

QPixmap drawKey(const QString& key) {
    // Built on the first call and kept; each entry gives the band's colour and the tag. A new
    // document key needs only a row here, while a key with its own picture needs a comparison
    // below.
    static const QHash<QString, std::pair<QColor, QString>> documents{
        {QStringLiteral("PLNB"), {QColor(200, 60, 60), QStringLiteral("ПБ")}},
        {QStringLiteral("PLNB4"), {QColor(200, 60, 60), QStringLiteral("П4")}},
        {QStringLiteral("BPLN"), {QColor(220, 120, 40), QStringLiteral("БП")}},
        {QStringLiteral("PLN"), {QColor(50, 90, 200), QStringLiteral("КП")}},
        {QStringLiteral("ISK"), {QColor(40, 150, 150), QStringLiteral("ДД")}},
        {QStringLiteral("MASS"), {QColor(120, 70, 180), QStringLiteral("МП")}},
        {QStringLiteral("SDD"), {QColor(40, 150, 150), QStringLiteral("С")}},
        {QStringLiteral("VNOS"), {QColor(60, 140, 60), QStringLiteral("ВБ")}},
        {QStringLiteral("RAZ"), {QColor(150, 110, 40), QStringLiteral("НР")}},
        {QStringLiteral("PKO"), {QColor(40, 140, 70), QStringLiteral("+")}},
        {QStringLiteral("RKO"), {QColor(190, 50, 50), QStringLiteral("−")}},
        {QStringLiteral("Command"), {QColor(90, 90, 90), QStringLiteral("К")}},
    };
    if (auto it = documents.constFind(key); it != documents.constEnd()) {
        return document(it->first, it->second);
    }
    if (key == QStringLiteral("Klients")) {
        return people();
    }
    if (key == QStringLiteral("Kasa")) {
        return book();
    }
    if (key == QStringLiteral("Packing")) {
        return packing();
    }
    if (key == QStringLiteral("Remont")) {
        return repair();
    }
    if (key == QStringLiteral("Help")) {
        return help();
    }
    if (key == QStringLiteral("Exit")) {
        return exitDoor();
    }
    // A null pixmap marks an unknown key; the match is exact, so "pln" is unknown too.
    return {};
}

} // namespace

QIcon ToolbarIcon(const QString& key) {
    const QPixmap pixmap = drawKey(key);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

QIcon ProgramIcon() {
    // Coordinates here are plain pixels, since this picture does not pass through the 20-unit
    // scaling of drawn.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(24);
    font.setBold(true);
    font.setItalic(true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 0));
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("Т"));
    return QIcon(pixmap);
}

} // namespace tandril::core
