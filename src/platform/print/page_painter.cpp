#include "platform/print/page_painter.h"

#include "platform/gui/fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <cmath>
#include <optional>

// The pictures of the forms live in the library's resources; a static library's resources
// are registered by name before first use.
static void initPrintImages() {
    static const bool done = [] {
        Q_INIT_RESOURCE(print_images);
        return true;
    }();
    (void)done;
}

namespace tandril::print {

namespace {

constexpr double shrinkStep = 0.25;

// The check box square of the forms: 12 screen pixels, its caption 17 pixels in.
constexpr int checkSquare = 12 * twipsPerFormPixel;
constexpr int checkCaptionAt = 17 * twipsPerFormPixel;

int alignment(Align a) {
    switch (a) {
    case Align::Right:
        return Qt::AlignRight;
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

QPen pen(const QColor& color, int width) {
    QPen p(color);
    p.setWidthF(width);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    return p;
}

QRectF autoSizedRect(const Element& e, const QFont& font) {
    const QFontMetricsF fm(font);
    const double width = fm.horizontalAdvance(e.text);
    const double height = fm.height();
    double left = e.rect.left();
    if (e.autoSize == AutoSize::KeepCentre) {
        left = e.rect.left() + e.rect.width() / 2.0 - width / 2.0;
    }
    return QRectF(left, e.rect.top(), width, height);
}

// A line without the blanks it ends in: a break falls on them and they take no room.
QString withoutTrailingBlanks(QString line) {
    while (!line.isEmpty() && line.back().isSpace()) {
        line.chop(1);
    }
    return line;
}

// The text broken into lines no wider than `width`: at blanks and at the line ends typed, and
// where `anywhere` is set also inside a word too long for a line. Nothing when a line is
// still wider.
std::optional<QStringList> wrappedLines(const QString& text, const QFont& font, double width,
                                        bool anywhere) {
    QString flowing = text;
    flowing.remove(QChar(u'\r')).replace(QChar(u'\n'), QChar::LineSeparator);
    QTextLayout layout(flowing, font);
    QTextOption option;
    option.setWrapMode(anywhere ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                : QTextOption::WordWrap);
    layout.setTextOption(option);
    const QFontMetricsF metrics(font);
    QStringList lines;
    bool narrowEnough = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const QString part = withoutTrailingBlanks(
            flowing.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator));
        narrowEnough = narrowEnough && metrics.horizontalAdvance(part) <= width;
        lines << part;
    }
    layout.endLayout();
    if (!narrowEnough) {
        return std::nullopt;
    }
    return lines;
}

// The text broken character by character into lines no wider than `width`, from its start, at
// the line ends typed too; it stops at a character too wide for a line of its own, since nothing
// after it can follow in order. The blanks a break falls on are dropped, as wrapping does.
QStringList linesCutToWidth(const QString& text, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    QString flowing = text;
    flowing.remove(QChar(u'\r'));
    QStringList lines;
    for (const QString& typed : flowing.split(QChar(u'\n'))) {
        QString line;
        bool broken = false;
        for (const QChar c : typed) {
            if (broken && line.isEmpty() && c.isSpace()) {
                continue;
            }
            // A blank never makes a line wider: only a character that is not one ends it.
            if (metrics.horizontalAdvance(withoutTrailingBlanks(line + c)) <= width) {
                line += c;
                continue;
            }
            if (withoutTrailingBlanks(line).isEmpty() ||
                metrics.horizontalAdvance(QString(c)) > width) {
                lines << withoutTrailingBlanks(line);
                return lines;
            }
            lines << withoutTrailingBlanks(line);
            line = QString(c);
            broken = true;
        }
        lines << withoutTrailingBlanks(line);
    }
    return lines;
}

// The top of each line set from `top` down in the font, the lines as far apart as the font's
// line spacing, the first one at the top, as Qt's own text drawing set them.
double lineTop(const QFontMetricsF& metrics, double top, qsizetype index) {
    return top + double(index) * metrics.lineSpacing();
}

// The lines placed in the box, aligned across it; `whole` tells whether all of them fit its
// height, and only those that fit are kept.
void placeLines(TextPlacement& t, const QStringList& lines, const QRectF& box, Align align) {
    const QFontMetricsF metrics(t.font);
    t.lines.clear();
    t.whole = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double top = lineTop(metrics, box.top(), i);
        if (top + metrics.height() > box.bottom()) {
            t.whole = false;
            break;
        }
        const double width = metrics.horizontalAdvance(lines.at(i));
        double left = box.left();
        if (align == Align::Right) {
            left = box.right() - width;
        } else if (align == Align::Centre) {
            left = box.left() + (box.width() - width) / 2.0;
        }
        t.lines.push_back({lines.at(i), QRectF(left, top, width, metrics.height())});
    }
}

// The text in whole lines in the box: at the form's size when they fit, else in the largest
// smaller size at which every word fits whole on its line, else at which the words too long
// for a line are broken; at the smallest size what fits, and the placement is not whole.
TextPlacement linesIn(const QString& text, const QRectF& box, const FontSpec& face, Align align) {
    TextPlacement t;
    t.rect = box;
    t.inLines = true;
    for (bool anywhere : {false, true}) {
        for (double points = face.points; points >= smallestPoints - 1e-9; points -= shrinkStep) {
            FontSpec sized = face;
            sized.points = points;
            t.points = points;
            t.font = printFont(sized);
            const std::optional<QStringList> lines =
                wrappedLines(text, t.font, box.width(), anywhere);
            if (!lines) {
                continue;
            }
            placeLines(t, *lines, box, align);
            if (t.whole) {
                return t;
            }
        }
    }
    // Not whole even at the smallest size: its first lines, broken where they must be; where
    // even that leaves a line too wide, what fits of it from its start.
    const std::optional<QStringList> lines = wrappedLines(text, t.font, box.width(), true);
    placeLines(t, lines ? *lines : linesCutToWidth(text, t.font, box.width()), box, align);
    t.whole = false;
    return t;
}

// A page is painted in passes, so that no element can hide a rule of the form: the fills
// first, then every line and border, then the texts. The empty-amount strips are laid over
// their field on purpose, to hide what lies there, and are painted whole after the passes.
enum class Pass { Fills, Lines, Texts };

// Each whole line at its baseline: nothing of a line that did not fit is handed to the painter.
void drawLines(QPainter& p, const TextPlacement& t) {
    const double ascent = QFontMetricsF(t.font).ascent();
    p.setFont(t.font);
    for (const PlacedLine& line : t.lines) {
        p.drawText(QPointF(line.rect.left(), line.rect.top() + ascent), line.text);
    }
}

void drawLabel(QPainter& p, const Element& e, Pass pass) {
    const TextPlacement t = placeText(e);
    if (pass == Pass::Fills) {
        if (e.opaque) {
            p.fillRect(e.autoSize == AutoSize::Off ? QRectF(e.rect) : t.rect, e.backColor);
        }
        return;
    }
    if (pass != Pass::Texts) {
        return;
    }
    p.setFont(t.font);
    p.setPen(e.foreColor);
    if (t.inLines) {
        drawLines(p, t);
        return;
    }
    if (e.autoSize == AutoSize::Off) {
        // A text of the form's own, in its box as the form drew it.
        p.save();
        p.setClipRect(t.rect, Qt::IntersectClip);
        p.drawText(t.rect, alignment(e.align) | Qt::AlignTop | Qt::TextWordWrap, e.text);
        p.restore();
        return;
    }
    // A text too long for its limits even at the smallest size is cut at them rather than
    // printed over the form's rule (the user was asked before the print).
    p.save();
    if (e.fitLeft != 0 || e.fitRight != 0) {
        const double left = e.fitLeft != 0 ? e.fitLeft : std::min(t.rect.left(), 0.0);
        const double right = e.fitRight != 0 ? e.fitRight : t.rect.right();
        p.setClipRect(
            QRectF(left, t.rect.top() - t.rect.height(), right - left, 3 * t.rect.height()),
            Qt::IntersectClip);
    }
    p.drawText(t.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, e.text);
    p.restore();
}

void drawCheckBox(QPainter& p, const Element& e, Pass pass) {
    const QRect& r = e.rect;
    // A right-aligned check box has its caption on the left and the square at its right end.
    const bool squareRight = e.align == Align::Right;
    const double squareLeft = squareRight ? r.right() + 1 - checkSquare : r.left();
    const QRectF square(squareLeft, r.top() + (r.height() - checkSquare) / 2.0, checkSquare,
                        checkSquare);
    switch (pass) {
    case Pass::Fills:
        if (e.opaque) {
            p.fillRect(r, e.backColor);
        }
        p.fillRect(square, Qt::white);
        return;
    case Pass::Lines:
        p.setPen(pen(darkGrey(), twipsPerFormPixel));
        p.setBrush(Qt::NoBrush);
        p.drawRect(square.adjusted(7.5, 7.5, -7.5, -7.5));
        if (e.checked) {
            const double s = checkSquare;
            QPainterPath tick;
            tick.moveTo(square.left() + 0.22 * s, square.top() + 0.50 * s);
            tick.lineTo(square.left() + 0.42 * s, square.top() + 0.72 * s);
            tick.lineTo(square.left() + 0.80 * s, square.top() + 0.28 * s);
            p.setPen(pen(e.foreColor, 2 * twipsPerFormPixel));
            p.drawPath(tick);
        }
        return;
    case Pass::Texts:
        break;
    }
    p.setFont(printFont(e.font));
    p.setPen(e.foreColor);
    if (squareRight) {
        const QRectF caption(r.left(), r.top(), r.width() - checkCaptionAt, r.height());
        p.drawText(caption, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, e.text);
        return;
    }
    const QRectF caption(r.left() + checkCaptionAt, r.top(), r.width() - checkCaptionAt,
                         r.height());
    p.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, e.text);
}

