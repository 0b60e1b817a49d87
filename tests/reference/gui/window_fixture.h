// Driving the reference windows in tests: open one active, press a key in the focused box,
// type over the focused box's text, click into a box and type over its text.
#pragma once

#include "support/gui/widget_helpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace tandril::test {

template <class W> W& openActive(std::unique_ptr<W>& window) {
    window = std::make_unique<W>();
    EXPECT_TRUE(showActive(window.get()));
    return *window;
}

inline void pressInFocus(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

inline void typeOverFocus(const QString& text) {
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    box->selectAll();
    typeText(box, text);
}

// The user clicks into `box` and types `text` over all it holds.
inline void clickAndTypeOver(QLineEdit* box, const QString& text) {
    ASSERT_TRUE(clickInto(box));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    typeText(box, text);
}

} // namespace tandril::test
