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
    fitValuesToTheirCells(page.elements);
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

} // namespace tandril::print
