// The one error type of the storage layer. The numbers the program reacts to keep the values
// users and callers know (3011 table missing, ...); anything else carries SQLite's own code.
#pragma once

#include <QString>
#include <stdexcept>

namespace tandril::storage {

enum ErrorNumber : int {
    kBusy = 5,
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
    // `engineText`: the engine's own words, kept for support and shown last, in brackets.
    StorageError(int number, const QString& description, const QString& engineText = {})
        : std::runtime_error(description.toStdString()), m_number(number),
          m_description(description), m_engineText(engineText) {}

    int number() const { return m_number; }
    // In Bulgarian, naming the file.
    const QString& description() const { return m_description; }
    const QString& engineText() const { return m_engineText; }
    // The description, then what the failed command left standing (`kept`, as "Нищо не е
    // променено."), then the engine's words in brackets.
    QString toldText(const QString& kept = {}) const {
        QString text = m_description;
        if (!kept.isEmpty()) {
            text += QChar(u' ') + kept;
        }
        if (!m_engineText.isEmpty()) {
            text += QStringLiteral(" (") + m_engineText + QChar(u')');
        }
        return text;
    }
    // "N: description", the text of the program's error box.
    QString boxText(const QString& kept = {}) const {
        return QString::number(m_number) + QStringLiteral(": ") + toldText(kept);
    }

private:
    int m_number;
    QString m_description;
    QString m_engineText;
};

// What a command that changed nothing says after its error.
inline QString nothingChanged() {
    return QStringLiteral("Нищо не е променено.");
}

} // namespace tandril::storage
