// frmTransfer ("Трансфер на документи"): the user picks the place of the transfer files (a
// mounted volume, removable media first, or any folder) and ticks the kinds to move, then
// writes their files there or reads them into the main database, emptying each table first
// or adding to it. The count beside each tick follows the run.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tandril::transfer {

struct TransferKind;
struct ImportResult;

class frmTransfer final : public QWidget {
    Q_OBJECT
public:
    explicit frmTransfer(QWidget* parent = nullptr);

    // The folder the files are written to and read from.
    QString place() const;
    // Makes `folder` the place, adding it to the list when it is not there.
    void setPlace(const QString& folder);

    QComboBox* Drive1() const { return m_drive; }
    QPushButton* cmdTotal() const { return m_total; }
    QPushButton* cmdClear() const { return m_clear; }
    QPushButton* cmdExport() const { return m_export; }
    QPushButton* cmdImport() const { return m_import; }
    QPushButton* cmdExit() const { return m_exit; }
    // The tick and the count label of the kind with this code (1..13).
    QCheckBox* tick(std::int16_t code) const;
    QLabel* countLabel(std::int16_t code) const;

    void cmdExport_Click();
    void cmdImport_Click();

private:
    struct Row {
        const TransferKind* kind;
        QCheckBox* tick;
        QLabel* count;
    };

    void fillPlaces();
    void placeChosen(int index);
    void tickAll(bool on);
    bool placeReady() const;
    void clearCounts();
    // Shows a running count or number in the kind's label at once.
    void showCount(const Row& row, std::int32_t n);
    // The count a kind's label keeps after its import: blank when it stored no document.
    void showImported(const Row& row, const ImportResult& result);
    const Row* rowOf(std::int16_t code) const;

    QComboBox* m_drive = nullptr;
    QPushButton* m_total = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_exit = nullptr;
    QGroupBox* m_docks = nullptr;
    std::vector<Row> m_rows;
    int m_lastPlace = 0;
};

// Registers the screen under the menu item "Трансфер".
void RegisterTransferWindow();

} // namespace tandril::transfer
