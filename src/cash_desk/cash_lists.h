// What the find lists of the two cash order kinds share: a text column that the lists show as
// blanks when its stored text begins with a blank (a firm name typed with leading blanks), the
// amount column of the reports-side lists, and the header of the three text columns.
#pragma once

#include "core/number_text.h"
#include "documents/common/document_store.h"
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

// A cash order kind's list: the firm, the party (payer or recipient) and the reason, in number
// order with no filter; the reports side adds the amount. The party column is named as
// stored.
template <class R, int N> struct CashListOf {
    std::int16_t findKind;
    documents::DocumentStore<R>& (*store)();
    const R* record;
    storage::FixedText<N> R::*party;
    QString partyColumn;
    QString firmCaption;
    QString partyCaption;
    bool reports = false;
    int reasonCaptionWidth = 3330;
};

template <class R, int N> find::FindListKind CashFindList(const CashListOf<R, N>& of) {
    auto* const store = of.store;
    std::vector<find::ListColumn<R>> columns{
        cashColumn(QStringLiteral("Firma"), &R::Firma, 25),
        cashColumn(of.partyColumn, of.party, 30),
        cashColumn(QStringLiteral("Osnovanie"), &R::osnovanie, of.reports ? 17 : 30),
    };
    if (of.reports) {
        columns.push_back(amountColumn(&R::suma));
    }
    const R* record = of.record;
    return find::MakeFindList(find::ListRow<R>{
        .findKind = of.findKind,
        .table = [store, reports = of.reports]() -> storage::TableStore<R>& {
            return reports ? store().reports() : store().main();
        },
        .columns = std::move(columns),
        .filter = find::ListFilter::None,
        .start = of.reports ? find::StartingLine::DocumentElseCurrent
                            : find::StartingLine::DocumentElseRemembered,
        .header = cashHeader(of.firmCaption, of.partyCaption, of.reports, of.reasonCaptionWidth),
        .documentKod = [record] { return record->Kod; },
        .detail = {find::field(QStringLiteral("Osnovanie"), &R::osnovanie)},
        .reloadBeforeDetail = of.reports,
    });
}

} // namespace tandril::cash_desk
