// What the two bank forms of foreign-currency business share: their sheet, the bank's name
// lines at the head of each form and captions centred in a width of their own.
#pragma once

#include "platform/print/print_layout.h"

namespace tandril::documents {

// A portrait sheet 11205 twips wide holding one copy of a form.
print::PrintLayout oneCopySheet(std::vector<print::Element> rows);

// A line of the bank's name: "Arial Black" 11.25 bold in dark grey.
print::Element bankNameLine(const QString& text, int left, int top);

// A fixed text centred in the given width (one line high).
print::Element centredText(const QString& text, int left, int top, int width,
                           const print::FontSpec& font);

} // namespace tandril::documents
