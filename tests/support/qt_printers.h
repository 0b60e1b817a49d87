// Readable failure output for Qt values in GoogleTest: texts between « and », dates as ISO.
#pragma once

#include <QDate>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << "«" << text.toStdString() << "»";
}

inline void PrintTo(const QDate& date, std::ostream* os) {
    *os << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("(invalid)"));
}
