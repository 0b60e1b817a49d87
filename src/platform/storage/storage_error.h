// The one error type of the storage layer. The numbers the program reacts to keep the values
// users and callers know (3011 table missing, ...); anything else carries SQLite's own code.
#pragma once

#include <QString>
#include <stdexcept>

namespace tandril::storage {

enum ErrorNumber : int {
    kOverflow = 6,
    kTableMissing = 3011,
    kIndexMissing = 3015,
    kNoCurrentRecord = 3021,
    kDuplicateKey = 3022,
    kCannotOpen = 3024,
    kNotADatabase = 3343,
    kReadOnly = 3051,
    kFieldMissing = 3265,
    kObjectInvalid = 3420,
    kBadKey = 3058,
};

class StorageError : public std::runtime_error {
public:
    StorageError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), m_number(number),
          m_description(description) {}

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    // "N: description", the text of the program's error box.
    QString boxText() const {
        return QString::number(m_number) + QStringLiteral(": ") + m_description;
    }

private:
    int m_number;
    QString m_description;
};

} // namespace tandril::storage
