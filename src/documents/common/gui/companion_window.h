// A companion window of an entry screen (part two of an order, the payments 2 to 4 of a
// four-payment order): a box form over the same record, opened by a key of the screen,
// refilled whenever the record holds another document and closed with the screen. A kind
// gives it as data.
#pragma once

#include "documents/common/gui/box_form.h"

#include <QPoint>
#include <functional>
#include <vector>

namespace tandril::documents {

struct CompanionSpec {
    FormSpec form;
    // Where the window opens on the screen, in twips.
    QPoint placeTwips;
    std::vector<BoxSpec> boxes;
    // The small keys of the window (date, counterparty, paragraph keys), added once its boxes
    // are there.
    std::function<void(BoxForm&)> keys = {};
    // What the screen does once the window is closed (Esc, its Exit key, its close box, the
    // screen closing); nothing while the screen itself is gone.
    std::function<void()> closed = {};
};

class CompanionWindow final : public BoxForm {
    Q_OBJECT
public:
    explicit CompanionWindow(const CompanionSpec& def, QWidget* parent = nullptr);

signals:
    // The window has accepted its closing and is about to go; it is still whole.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace tandril::documents
