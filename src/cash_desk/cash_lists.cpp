/*
 * Builds the caption changes for the header over the firm, party and reason columns of the cash
 * order lists, in one of two fixed placements.
 */
#include "cash_desk/cash_lists.h"

namespace tandril::cash_desk {

std::vector<find::HeaderChange> cashHeader(const QString& firm, const QString& party, bool reports,
                                           int reasonWidth) {
    const QString reason = QStringLiteral("Основание");
    if (reports) {
        // The reason caption starts 10 past the party's right edge: 3780 + 3460 = 7240, so 7250,
        // and below 3720 + 3460 = 7180, so 7190.
        return {{.label = 2, .caption = firm, .width = 2940},
                {.label = 3, .caption = party, .left = 3780, .width = 3460},
                {.label = 4, .caption = reason, .left = 7250, .width = reasonWidth},
                {.label = 5, .visible = false},
                {.label = 7, .visible = true}};
    }
    return {{.label = 2, .caption = firm, .width = 2940},
            {.label = 3, .caption = party, .left = 3720, .width = 3460},
            {.label = 4, .caption = reason, .left = 7190, .width = reasonWidth},
            {.label = 5, .visible = false}};
}

} // namespace tandril::cash_desk
