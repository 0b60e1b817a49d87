// A printed page as data: elements placed in twips (1/1440 inch) on a page of a given size.
// Layouts build it, fill code sets its texts, one routine draws it on any device.
#pragma once

#include <QColor>
#include <QLine>
#include <QPageLayout>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace tandril::print {

// Twips per point and per screen pixel of the forms the layouts were measured on: line
// widths are given in those pixels, so that a rule looks the same on every printer.
constexpr int twipsPerPoint = 20;
constexpr int twipsPerFormPixel = 15;

// The colours the forms use, as Qt colours (the stored values are blue-green-red).
QColor darkGrey();   // &H00404040: borders, rules, amount-cell ticks
QColor shadeColor(); // &H00FFEE88: the shaded boxes

struct FontSpec {
    QString family = QStringLiteral("Microsoft Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

enum class ElementKind {
    Label,       // text set in whole lines in its box, or auto-sized
    TextBox,     // multi-line text set in whole lines, white, no border
    CheckBox,    // a small square, ticked or not, with its caption
    Box,         // rectangle: border, fill or both
    Rule,        // straight line
    DashedLine,  // the cut line: dashes and gaps of fixed length
    AmountCells, // the frame of empty cells into which an amount is written by hand
    Image,       // a picture (`image`, a resource path) scaled into its box
};

enum class Align { Left, Right, Centre };

// Auto-size labels take the width of their text; a centred one keeps the centre of its stored
// box, the others their left edge.
enum class AutoSize { Off, KeepLeft, KeepCentre };

struct Element {
    ElementKind kind = ElementKind::Label;
    // The control's name ("IBANp"); fixed texts and rules carry names of their own so that a
    // copy rule can single them out. Empty for rows nobody refers to.
    QString name;
    int copy = 0; // 0 upper copy, 1 lower copy; -1 belongs to the page itself (cut line)

    QRect rect; // twips: Left, Top, Width, Height (all kinds but lines)
    QLine line; // twips: the two ends (Rule, DashedLine)
    int lineWidth = twipsPerFormPixel;
    int dash = 0; // DashedLine: dash and gap lengths
    int gap = 0;

    QString text; // label text, check box caption
    FontSpec font;
    Align align = Align::Left;
    AutoSize autoSize = AutoSize::Off;
    // An auto-size text that would run past this x (or, centred, start before fitLeft) is
    // drawn in a smaller font so that it ends before it (0: no limit). A value's limits come
    // from the box the form draws round it when its layout gives none (see makePage).
    int fitRight = 0;
    int fitLeft = 0;
    // An auto-size value that would need a font below the readable size on one line is set
    // instead in whole lines in this cell, as a fixed box is (empty: it stays on its line).
    QRect linesCell;
    // A value the print fills (makePage marks them): set in whole lines, smaller where it
    // must, and kept above the first rule of the form that crosses its box (0: its box's
    // bottom). The form's own texts stay as drawn.
    bool value = false;
    int fitBottom = 0;
    // What the form prints over a value's box, by which the user is told of a value that
    // cannot print whole (set for the values of a page, see makePage, where the layout gives
    // none).
    QString caption;
    // Set by the fill where the value holds more than the element takes at any size: the first
    // cell of a row of cells, one character a cell, given a longer value. Such a value cannot
    // print whole, as one that does not fit its box.
    bool overflows = false;

    bool opaque = false; // background painted (else transparent)
    QColor backColor = Qt::white;
    QColor foreColor = Qt::black; // text, tick
    QColor borderColor;           // Box border; invalid: none
    bool shadeable = false;       // in the list the colour rule turns white

    bool visible = true;
    bool checked = false;

    // AmountCells: short ticks at these x offsets from tickTop down, and a heavier line at
    // heavyAt over the whole height (offsets relative to rect).
    std::vector<int> ticks;
    int tickTop = 0;
    int heavyAt = 0;

    QString image; // Image: ":/print/emblem.png"

    // The topmost y the element covers: the part a layout lies in is told by it.
    int top() const;
};

struct PrintPage {
    int width = 0;  // twips
    int height = 0; // twips; the page image is cut here
    // Set when the page needs it whatever the printer setup chose.
    std::optional<QPageLayout::Orientation> orientation;
    std::vector<Element> elements; // drawn in this order

    Element* find(const QString& name, int copy);
    const Element* find(const QString& name, int copy) const;
    // Sets the text of the named element of one copy; a name the page lacks is ignored, so a
    // fill can serve layouts with and without a part.
    void setText(const QString& name, int copy, const QString& text);
    void setVisible(const QString& name, int copy, bool visible);
    void setChecked(const QString& name, int copy, bool checked);
    void setOverflows(const QString& name, int copy, bool overflows);
};

} // namespace tandril::print
