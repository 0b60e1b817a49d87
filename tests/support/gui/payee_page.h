// The page the print system's tests print: one line naming the payee, in the program's fonts,
// cut as for one copy.
#pragma once

#include "platform/print/print_layout.h"

namespace tandril::test {

inline print::PrintPage payeePage() {
    print::PrintLayout layout;
    layout.width = 10470;
    layout.upper = {print::fixedText("Получател Иван Петров", 600, 600, print::sans(10))};
    layout.lowerCopy = {30, 8280, {}};
    return print::makePage(layout, print::cutHeight(print::Copies::One));
}

} // namespace tandril::test
