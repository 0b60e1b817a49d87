#include "platform/print/print_layout.h"

#include "platform/print/page_painter.h"

#include <algorithm>
#include <cmath>

namespace tandril::print {

namespace {

const PlacementException* exceptionFor(const CopyPlacement& placement, const QString& name) {
    if (name.isEmpty()) {
        return nullptr;
    }
    for (const auto& e : placement.exceptions) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

void move(Element& e, const CopyPlacement& placement) {
    const PlacementException* ex = exceptionFor(placement, e.name);
    const int dx = ex && ex->dx ? *ex->dx : placement.dx;
    const int dy = ex && ex->dy ? *ex->dy : placement.dy;
    e.rect.translate(dx, dy);
    e.line.translate(dx, dy);
    e.linesCell.translate(dx, dy);
    if (e.fitRight != 0) {
        e.fitRight += dx;
    }
    if (e.fitLeft != 0) {
        e.fitLeft += dx;
    }
    if (!ex) {
        return;
    }
    if (ex->height) {
        e.rect.setHeight(*ex->height);
    }
    if (ex->width) {
        e.rect.setWidth(*ex->width);
    }
    if (ex->text) {
        e.text = *ex->text;
    }
    if (ex->colour) {
        e.foreColor = *ex->colour;
        if (e.borderColor.isValid()) {
            e.borderColor = *ex->colour;
        }
    }
    if (ex->rightEnd) {
        if (e.line.x1() > e.line.x2()) {
            e.line.setP1(QPoint(*ex->rightEnd, e.line.y1()));
        } else {
            e.line.setP2(QPoint(*ex->rightEnd, e.line.y2()));
        }
    }
}

// An upright stroke of the form (a vertical rule, a side of a bordered box): the x its ink
// spans and the y it runs over, in twips.
struct Upright {
    double inkLeft;
    double inkRight;
    int top;
    int bottom;
};

std::vector<Upright> uprightsOf(const std::vector<Element>& elements) {
    std::vector<Upright> out;
    for (const Element& e : elements) {
        if (e.kind == ElementKind::Rule && e.line.x1() == e.line.x2()) {
            const double half = e.lineWidth / 2.0;
            out.push_back({e.line.x1() - half, e.line.x1() + half,
                           std::min(e.line.y1(), e.line.y2()), std::max(e.line.y1(), e.line.y2())});
        } else if (e.kind == ElementKind::Box && e.borderColor.isValid()) {
            const int left = e.rect.left();
            const int right = e.rect.left() + e.rect.width();
            const int bottom = e.rect.top() + e.rect.height();
            out.push_back({double(left), double(left + e.lineWidth), e.rect.top(), bottom});
            out.push_back({double(right - e.lineWidth), double(right), e.rect.top(), bottom});
        }
    }
    return out;
}

// A value sized to its text (a code spaced out, a date) grows from its place without a limit
// of its own; the nearest upright stroke of the form across its line is the side of the cell it
// is written in, and the value is set smaller rather than print on or past it. Fixed texts are
// the form's own and stay as drawn.
void fitValuesToTheirCells(std::vector<Element>& elements) {
    // Clear of the stroke by one pixel of the form.
    constexpr int clearance = twipsPerFormPixel;
    const std::vector<Upright> uprights = uprightsOf(elements);
    for (Element& e : elements) {
        if (e.kind != ElementKind::Label || e.autoSize == AutoSize::Off || !e.text.isEmpty() ||
            e.name.isEmpty()) {
            continue;
        }
        const int bandTop = e.rect.top();
        const int bandBottom = bandTop + lineHeight(e.font);
        const double anchor = e.autoSize == AutoSize::KeepCentre
                                  ? e.rect.left() + e.rect.width() / 2.0
                                  : double(e.rect.left());
        std::optional<double> right;
        std::optional<double> left;
        for (const Upright& u : uprights) {
            if (u.top >= bandBottom || u.bottom <= bandTop) {
                continue;
            }
            if (u.inkLeft > anchor && (!right || u.inkLeft < *right)) {
                right = u.inkLeft;
            }
            if (u.inkRight < anchor && (!left || u.inkRight > *left)) {
                left = u.inkRight;
            }
        }
        if (e.fitRight == 0 && right) {
            e.fitRight = int(std::floor(*right)) - clearance;
        }
        if (e.autoSize == AutoSize::KeepCentre && e.fitLeft == 0 && left) {
            e.fitLeft = int(std::ceil(*left)) + clearance;
        }
    }
}

bool isValue(const Element& e) {
    const bool textual = e.kind == ElementKind::Label || e.kind == ElementKind::TextBox;
    return textual && e.text.isEmpty() && !e.name.isEmpty();
}

// A fixed box is often drawn taller than its cell, down across the rule under it: its lines
// keep above the first horizontal stroke of the form that crosses the box below its top.
void keepValuesAboveTheirRules(std::vector<Element>& elements) {
    constexpr int clearance = twipsPerFormPixel;
    // A stroke that begins this little below the box's top is the cell's own top, not a rule
    // across the box.
    constexpr int topMargin = 30;
    std::vector<std::pair<double, std::pair<int, int>>> strokes; // ink top, x from and to
    for (const Element& e : elements) {
        if (e.kind == ElementKind::Rule && e.line.y1() == e.line.y2()) {
            strokes.push_back(
                {e.line.y1() - e.lineWidth / 2.0,
                 {std::min(e.line.x1(), e.line.x2()), std::max(e.line.x1(), e.line.x2())}});
        } else if (e.kind == ElementKind::Box && e.borderColor.isValid()) {
            const std::pair<int, int> across{e.rect.left(), e.rect.left() + e.rect.width()};
            strokes.push_back({double(e.rect.top()), across});
            strokes.push_back({double(e.rect.top() + e.rect.height() - e.lineWidth), across});
        }
    }
    for (Element& e : elements) {
        if (!e.value || e.autoSize != AutoSize::Off) {
            continue;
        }
        const int top = e.rect.top();
        const int bottom = top + e.rect.height();
        const int left = e.rect.left();
        const int right = left + e.rect.width();
        for (const auto& [inkTop, across] : strokes) {
            const bool crosses = across.first < right && across.second > left;
            if (crosses && inkTop > top + topMargin && inkTop - clearance < bottom) {
                const int limit = int(std::floor(inkTop)) - clearance;
                if (e.fitBottom == 0 || limit < e.fitBottom) {
                    e.fitBottom = limit;
                }
            }
        }
    }
}

// The form's own words for a value: the fixed text just left of it on its line (a caption that
// leads into its box), else the nearest one above it that begins across its width or a little
// left of it (a caption over its box); the value's own name when the form prints none. A caption
// the layout gave the value stays.
void nameValuesByTheirCaptions(std::vector<Element>& elements) {
    // How far left of a box its caption may begin or end, and how far above it it may stand.
    constexpr int captionOverhang = 600;
    constexpr int captionReach = 900;
    for (Element& value : elements) {
        // A layout that names a value itself (where the form's words near it name another too)
        // keeps its name.
        if (!isValue(value) || !value.caption.isEmpty()) {
            continue;
        }
        const QRect box = value.rect;
        const Element* above = nullptr;
        int aboveDistance = 0;
        const Element* leading = nullptr;
        double leadingRight = 0;
        for (const Element& c : elements) {
            if (c.kind != ElementKind::Label || c.text.trimmed().isEmpty() ||
                c.copy != value.copy || !c.visible) {
                continue;
            }
            const QRectF text = placeText(c).rect;
            const bool sameLine = text.top() < box.top() + std::max(box.height(), 1) &&
                                  text.bottom() > box.top() && text.top() >= box.top() - 60;
            if (sameLine && text.right() <= box.left() + 30 &&
                text.right() >= box.left() - captionOverhang &&
                (!leading || text.right() > leadingRight)) {
                leading = &c;
                leadingRight = text.right();
                continue;
            }
            const int left = c.rect.left();
            if (c.rect.top() < box.top() && box.top() - c.rect.top() <= captionReach &&
                left >= box.left() - captionOverhang &&
                left < box.left() + std::max(box.width(), captionOverhang)) {
                const int distance = (box.top() - c.rect.top()) * 4 + std::abs(left - box.left());
                if (!above || distance < aboveDistance) {
                    above = &c;
                    aboveDistance = distance;
                }
            }
        }
        const Element* caption = leading ? leading : above;
        QString words = caption ? caption->text.simplified() : value.name;
        while (words.endsWith(QChar(u':'))) {
            words.chop(1);
        }
        value.caption = words;
    }
}

} // namespace

std::vector<Element> placed(const std::vector<Element>& rows, const CopyPlacement& placement,
                            int copy) {
    std::vector<Element> out = rows;
    for (Element& e : out) {
        move(e, placement);
        e.copy = copy;
    }
    return out;
}

PrintPage makePage(const PrintLayout& layout, int height) {
    PrintPage page;
    page.width = layout.width;
    page.height = height;
    page.orientation = layout.orientation;
    page.elements = placed(layout.upper, {}, 0);
    if (!layout.oneCopy) {
        const std::vector<Element> lower = placed(layout.upper, layout.lowerCopy, 1);
        page.elements.insert(page.elements.end(), lower.begin(), lower.end());
    }
    if (layout.shade.isValid()) {
        for (Element& e : page.elements) {
            if (e.shadeable) {
                e.backColor = layout.shade;
            }
        }
    }
    for (Element e : layout.pageElements) {
        e.copy = -1;
        page.elements.push_back(e);
    }
    for (Element& e : page.elements) {
        e.value = isValue(e);
    }
    fitValuesToTheirCells(page.elements);
    keepValuesAboveTheirRules(page.elements);
    nameValuesByTheirCaptions(page.elements);
    return page;
}

bool keepsShading(bool colorPrint, double twipsPerPixel) {
    // The printer's resolution was read as a single-precision number; compare it as one.
    return colorPrint && static_cast<float>(twipsPerPixel) <= 5.0f;
}

void applyColourRule(PrintPage& page, bool colorPrint, double twipsPerPixel) {
    if (keepsShading(colorPrint, twipsPerPixel)) {
        return;
    }
    for (Element& e : page.elements) {
        if (e.shadeable) {
            e.backColor = Qt::white;
        }
    }
}

double twipsPerPixelAt(double dpi) {
    return dpi > 0 ? 1440.0 / dpi : 1440.0;
}

FontSpec sans(double points, bool bold) {
    FontSpec f;
    f.points = points;
    f.bold = bold;
    return f;
}

FontSpec fontOf(const QString& family, double points, bool bold) {
    FontSpec f = sans(points, bold);
    f.family = family;
    return f;
}

Element label(const QString& name, int left, int top, int width, int height, const FontSpec& font,
              Align align) {
    Element e;
    e.kind = ElementKind::Label;
    e.name = name;
    e.rect = QRect(left, top, width, height);
    e.font = font;
    e.align = align;
    return e;
}

Element autoLabel(const QString& name, int left, int top, int width, int height,
                  const FontSpec& font, AutoSize autoSize) {
    Element e = label(name, left, top, width, height, font);
    e.autoSize = autoSize;
    return e;
}

Element fixedText(const QString& text, int left, int top, const FontSpec& font,
                  const QString& name) {
    Element e = autoLabel(name, left, top, 0, 0, font);
    e.text = text;
    return e;
}

Element textBox(const QString& name, int left, int top, int width, int height,
                const FontSpec& font) {
    Element e = label(name, left, top, width, height, font);
    e.kind = ElementKind::TextBox;
    e.opaque = true;
    return e;
}

Element checkBox(const QString& name, const QString& caption, int left, int top, int width,
                 int height, const FontSpec& font) {
    Element e = label(name, left, top, width, height, font);
    e.kind = ElementKind::CheckBox;
    e.text = caption;
    return e;
}

Element picture(const QString& name, const QString& image, int left, int top, int width,
                int height) {
    Element e;
    e.kind = ElementKind::Image;
    e.name = name;
    e.image = image;
    e.rect = QRect(left, top, width, height);
    return e;
}

Element frameBox(const QString& name, int left, int top, int width, int height, bool shaded) {
    Element e;
    e.kind = ElementKind::Box;
    e.name = name;
    e.rect = QRect(left, top, width, height);
    e.borderColor = darkGrey();
    if (shaded) {
        e.opaque = true;
        e.backColor = shadeColor();
        e.shadeable = true;
    }
    return e;
}

Element rule(int x1, int y1, int x2, int y2, const QString& name) {
    Element e;
    e.kind = ElementKind::Rule;
    e.name = name;
    e.line = QLine(x1, y1, x2, y2);
    e.foreColor = darkGrey();
    return e;
}

Element hRule(int top, int left, int right, const QString& name) {
    return rule(left, top, right, top, name);
}

Element vRule(int left, int top, int bottom, const QString& name) {
    return rule(left, top, left, bottom, name);
}

Element dashedLine(int top, int left, int right, int dash, int gap) {
    Element e;
    e.kind = ElementKind::DashedLine;
    e.line = QLine(left, top, right, top);
    e.dash = dash;
    e.gap = gap;
    e.foreColor = Qt::black;
    return e;
}

Element amountCells(const QString& name, int left, int top, int width, int height,
                    std::vector<int> ticks, int tickTop, int heavyAt) {
    Element e;
    e.kind = ElementKind::AmountCells;
    e.name = name;
    e.rect = QRect(left, top, width, height);
    e.opaque = true;
    e.backColor = shadeColor();
    e.shadeable = true;
    e.foreColor = darkGrey();
    e.ticks = std::move(ticks);
    e.tickTop = tickTop;
    e.heavyAt = heavyAt;
    return e;
}

Element shadeable(Element e) {
    e.shadeable = true;
    e.backColor = shadeColor();
    return e;
}

Element whiteBack(Element e) {
    e.opaque = true;
    e.backColor = Qt::white;
    return e;
}

Element withLinesCell(Element e, const QRect& cell) {
    e.linesCell = cell;
    return e;
}

} // namespace tandril::print
