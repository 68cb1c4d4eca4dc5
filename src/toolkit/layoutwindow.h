// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A main window built once from its layout table.
#pragma once

#include "layout.h"
#include "widgets.h"

#include <QHash>
#include <QWidget>

#include <span>

namespace toolkit {

// Every control becomes a widget whose objectName is its layout name.
// Labels, lines and shapes are stacked front to back as listed; text boxes and
// buttons always lie above them. The window has no control box and is shown
// centred on its screen.
class LayoutWindow : public QWidget {
    Q_OBJECT
public:
    // The buttons named in holdButtons report presses of any mouse button.
    explicit LayoutWindow(const WindowSpec &layout, std::span<const char *const> holdButtons = {});

    // The control with this layout name; nullptr if the layout has none.
    QWidget *item(const char *name) const;
    QLineEdit *box(const char *name) const;
    QPushButton *button(const char *name) const;
    CaptionLabel *label(const char *name) const;
    HoldButton *holdButton(const char *name) const;

    // Shows the window centred on the screen and gives it the focus; on a
    // session where a WindowFrame holds it, that frame.
    void showCentred();

    // Paints every control in black ink on white paper: text, lines,
    // outlines and frames black, the window and every fill white. For a
    // window that is printed and never shown; there is no way back.
    void useInk();

    // Tab order through the named controls, in this order.
    void setTabOrder(std::span<const char *const> names);

private:
    QWidget *make(const Control &c, bool hold);
    QHash<QByteArray, QWidget *> items_;
};

}  // namespace toolkit
