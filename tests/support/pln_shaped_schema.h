// The credit-transfer table's schema under another name ("<name>Table", "<name>Index"), for a
// second kind of the same shape that a test registers beside the real ones.
#pragma once

#include "documents/credit_transfer/pln_record.h"

namespace tandril::test {

inline storage::TableSchema<documents::PlnDocument> PlnShapedSchema(const QString& name) {
    auto schema = documents::PlnSchema();
    schema.table = name + QStringLiteral("Table");
    schema.keyIndex = name + QStringLiteral("Index");
    return schema;
}

} // namespace tandril::test
