#include "documents/foreign_currency/form_print_rows.h"

#include <cmath>

namespace tandril::documents {

using namespace print;

PrintLayout oneCopySheet(std::vector<Element> rows) {
    PrintLayout layout;
    layout.width = 11205;
    layout.orientation = QPageLayout::Portrait;
    layout.upper = std::move(rows);
    // The page road makes a second copy of every layout: it lies wholly below the sheet's cut.
    layout.lowerCopy = CopyPlacement{0, twoCopiesHeight, {}};
    return layout;
}

Element bankNameLine(const QString& text, int left, int top) {
    Element e = fixedText(text, left, top, fontOf(QStringLiteral("Arial Black"), 11.25, true));
    e.foreColor = darkGrey();
    return e;
}

Element centredText(const QString& text, int left, int top, int width, const FontSpec& font) {
    // A line and a half of the font: the box clips, and no line of the text may lose its foot.
    const int height = static_cast<int>(std::lround(font.points * twipsPerPoint * 1.5));
    Element e = label({}, left, top, width, height, font, Align::Centre);
    e.text = text;
    return e;
}

} // namespace tandril::documents
