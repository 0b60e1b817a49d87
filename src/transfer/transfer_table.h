// A table as the transfer files see it: the values of the listed columns of every row in key
// order, a row stored under a number from such values, and the greatest number held. One
// template serves every document kind and both directories.
#pragma once

#include "platform/storage/storage_error.h"
#include "platform/storage/table_store.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace tandril::transfer {

class TransferTable {
public:
    virtual ~TransferTable() = default;
    virtual storage::TableStoreBase& store() = 0;
    // The types of the listed columns, in order; a name the table does not know is error 3265.
    virtual std::vector<storage::ColumnType> types(const QStringList& columns) = 0;
    // Every row in key order, one buffer for the walk; `visit` returns false to stop.
    virtual void
    walk(const QStringList& columns,
         const std::function<bool(const std::vector<storage::ColumnValue>&)>& visit) = 0;
    // The greatest number the table holds; 0 for an empty table.
    virtual std::int32_t greatestKey() = 0;
    // A row of empty fields but the listed ones, stored under `key`.
    virtual void write(std::int32_t key, const QStringList& columns,
                       const std::vector<storage::ColumnValue>& values) = 0;
};

template <class R> class TypedTransferTable final : public TransferTable {
public:
    explicit TypedTransferTable(std::function<storage::TableStore<R>&()> table)
        : m_table(std::move(table)) {}

    storage::TableStoreBase& store() override { return m_table(); }

    std::vector<storage::ColumnType> types(const QStringList& columns) override {
        std::vector<storage::ColumnType> out;
        for (const auto* c : specs(columns)) {
            out.push_back(c->type);
        }
        return out;
    }

    void walk(const QStringList& columns,
              const std::function<bool(const std::vector<storage::ColumnValue>&)>& visit) override {
        const auto listed = specs(columns);
        std::vector<storage::ColumnValue> values(listed.size());
        m_table().walk([&](const R& record) {
            for (std::size_t i = 0; i < listed.size(); ++i) {
                values[i] = listed[i]->value(record);
            }
            return visit(values);
        });
    }

    std::int32_t greatestKey() override {
        const auto last = m_table().last();
        return last ? (*last).*(m_table().schema().key) : 0;
    }

    void write(std::int32_t key, const QStringList& columns,
               const std::vector<storage::ColumnValue>& values) override {
        const auto listed = specs(columns);
        R record{};
        for (std::size_t i = 0; i < listed.size() && i < values.size(); ++i) {
            listed[i]->setValue(record, values[i]);
        }
        record.*(m_table().schema().key) = key;
        m_table().write(record);
    }

private:
    std::vector<const storage::ColumnSpec<R>*> specs(const QStringList& columns) {
        std::vector<const storage::ColumnSpec<R>*> out;
        for (const QString& name : columns) {
            const storage::ColumnSpec<R>* found = nullptr;
            for (const auto& c : m_table().schema().columns) {
                if (c.name.compare(name, Qt::CaseInsensitive) == 0) {
                    found = &c;
                }
            }
            if (found == nullptr) {
                throw storage::StorageError(storage::kFieldMissing,
                                            QStringLiteral("Няма поле %1.").arg(name));
            }
            out.push_back(found);
        }
        return out;
    }

    std::function<storage::TableStore<R>&()> m_table;
};

} // namespace tandril::transfer