void drawTextBox(QPainter& p, const Element& e, Pass pass) {
    if (pass == Pass::Fills) {
        if (e.opaque) {
            p.fillRect(e.rect, e.backColor);
        }
        return;
    }
    if (pass != Pass::Texts) {
        return;
    }
    p.setPen(e.foreColor);
    const TextPlacement t = placeText(e);
    if (t.inLines) {
        drawLines(p, t);
        return;
    }
    p.save();
    p.setClipRect(e.rect, Qt::IntersectClip);
    p.setFont(t.font);
    p.drawText(QRectF(e.rect), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, e.text);
    p.restore();
}

void drawBox(QPainter& p, const Element& e, Pass pass) {
    if (pass == Pass::Fills) {
        if (e.opaque) {
            p.fillRect(e.rect, e.backColor);
        }
        return;
    }
    if (pass == Pass::Lines && e.borderColor.isValid()) {
        // The border lies inside the box, as the forms drew it.
        const double half = e.lineWidth / 2.0;
        p.setPen(pen(e.borderColor, e.lineWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(e.rect).adjusted(half, half, -half, -half));
    }
}

void drawRule(QPainter& p, const Element& e) {
    p.setPen(pen(e.foreColor, e.lineWidth));
    p.drawLine(e.line);
}

void drawDashedLine(QPainter& p, const Element& e) {
    p.setPen(pen(e.foreColor, e.lineWidth));
    const int left = std::min(e.line.x1(), e.line.x2());
    const int right = std::max(e.line.x1(), e.line.x2());
    const int y = e.line.y1();
    const int step = std::max(1, e.dash + e.gap);
    for (int x = left; x < right; x += step) {
        p.drawLine(x, y, std::min(x + e.dash, right), y);
    }
}

// The strip is painted whole, fill and ticks together, over what lies beneath it.
void drawAmountCells(QPainter& p, const Element& e) {
    const QRect& r = e.rect;
    if (e.opaque) {
        p.fillRect(r, e.backColor);
    }
    p.setPen(pen(e.foreColor, twipsPerFormPixel));
    for (int x : e.ticks) {
        p.drawLine(r.left() + x, r.top() + e.tickTop, r.left() + x, r.top() + r.height());
    }
    p.setPen(pen(Qt::black, 2 * twipsPerFormPixel));
    p.drawLine(r.left() + e.heavyAt, r.top(), r.left() + e.heavyAt, r.top() + r.height());
}

void drawImage(QPainter& painter, const Element& e) {
    initPrintImages();
    const QImage picture(e.image);
    if (!picture.isNull()) {
        painter.drawImage(QRectF(e.rect), picture);
    }
}

void drawInPass(QPainter& p, const Element& e, Pass pass) {
    switch (e.kind) {
    case ElementKind::Label:
        drawLabel(p, e, pass);
        break;
    case ElementKind::TextBox:
        drawTextBox(p, e, pass);
        break;
    case ElementKind::CheckBox:
        drawCheckBox(p, e, pass);
        break;
    case ElementKind::Box:
        drawBox(p, e, pass);
        break;
    case ElementKind::Rule:
        if (pass == Pass::Lines) {
            drawRule(p, e);
        }
        break;
    case ElementKind::DashedLine:
        if (pass == Pass::Lines) {
            drawDashedLine(p, e);
        }
        break;
    case ElementKind::Image:
        if (pass == Pass::Fills) {
            drawImage(p, e);
        }
        break;
    case ElementKind::AmountCells:
        // Laid over the page after the passes.
        break;
    }
}

} // namespace

