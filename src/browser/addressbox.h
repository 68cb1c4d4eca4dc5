// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser window's address box: editable text over a list of addresses.
#pragma once

#include <QComboBox>

namespace browser {

// An editable combo box that behaves as the window expects of its address box:
// the list changes only through the window's own calls (nothing typed is
// added, nothing typed is completed), a key press is reported before the box
// handles it, and "entryChosen" is raised only when an entry of the list is
// chosen, by the pupil or through selectEntry(); merely finishing an edit that
// happens to match an entry chooses nothing.
class AddressBox : public QComboBox {
    Q_OBJECT
public:
    explicit AddressBox(QWidget *parent = nullptr);

    // Makes entry `index` the current one and its text the box's text, then
    // raises entryChosen as a choice from the list would.
    void selectEntry(int index);

signals:
    void keyPressed(int characterCode);
    void entryChosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void onActivated();
    bool finishingEdit_ = false;
    friend class AddressEdit;
};

}  // namespace browser
