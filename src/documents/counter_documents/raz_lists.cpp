/*
 * Describes the main and the reports-side find list of one kind in a single value. Both read the
 * same store and share the bank and payee columns, and they part in the last column, the headings
 * and their find kinds.
 */
#include "documents/counter_documents/raz_lists.h"

#include "documents/counter_documents/counter_lists.h"
#include "documents/counter_documents/raz_record.h"
#include "find/find_kind.h"

namespace tandril::documents {

namespace {

using R = RazDocument;
using find::field;
using find::textColumn;

} // namespace

counter::ListSpec<RazDocument> RazLists() {
    // Used in both column sets below, so a new width or field here changes both lists at once.
    const auto bank = textColumn(QStringLiteral("DoBanka"), &R::DoBanka, 25);
    // The totals are 25 + 30 + 30 = 85 in the main list and 25 + 30 + 17 = 72 on the reports side,
    // where the last heading narrows from 3330 to 2125 and label 7 is shown.
    const auto paid = textColumn(QStringLiteral("poluchatel"), &R::Poluchatel, 30);
    // Three columns: the bank, the person paid and the orderer.
    return {
        .findKind = find::kFindRaz,
        .sprFindKind = find::kFindSprRaz,
        .store = RazDocuments,
        .documentKod = [] { return RazRecord.Kod; },
        .columns = {bank, paid, textColumn(QStringLiteral("nareditel"), &R::nareditel, 30)},
        .sprColumns = {bank, paid, textColumn(QStringLiteral("nareditel"), &R::nareditel, 17)},
        .filterFields = {field(QStringLiteral("nareditel"), &R::nareditel),
                         field(QStringLiteral("poluchatel"), &R::Poluchatel),
                         field(QStringLiteral("DoBanka"), &R::DoBanka)},
        .header = {{.label = 2, .width = 2940},
                   {.label = 3, .left = 3780, .width = 3460},
                   {.label = 4, .left = 7250, .width = 3330},
                   {.label = 5, .visible = false}},
        .sprHeader = {{.label = 2, .width = 2940},
                      {.label = 3, .left = 3780, .width = 3460},
                      {.label = 4, .left = 7250, .width = 2125},
                      {.label = 5, .visible = false},
                      {.label = 7, .visible = true}},
    };
}

} // namespace tandril::documents
