// A document kind's find list over the document-shaped sample table, declared the way each
// document kind declares its own row: for the find-list tests and the benchmark.
#pragma once

#include "support/sample_table.h"

#include "core/database.h"
#include "find/list_row.h"

namespace tandril::test {

// The document on the test kind's entry screen.
inline SampleDoc ScreenDoc;

inline storage::TableStore<SampleDoc>& SampleDocs() {
    static storage::TableStore<SampleDoc> store(core::mainDatabase(), SampleSchema());
    return store;
}

// A main-side list (filtered by SearchField, the document on screen else the remembered line)
// or a reports-side list (no filter, the document else the current line, the list built again
// before the detail), as a document kind's own row will declare it.
inline find::FindListKind SampleDocList(std::int16_t code, bool reportsSide) {
    using find::field;
    using find::textColumn;
    std::vector<find::HeaderChange> header;
    if (reportsSide) {
        header = {{.label = 5, .width = 2025}, {.label = 7, .visible = true}};
    }
    return find::MakeFindList(find::ListRow<SampleDoc>{
        .findKind = code,
        .table = &SampleDocs,
        .columns =
            {
                textColumn(QStringLiteral("DoBanka"), &SampleDoc::DoBanka, 15),
                textColumn(QStringLiteral("poluchatel"), &SampleDoc::Poluchatel, 20),
                textColumn(QStringLiteral("nareditel"), &SampleDoc::nareditel, 20),
                textColumn(QStringLiteral("osnovanie"), &SampleDoc::osnovanie, 25),
            },
        .filter = reportsSide ? find::ListFilter::None : find::ListFilter::Document,
        .filterFields =
            {
                field(QStringLiteral("nareditel"), &SampleDoc::nareditel),
                field(QStringLiteral("poluchatel"), &SampleDoc::Poluchatel),
                field(QStringLiteral("DoBanka"), &SampleDoc::DoBanka),
            },
        .start = reportsSide ? find::StartingLine::DocumentElseCurrent
                             : find::StartingLine::DocumentElseRemembered,
        .header = header,
        .documentKod = [] { return ScreenDoc.Kod; },
        .detail =
            {
                field(QStringLiteral("osnovanie"), &SampleDoc::osnovanie),
                field(QStringLiteral("poiasnenia"), &SampleDoc::poiasnenia),
            },
        .reloadBeforeDetail = reportsSide,
    });
}

} // namespace tandril::test
