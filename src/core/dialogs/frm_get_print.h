// The print choice of the report viewer: the current page, all pages, the marked area, or
// cancel. The caller reads PrintFlag after the modal show.
#pragma once

#include <QDialog>
#include <cstdint>

class QPushButton;

namespace tandril::core {

class frmGetPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmGetPrint(QWidget* parent = nullptr);

    // 0 cancel, 1 current page, 2 all pages, 3 marked area.
    std::int16_t PrintFlag = 0;

    QPushButton* cmdCancel() const { return m_cancel; }
    QPushButton* cmdPrint1() const { return m_print1; }
    QPushButton* cmdPrintAll() const { return m_printAll; }
    QPushButton* cmdMark() const { return m_mark; }

    // Offers the marked-area key (when text is selected in the viewer); the window grows to
    // hold it.
    void offerMarkedArea();

    std::int16_t run();

private:
    void choose(std::int16_t flag);

    QPushButton* m_cancel = nullptr;
    QPushButton* m_print1 = nullptr;
    QPushButton* m_printAll = nullptr;
    QPushButton* m_mark = nullptr;
};

} // namespace tandril::core
