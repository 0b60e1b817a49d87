// The budget payment order as data: BPlnRecord, the one order on screen; BPlnTable with its
// key index BPlnIndex in the main file; the reports copies in a BPlnTable of their own in the
// reports file, numbered apart and with the date index BplnDateIndex (calendar order: pDate is
// a real date here); and the storage procedures of the kind, all calls of the generic
// document store.
#pragma once

#include "documents/common/document_kind.h"
#include "platform/storage/currency.h"
#include "platform/storage/fixed_text.h"

#include <QDate>
#include <QString>
#include <cstdint>

namespace tandril::documents {

// One payment order of a budget-spending unit: the 24 fields, in the order of the columns of
// BPlnTable.
struct BPlnDocument {
    std::int32_t Kod = 0;
    storage::FixedText<35> DoBanka;
    storage::FixedText<35> Clon;
    storage::FixedText<35> Adress;
    storage::FixedText<35> Grad; // the number of the submission
    QDate pDate = storage::zeroDate();
    storage::FixedText<85> Poluchatel;
    storage::FixedText<22> IBANp;
    storage::FixedText<85> Bankap;
    storage::FixedText<10> PayType;
    storage::FixedText<3> Valuta;
    storage::Currency suma;
    storage::FixedText<85> osnovanie;
    storage::FixedText<35> paragraf;
    QDate period1 = storage::zeroDate();
    QDate period2 = storage::zeroDate();
    std::int16_t VidDoc = 0;
    storage::FixedText<35> DocNum;
    QDate DocDate = storage::zeroDate();
    storage::FixedText<85> nareditel;
    storage::FixedText<10> WorkKod;
    QDate WorkDate = storage::zeroDate();
    storage::FixedText<15> budjetKod;
    storage::FixedText<10> SEBRA;
};

// The order on screen; it outlives the window.
extern BPlnDocument BPlnRecord;
// -1 while BPlnRecord holds an order that the deletion of reports documents took from the
// reports file; Save refuses it. Read clears it.
extern std::int16_t BPlnFromArchive;

const storage::TableSchema<BPlnDocument>& BPlnSchema();
DocumentStore<BPlnDocument>& BPlnDocuments();
// The kind's descriptor: its store, BPlnRecord and BPlnFromArchive. Its find lists join it with the
// entry screen.
Kind<BPlnDocument>& BPlnKind();

} // namespace tandril::documents
