// The one routine that draws a page of elements, used for the printer, PDF files and images
// alike, and the text geometry it draws with (which tests read as well).
#pragma once

#include "platform/print/print_page.h"

#include <QFont>
#include <QRectF>

class QPainter;

namespace tandril::print {

// The font of an element, sized in twips (the unit the page is drawn in).
QFont printFont(const FontSpec& face);

// The height of one line of text in the font, in twips, as the page is drawn.
int lineHeight(const FontSpec& face);

// Where a text element's text goes and in which font: auto-size labels take the size of their
// text (keeping their left edge or their centre), and a text that must end before fitRight is
// set in a smaller font until it does.
struct TextPlacement {
    QRectF rect;
    QFont font;
    double points = 0;
};
TextPlacement placeText(const Element& e);

// Draws the visible elements of the page at (0, 0) of the painter's current origin, at the
// device's dots per inch, cut to the page's width and height.
void drawPage(QPainter& painter, const PrintPage& page, double dpiX, double dpiY);

} // namespace tandril::print
