// Runs a check once under each of several default locales (decimal point or comma, Latin or
// Cyrillic month names), to prove that a result never follows the machine's locale.
#pragma once

#include <QLocale>
#include <gtest/gtest.h>

namespace tandril::test {

template <typename Check> void underEveryLocale(Check check) {
    const QLocale saved;
    for (const QLocale::Language language :
         {QLocale::C, QLocale::Bulgarian, QLocale::German, QLocale::English}) {
        const QLocale locale(language);
        QLocale::setDefault(locale);
        SCOPED_TRACE(("default locale " + locale.name()).toStdString());
        check();
    }
    QLocale::setDefault(saved);
}

} // namespace tandril::test
