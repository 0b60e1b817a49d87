// The page of a one-copy layout, as the printer gets it: its rows once, at the form's own
// height.
#pragma once

#include "platform/print/print_layout.h"

namespace tandril::test {

inline print::PrintPage oneCopyPage(const print::PrintLayout& layout, int height) {
    print::PrintPage page;
    page.width = layout.width;
    page.height = height;
    page.orientation = layout.orientation;
    page.elements = layout.upper;
    return page;
}

} // namespace tandril::test
