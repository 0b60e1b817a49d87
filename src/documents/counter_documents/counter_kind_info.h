// What the two bank counter documents tell about themselves alike: a date column, the
// reports copies in their own table, sorting by `nareditel`, a transfer file named after the
// tag, and one account the replace dialog sets under field code "1".
#pragma once

#include "documents/common/document_kind.h"

namespace tandril::documents::counter {

struct KindNames {
    QString tag;
    QString title;
    core::TableKind tableKind;
    std::int16_t findKind;
    std::int16_t sprFindKind;
    QString replaceMode;
    QString account; // the account column
    std::vector<std::function<find::FindListKind()>> lists;
};

inline KindInfo Info(KindNames n) {
    return {
        .tag = n.tag,
        .title = n.title,
        .tableKind = n.tableKind,
        .findKind = n.findKind,
        .sprFindKind = n.sprFindKind,
        .dateRule = DateRule::Date,
        .ordererColumn = QStringLiteral("nareditel"),
        .transferFile = n.tag.toUpper() + QStringLiteral(".TXT"),
        .replaceMode = n.replaceMode,
        .replaceFields = {{QStringLiteral("1"), n.account}},
        .lists = std::move(n.lists),
    };
}

} // namespace tandril::documents::counter
