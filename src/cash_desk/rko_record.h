// The cash expense order as data: RKORecord, the one order on screen; RKOTable with its key
// index RKOIndex (the reports side's key index too) and RKODateIndex; and the kind's
// descriptor. Every storage procedure of the kind is a call of the generic store.
#pragma once

#include "documents/common/document_kind.h"
#include "platform/storage/currency.h"
#include "platform/storage/dates.h"
#include "platform/storage/fixed_text.h"

#include <QDate>
#include <cstdint>

namespace tandril::cash_desk {

using storage::FixedText;

// One cash expense order: the thirteen fields, in the order of the columns of RKOTable.
struct RKODocument {
    std::int32_t Kod = 0;
    FixedText<35> Firma;
    FixedText<15> Bulstat;
    std::int16_t RKOno = 0;
    QDate pDate = storage::zeroDate();
    FixedText<85> Poluchatel;
    FixedText<85> Adress;
    FixedText<85> Karta;
    FixedText<12> egn;
    FixedText<55> Predstavitel;
    FixedText<55> Palnomostno;
    FixedText<85> osnovanie;
    storage::Currency suma;
};

extern RKODocument RKORecord;
extern std::int16_t RKOFromArchive;

const storage::TableSchema<RKODocument>& RKOSchema();
documents::DocumentStore<RKODocument>& RKODocuments();
documents::Kind<RKODocument>& RKOKind();

} // namespace tandril::cash_desk
