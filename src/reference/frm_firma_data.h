// frmFirmaData: the firm data window. Every box is committed, and the firm record written,
// when it is left or Enter is pressed in it; a BULSTAT that fails its test stays in its box for
// correction while the record keeps the stored one, and „Изход“ closes the window only when no
// box holds a text back.
#pragma once

#include "platform/ui/held_text.h"
#include "reference/firma_data.h"

#include "reference/gui/directory_window.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace tandril::reference {

class frmFirmaData : public DirectoryWindow {
    Q_OBJECT
public:
    explicit frmFirmaData(QWidget* parent = nullptr);

    QLineEdit* box(int b) const { return m_boxes[std::size_t(b)]; }
    QPushButton* cmdExit() const { return m_exit; }

    // Shows every field of the firm record in its box.
    void MakeScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool handleKey(int key) override;
    bool commitTyped() override;
    // The record lives in memory, and this window alone writes it: nothing to read again.
    void showRead() override { MakeScreen(); }
    bool holdsUnstoredEdit() const override;

private:
    enum class Tell { Once, Again };
    // Commits a box; a refused text told before is told again only with Tell::Again. True when
    // the user was told now of a text the box holds back.
    bool commit(int b, bool enter, Tell tell = Tell::Once);
    // „Изход“: closes the window once what the boxes hold is stored.
    void cmdExit_Click();

    std::array<QLineEdit*, kFirmaBoxCount> m_boxes{};
    // A text the box's field refused, over what the field held then: the box keeps the text
    // for correction while the field holds that, and the same text is not tested and told
    // again.
    std::array<ui::HeldText<>, kFirmaBoxCount> m_refused{};
    QPushButton* m_exit = nullptr;
};

} // namespace tandril::reference
