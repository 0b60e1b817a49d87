// The direct-debit consent as data: SDDRecord, the one consent on screen, and SDDTable with its
// key index SDDIndex in the main file. The consent keeps no copies for reports, so it has no
// date index and no from-reports flag. Its storage procedures are calls of the generic store.
#pragma once

#include "documents/common/document_kind.h"
#include "platform/storage/fixed_text.h"

#include <QString>
#include <cstdint>

namespace tandril::documents {

using storage::FixedText;

// One consent: the 12 fields, in the order of the columns of SDDTable.
struct SDDDocument {
    std::int32_t Kod = 0;
    FixedText<35> DoBanka;
    FixedText<35> Clon;
    FixedText<35> Adress;
    FixedText<35> Grad; // no box on the screen; carried along unchanged
    FixedText<35> pDate;
    FixedText<85> Poluchatel;
    // The amount as the text the screen writes, not a currency column: stored consents keep
    // it so.
    FixedText<85> Razmer;
    FixedText<22> IBANn;
    FixedText<85> srok;
    FixedText<210> uslovia;
    FixedText<85> Platec;
};

// The consent on screen; it outlives the window.
extern SDDDocument SDDRecord;

const storage::TableSchema<SDDDocument>& SDDSchema();
// The consent's store: a main side only.
DocumentStore<SDDDocument>& SDDDocuments();
// The kind's descriptor: its store and SDDRecord; no from-reports flag.
Kind<SDDDocument>& SDDKind();

} // namespace tandril::documents
