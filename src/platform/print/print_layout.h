// Print layouts as data: the element table of a form's upper copy, the rule that places its
// lower copy, and the page they make. Also the row builders the tables are written with.
#pragma once

#include "platform/print/print_page.h"

#include <optional>
#include <vector>

namespace tandril::print {

// How tall the page image is cut: both copies, or the upper one alone.
enum class Copies { Two, One };
constexpr int twoCopiesHeight = 16500;
constexpr int oneCopyHeight = 8200;
constexpr int cutHeight(Copies copies) {
    return copies == Copies::Two ? twoCopiesHeight : oneCopyHeight;
}

// A row that does not move like the others. Unset values follow the placement.
struct PlacementException {
    QString name;
    std::optional<int> dx;
    std::optional<int> dy;
    std::optional<int> height;         // a label stored at another height
    std::optional<int> rightEnd;       // a rule whose right end stays where it was put
    std::optional<int> width = {};     // an element stored at another width
    std::optional<QString> text = {};  // a fixed text that reads otherwise in this copy
    std::optional<QColor> colour = {}; // a text, rule or border drawn in another colour
};

// Moves a whole table: every row by (dx, dy), save the exceptions.
struct CopyPlacement {
    int dx = 0;
    int dy = 0;
    std::vector<PlacementException> exceptions;
};

struct PrintLayout {
    int width = 0;
    std::vector<Element> upper = {};        // the upper copy, as it lies on the form
    CopyPlacement lowerCopy = {};           // where the lower copy lies, relative to the upper
    std::vector<Element> pageElements = {}; // drawn once, after both copies (the cut line)
    std::optional<QPageLayout::Orientation> orientation = {};
    // A form of one copy a sheet: no lower copy is placed.
    bool oneCopy = false;
    // The colour of the shaded boxes when it is not the usual one; invalid: the usual.
    QColor shade = {};
};

// The rows of a table moved by a placement, marked as belonging to a copy.
std::vector<Element> placed(const std::vector<Element>& rows, const CopyPlacement& placement,
                            int copy = 0);

// The page of a layout with both copies, cut at the given height. Each value sized to its text
// that the layout gives no limits is fitted to the cell the form draws round it: it keeps its
// place and is set smaller rather than reach the nearest upright rule or box side across its
// line.
PrintPage makePage(const PrintLayout& layout, int height);

// Shaded boxes are kept only for colour printing on a printer fine enough for them (at most
// 5 twips a pixel, 288 dpi and up); otherwise the shading list turns white.
bool keepsShading(bool colorPrint, double twipsPerPixel);
void applyColourRule(PrintPage& page, bool colorPrint, double twipsPerPixel);
double twipsPerPixelAt(double dpi);

// Row builders. Fonts are "Microsoft Sans Serif" unless a family is given.
FontSpec sans(double points, bool bold = false);
FontSpec fontOf(const QString& family, double points, bool bold = false);

Element label(const QString& name, int left, int top, int width, int height, const FontSpec& font,
              Align align = Align::Left);
Element autoLabel(const QString& name, int left, int top, int width, int height,
                  const FontSpec& font, AutoSize autoSize = AutoSize::KeepLeft);
// A fixed text: an auto-size label at its left edge.
Element fixedText(const QString& text, int left, int top, const FontSpec& font,
                  const QString& name = {});
Element textBox(const QString& name, int left, int top, int width, int height,
                const FontSpec& font);
Element checkBox(const QString& name, const QString& caption, int left, int top, int width,
                 int height, const FontSpec& font);
// A rectangle with a dark grey border; shaded ones are filled with the shade colour and belong
// to the shading list.
Element frameBox(const QString& name, int left, int top, int width, int height,
                 bool shaded = false);
Element rule(int x1, int y1, int x2, int y2, const QString& name = {});
Element hRule(int top, int left, int right, const QString& name = {});
Element vRule(int left, int top, int bottom, const QString& name = {});
Element dashedLine(int top, int left, int right, int dash, int gap);
// A picture from the program's resources, scaled into its box.
Element picture(const QString& name, const QString& image, int left, int top, int width,
                int height);
Element amountCells(const QString& name, int left, int top, int width, int height,
                    std::vector<int> ticks, int tickTop, int heavyAt);

// Marks a row as one the colour rule turns white (labels of the shading list keep their
// transparent background; only their stored back colour changes).
Element shadeable(Element e);
// A label painted white under its text.
Element whiteBack(Element e);
// A value sized to its text that takes whole lines in `cell` rather than a font below the
// readable size on its one line.
Element withLinesCell(Element e, const QRect& cell);

} // namespace tandril::print
