// What an entry screen's boxes hold that its record does not, as the screen keeps it past its
// closing: so that no typing vanishes with a window.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace tandril::documents {

// A text typed into a box that its field does not hold (one the field refuses, or one a
// working copy has not yet taken), with what the field showed under it and whether the user
// was told of it.
struct TypedText {
    QString box;
    QString text;
    QString over;
    bool told = false;
};

// What an entry screen held when it closed: the record's number then, the typing of its own
// boxes and that of each of its companion windows (closed with it or before it).
struct ClosedTyping {
    std::int32_t kod = 0;
    std::vector<TypedText> own;
    std::vector<std::vector<TypedText>> companions;

    bool holdsTyping() const {
        if (!own.empty()) {
            return true;
        }
        for (const auto& texts : companions) {
            if (!texts.empty()) {
                return true;
            }
        }
        return false;
    }
};

} // namespace tandril::documents
