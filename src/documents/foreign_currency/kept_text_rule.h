// A box of the bank's form that the bank officer or the user writes on and that belongs to no
// field of the order (the registration number above the date, the operation code): it keeps
// what was typed while its window is open, and starts again from `initial`.
#pragma once

#include "documents/common/box_rules.h"

#include <memory>

namespace tandril::documents {

inline BoxRule keptTextRule(const QString& initial = {}) {
    auto text = std::make_shared<QString>(initial);
    return {[text](const QString& typed) { *text = typed; }, [text] { return *text; }};
}

} // namespace tandril::documents
