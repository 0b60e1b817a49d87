// The save choice: overwrite the current number, save under a new one, or cancel. The same
// window asks for the number of copies, confirms a cash order's print or a copy for reports,
// and asks for the side of the travel order; the caller prepares it for its use, places it
// beside its own window, shows it and reads SaveMode.
#pragma once

#include "core/dialogs/save_choice.h"
#include "core/number_text.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

namespace tandril::core {

class frmSave : public QDialog {
    Q_OBJECT
public:
    explicit frmSave(QWidget* parent = nullptr);

    // 0 cancel, 1 the key Save, 2 the key SaveAs. Cancel until a key is pressed.
    std::int16_t SaveMode = 0;

    QLabel* lblSpr() const { return m_lblSpr; }
    QPushButton* Cancel() const { return m_cancel; }
    QPushButton* SaveAs() const { return m_saveAs; }
    QPushButton* Save() const { return m_save; }

    // The five uses.
    void prepareSave(std::int32_t current, std::int32_t freeNumber);
    void preparePrintCopies();
    void prepareCashPrint();
    void prepareReportsCopy(std::int32_t current, std::int32_t freeSprNumber);
    void prepareTravelOrderPrint();

    // The designed outer height in twips.
    void setHeightTwips(int height);
    void fitKeys();
    // Left = caller's left + caller's width - dx, top = caller's top + dy (twips).
    void placeBeside(const QWidget& caller, int dx, int dy);

    // Shows the window modally and returns SaveMode.
    std::int16_t run();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void choose(std::int16_t mode);

    QLabel* m_lblSpr = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_saveAs = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace tandril::core
