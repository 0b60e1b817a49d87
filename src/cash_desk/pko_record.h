// The cash receipt order as data: PKORecord, the one order on screen; PKOTable with its key
// index PKOIndex and, on the reports side (the same table), SprPKOIndex and PKODateIndex; and
// the kind's descriptor. Every storage procedure of the kind is a call of the generic store.
#pragma once

#include "documents/common/document_kind.h"
#include "platform/storage/currency.h"
#include "platform/storage/dates.h"
#include "platform/storage/fixed_text.h"

#include <QDate>
#include <cstdint>

namespace tandril::cash_desk {

using storage::FixedText;

// One cash receipt order: the eight fields, in the order of the columns of PKOTable.
struct PKODocument {
    std::int32_t Kod = 0; // the storage number; 0 until the order is first saved
    FixedText<35> Firma;
    FixedText<15> Bulstat;
    std::int16_t PKOno = 0; // the order's own number, printed on it
    QDate pDate = storage::zeroDate();
    FixedText<150> vnositel;
    FixedText<150> osnovanie;
    storage::Currency suma;
};

extern PKODocument PKORecord;
// -1 while PKORecord holds an order the deletion of reports documents took away; Save refuses it.
extern std::int16_t PKOFromArchive;

const storage::TableSchema<PKODocument>& PKOSchema();
documents::DocumentStore<PKODocument>& PKODocuments();
documents::Kind<PKODocument>& PKOKind();

} // namespace tandril::cash_desk
