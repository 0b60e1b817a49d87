// A window of entry boxes over one record, driven by its box table: the focused box turns
// yellow and every other box shows its colour at rest; typing copies every box into the
// record, leaving a box copies and repaints every box from the record; Enter walks the boxes
// in the table's order (the last wraps to the first); Esc closes the window. The entry
// screens and their part-two windows are built on it.
#pragma once

#include "documents/common/gui/box_table.h"

#include <QWidget>
#include <cstdint>
#include <vector>

namespace tandril::documents {

class BoxForm : public QWidget {
    Q_OBJECT
public:
    // `firstNumber` is the number of the first box (0 or 1); CurrentField is one less until a
    // box has the focus.
    BoxForm(const FormSpec& form, int firstNumber, QWidget* parent = nullptr);
    ~BoxForm() override;

    // Builds the boxes; the table's order is the Enter order.
    void setBoxes(std::vector<BoxSpec> boxes);

    // The number of the box that last had the focus.
    std::int16_t CurrentField = -1;

    int boxCount() const { return int(m_boxes.size()); }
    QWidget* box(int index) const { return m_boxes.at(std::size_t(index)).widget; }
    QWidget* box(const QString& name) const;
    QString boxText(int index) const;
    QString boxText(const QString& name) const;
    void setBoxText(const QString& name, const QString& text);
    int indexOf(const QString& name) const;
    const BoxSpec& boxSpec(int index) const { return m_boxes.at(std::size_t(index)).def; }

    // Copies every box into the record; `leaving` also copies the boxes that copy only when
    // left.
    void copyToRecord(bool leaving);
    // What leaving the box being edited does (its leave rule, the copy into the record, the
    // repaint), with the focus left where it is: a key that takes no focus commits this way.
    void leaveCurrentBox();
    // Repaints every box from the record.
    virtual void showRecord();

    const FormSpec& form() const { return m_form; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // F2 with a box of this number focused; nothing by default.
    virtual void functionKey2(int field);
    QWidget* makeCaption(const CaptionSpec& caption);

private:
    struct Box {
        BoxSpec def;
        QWidget* widget = nullptr;
    };

    void setColour(const Box& box, const QColor& colour);
    void focusIn(int index);
    void focusOut(int index);
    void leave(int index);
    void edited(int index);
    void enter();

    FormSpec m_form;
    int m_firstNumber = 0;
    std::vector<Box> m_boxes;
    bool m_painting = false;
};

} // namespace tandril::documents
