// What the find lists of the two cash order kinds share: a text column that the lists show as
// blanks when its stored text begins with a blank (a firm name typed with leading blanks), the
// amount column of the reports-side lists, and the header of the three text columns.
#pragma once

#include "core/number_text.h"
#include "find/list_row.h"

namespace tandril::cash_desk {

template <class R, int N>
find::ListColumn<R> cashColumn(const QString& column, storage::FixedText<N> R::*member, int width) {
    return {width, {{column}, [member](const R& r) {
                        const QString text = (r.*member).stored();
                        return !text.isEmpty() && text.at(0) <= QChar(u' ') ? QString() : text;
                    }}};
}

template <class R> find::ListColumn<R> amountColumn(storage::Currency R::*member) {
    return {9, {{QStringLiteral("suma")}, [member](const R& r) {
                    return core::FormatRight(r.*member, 9, 2);
                }}};
}

// The captions over the three text columns; `reports` lists have the amount column beside
// them and a narrower reason column.
std::vector<find::HeaderChange> cashHeader(const QString& firm, const QString& party, bool reports,
                                           int reasonWidth);

} // namespace tandril::cash_desk
