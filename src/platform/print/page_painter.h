// The one routine that draws a page of elements, used for the printer, PDF files and images
// alike, and the text geometry it draws with (which tests read as well).
#pragma once

#include "platform/print/print_page.h"

#include <QFont>
#include <QRectF>
#include <QStringList>
#include <vector>

class QPainter;

namespace tandril::print {

// The font of an element, sized in twips (the unit the page is drawn in).
QFont printFont(const FontSpec& face);

// The height of one line of text in the font, in twips, as the page is drawn.
int lineHeight(const FontSpec& face);

// Smallest size a text is set in to fit its box; a text that does not fit even so cannot
// print whole.
constexpr double smallestPoints = 4.0;
// Below this size a value sized to its text that has a cell of lines takes two lines instead.
constexpr double linesBelowPoints = 6.0;

// One whole line of a text set in lines: its text and the box its glyphs take (the advance
// width, from the ascent to the descent).
struct PlacedLine {
    QString text;
    QRectF rect;
};

// Where a text element's text goes and in which font: auto-size labels take the size of their
// text (keeping their left edge or their centre), and a text that must end before fitRight is
// set in a smaller font until it does. A text of a fixed box (and a value sized to its text
// sent to its cell of lines) is set in whole lines wrapped at blanks, at the form's size when
// they fit the box, else in the largest smaller size at which they do; only whole lines are
// drawn.
struct TextPlacement {
    QRectF rect; // the text's extent when sized to it, else the box its lines are set in
    QFont font;
    double points = 0;
    bool inLines = false;
    std::vector<PlacedLine> lines; // inLines: the lines drawn, top to bottom
    // False when not every character fits even at the smallest size (what fits is drawn).
    bool whole = true;
};
TextPlacement placeText(const Element& e);

// The captions of the values of the pages that cannot print whole (their text does not fit
// their box, or the fill found them longer than their row of cells), each once, in page order.
QStringList valuesNotWhole(const std::vector<PrintPage>& pages);

// Draws the visible elements of the page at (0, 0) of the painter's current origin, at the
// device's dots per inch, cut to the page's width and height.
void drawPage(QPainter& painter, const PrintPage& page, double dpiX, double dpiY);

} // namespace tandril::print
