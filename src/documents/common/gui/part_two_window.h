// The part-two window of a document: the block filled in for payments between local and
// foreign persons (whether each party is a local or a foreign person, their countries and
// addresses, what the payment is for, the national bank's number), edited straight in the
// kind's record. A kind gives its layout, its boxes and its two person fields as data.
#pragma once

#include "documents/common/gui/box_form.h"

#include <QPoint>
#include <cstdint>
#include <vector>

class QRadioButton;

namespace tandril::documents {

// A pair of option buttons over a field of the record: the first ("местно лице") is 0, the
// second ("чуждестранно лице") -1; a click writes the field at once.
struct PersonModeSpec {
    QString names; // "Checkn": the buttons are "Checkn1" and "Checkn2"
    QRect localTwips;
    QRect foreignTwips;
    std::int16_t* field = nullptr;
};

struct PartTwoSpec {
    FormSpec form;
    // Where the window opens on the screen, in twips.
    QPoint placeTwips;
    std::vector<BoxSpec> boxes;
    std::vector<PersonModeSpec> modes;
};

class PartTwoWindow final : public BoxForm {
    Q_OBJECT
public:
    explicit PartTwoWindow(const PartTwoSpec& def, QWidget* parent = nullptr);

    // An option button by its name ("Checkp2").
    QRadioButton* option(const QString& name) const;
    // Boxes and options from the record: whenever the record holds another document.
    void showAll();

private:
    struct Pair {
        QRadioButton* local;
        QRadioButton* foreign;
        std::int16_t* field;
    };
    std::vector<Pair> m_pairs;
};

} // namespace tandril::documents
