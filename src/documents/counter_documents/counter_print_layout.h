// What the printed order-receipt and deposit slip share: the addressee head, the body's
// caption-over-value rows, the shaded IBAN band and the shaded currency-and-amount box with
// its empty comb. Each kind's layout places them by the left edge of its body box.
#pragma once

#include "platform/print/print_layout.h"

#include <QStringList>
#include <vector>

namespace tandril::documents::counter {

// Width of the body box of both forms.
constexpr int bodyWidth = 7725;

// "До", "Клон" and "Адрес" with their labels and underlines at the left; place and date over
// the first line and the two captions under the two lines at the right.
std::vector<print::Element> head(int bodyLeft, const QString& placeCaption,
                                 const QString& signatureCaption, double captionPoints);

// A caption in the body and the label under it, the body's width.
std::vector<print::Element> captionedRow(int bodyLeft, int top, const QString& caption,
                                         const QString& labelName);

// The shaded IBAN cell with its caption and label, and the two short lines to its right.
std::vector<print::Element> ibanBand(int bodyLeft, int cellWidth, const QString& caption,
                                     const QString& labelName, const QColor& shade);

// The shaded box of currency and amount at the right end of the body: "Вид валута" and
// `valuta`, "Сума" and `lv`, and the empty comb `SumNul` over the amount.
struct AmountBox {
    QString name; // the shaded box's
    int top = 0;
    int width = 0;
    int height = 0;
    int amountWidth = 0; // of `lv`
    int combHeight = 0;
};
std::vector<print::Element> amountBox(int bodyLeft, const AmountBox& box, const QColor& shade);

// The cell that names the form in two lines of Arial Black, and the cell beside it that says
// what to do with the cash, in two lines of bold text.
std::vector<print::Element> titleCells(int bodyLeft, int top, const QStringList& title,
                                       const QStringList& order, double orderPoints);

// "С думи" and the two-line words label.
std::vector<print::Element> wordsRow(int bodyLeft, int top, int height);

// A portrait form of `width` twips: the upper copy, where the lower copy lies, and the cut line
// of dashes 720 twips long with gaps of 720 at `cutTop`, from the left edge to `cutRight`.
print::PrintLayout twoCopies(int width, std::vector<print::Element> upper,
                             print::CopyPlacement lower, int cutTop, int cutRight);

// Appends a block of rows to a copy's table.
inline void add(std::vector<print::Element>& rows, const std::vector<print::Element>& block) {
    rows.insert(rows.end(), block.begin(), block.end());
}

// Marks a row as one of the shading list, in the form's own shade.
print::Element shadedIn(print::Element e, const QColor& shade);

} // namespace tandril::documents::counter