QFont printFont(const FontSpec& face) {
    QFont font = ui::formFont(face.family, face.points, face.bold, face.italic);
    font.setPixelSize(static_cast<int>(std::lround(face.points * twipsPerPoint)));
    // Unhinted outlines measure the same on every device, so a text placed by its width
    // lands where it was measured.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

int lineHeight(const FontSpec& face) {
    // The font is sized in twips, so its metrics are twips.
    return int(std::lround(QFontMetricsF(printFont(face)).lineSpacing()));
}

TextPlacement placeText(const Element& e) {
    TextPlacement t;
    t.points = e.font.points;
    t.font = printFont(e.font);
    if (e.autoSize == AutoSize::Off) {
        t.rect = QRectF(e.rect);
        if (!e.value || e.text.isEmpty()) {
            return t;
        }
        QRectF box = t.rect;
        if (e.fitBottom != 0 && e.fitBottom < box.bottom()) {
            box.setBottom(e.fitBottom);
        }
        TextPlacement lines = linesIn(e.text, box, e.font, e.align);
        lines.rect = t.rect;
        return lines;
    }
    t.rect = autoSizedRect(e, t.font);
    const auto overruns = [&e](const QRectF& r) {
        return (e.fitRight != 0 && r.right() > e.fitRight) ||
               (e.fitLeft != 0 && r.left() < e.fitLeft);
    };
    // A smaller font rather than narrower blanks: a code spaced out into the cells of its box
    // keeps its cells, and reads as the other codes of the form that are set smaller.
    while (overruns(t.rect) && t.points - shrinkStep >= smallestPoints) {
        t.points -= shrinkStep;
        FontSpec smaller = e.font;
        smaller.points = t.points;
        t.font = printFont(smaller);
        t.rect = autoSizedRect(e, t.font);
    }
    t.whole = !overruns(t.rect);
    if (!e.linesCell.isEmpty() && (!t.whole || t.points < linesBelowPoints)) {
        TextPlacement inCell = linesIn(e.text, QRectF(e.linesCell), e.font, Align::Left);
        if (inCell.whole && inCell.points > t.points) {
            return inCell;
        }
    }
    return t;
}

QStringList valuesNotWhole(const std::vector<PrintPage>& pages) {
    QStringList captions;
    for (const PrintPage& page : pages) {
        for (const Element& e : page.elements) {
            const bool textual = e.kind == ElementKind::Label || e.kind == ElementKind::TextBox;
            if (!textual || !e.value || !e.visible || e.top() >= page.height ||
                captions.contains(e.caption)) {
                continue;
            }
            if (e.overflows || (!e.text.trimmed().isEmpty() && !placeText(e).whole)) {
                captions << e.caption;
            }
        }
    }
    return captions;
}

void drawPage(QPainter& painter, const PrintPage& page, double dpiX, double dpiY) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(dpiX / 1440.0, dpiY / 1440.0);
    painter.setClipRect(QRect(0, 0, page.width, page.height));
    // What lies below the cut is left out, not merely clipped: a PDF would still carry its
    // text.
    const auto painted = [&page](const Element& e) { return e.visible && e.top() < page.height; };
    for (Pass pass : {Pass::Fills, Pass::Lines, Pass::Texts}) {
        for (const Element& e : page.elements) {
            if (painted(e)) {
                drawInPass(painter, e, pass);
            }
        }
    }
    for (const Element& e : page.elements) {
        if (painted(e) && e.kind == ElementKind::AmountCells) {
            drawAmountCells(painter, e);
        }
    }
    painter.restore();
}

} // namespace tandril::print
