// What the two bank counter documents tell about themselves alike: a date column, the
// reports copies in their own table, sorting by `nareditel`, a transfer file named after the
// tag, and one account the replace dialog sets under field code "1".
#pragma once

#include "documents/common/document_kind.h"
#include "documents/counter_documents/counter_lists.h"

namespace tandril::documents::counter {

struct KindNames {
    QString tag;
    QString title;
    core::TableKind tableKind;
    std::int16_t findKind;
    std::int16_t sprFindKind;
    QString replaceMode;
    QString account; // the account column
    int sortRank;
    UpkeepTexts upkeep = {};
};

// Both counter documents are feminine in the deletion's message ("Вносна Бележка 12 е
// изтрита.", "Можете да я запишете отново ...").
inline UpkeepTexts Upkeep(int rank, const QString& caption) {
    return {.rank = rank,
            .caption = caption,
            .deletedWord = QStringLiteral(" е изтрита."),
            .saveAgain = QStringLiteral("Можете да я запишете отново")};
}

inline KindInfo Info(KindNames n, std::vector<std::function<find::FindListKind()>> lists) {
    return {
        .tag = n.tag,
        .title = n.title,
        .tableKind = n.tableKind,
        .findKind = n.findKind,
        .sprFindKind = n.sprFindKind,
        .dateRule = DateRule::Date,
        .ordererColumn = QStringLiteral("nareditel"),
        .sortRank = n.sortRank,
        .transferFile = n.tag.toUpper() + QStringLiteral(".TXT"),
        .replaceMode = n.replaceMode,
        .replaceFields = {{QStringLiteral("1"), n.account}},
        .upkeep = n.upkeep,
        .lists = std::move(lists),
    };
}

// The descriptor of a counter kind, made once: its store, its record on screen, its
// from-reports flag, and its main and reports lists from the kind's list table.
template <class R>
Kind<R>& KindOf(KindNames names, ListSpec<R> (*lists)(), DocumentStore<R>& store, R& record,
                std::int16_t& fromArchive) {
    static Kind<R> kind(
        [&] {
            KindInfo info = Info(std::move(names), {[lists] { return MainList(lists()); },
                                                    [lists] { return ReportsList(lists()); }});
            info.transferFields = TransferFieldsOf(store.schema());
            return info;
        }(),
        store, record, &fromArchive);
    return kind;
}

} // namespace tandril::documents::counter
