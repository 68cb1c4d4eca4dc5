// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The contents page's layout, generated from the page registry.
#include "contentspage.h"

#include "palette.h"
#include "registry.h"

#include <QEvent>

#include <array>
#include <string>
#include <vector>

namespace shell {

namespace {

using namespace toolkit;

using pages::palette::kGreen;
constexpr std::uint32_t kTopicBack = 0x00E0E0E0, kHomePageGreen = 0x0000FF00;
constexpr std::array kButtons = {"Command1", "Command2", "Command3", "Command4", "Command5",
                                 "Command6", "Command7", "Command8", "Command9", "Command10"};
constexpr std::array kLabels = {"Label1", "Label2", "Label3", "Label4", "Label5",
                                "Label6", "Label7", "Label8", "Label9", "Label10"};
constexpr const char *kExit = "Command11";
constexpr const char *kHomePage = "Command12";

// Pages 1 to 5 stand in the left column, 6 to 10 in the right, a row every
// 600 twips; each topic label stands right of its button.
constexpr int kPerColumn = 5;
constexpr int kRowTop = 120, kRowStep = 600;
constexpr int kButtonLeft[] = {240, 3240};
constexpr int kLabelLeft[] = {1080, 3960};

// A page button's caption is its number alone; a screen reader says the topic with it.
const std::vector<std::string> &spokenPageButtons() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const pages::PageEntry &e : pages::pageEntries())
            n.push_back(std::string(e.number) + "　" + e.topic);
        return n;
    }();
    return names;
}

const std::vector<Control> &contentsLayout() {
    static const std::vector<Control> controls = [] {
        std::vector<Control> c;
        c.push_back(button(kHomePage, {600, 3120, 2655, 495}, "ホームページへようこそ", kHomePageGreen));
        c.push_back(button(kExit, {3960, 3120, 1935, 495}, "終了", kGreen).bold(12));
        const auto pages = pages::pageEntries();
        const auto place = [](size_t i) {
            return std::pair{i / kPerColumn, kRowTop + kRowStep * int(i % kPerColumn)};
        };
        for (size_t i = pages.size(); i-- > 0;) {
            const auto [column, top] = place(i);
            c.push_back(button(kButtons.at(i), {kButtonLeft[column], top, 615, 495}, pages[i].number, kGreen)
                            .bold(12)
                            .said(spokenPageButtons().at(i).c_str()));
        }
        for (size_t i = pages.size(); i-- > 0;) {
            const auto [column, top] = place(i);
            c.push_back(label(kLabels.at(i), {kLabelLeft[column], top, 1935, 495}, pages[i].topic)
                            .back(kTopicBack)
                            .bordered()
                            .centred()
                            .font(pages[i].topicFont.points, pages[i].topicFont.weight));
        }
        return c;
    }();
    return controls;
}

}  // namespace

ContentsPage::ContentsPage()
    : LayoutWindow(toolkit::WindowSpec{"Form20", "目次", 6630, 3825, 0x00808080, {}, contentsLayout()}) {
    std::vector<const char *> order(kButtons.begin(), kButtons.begin() + long(pages::pageEntries().size()));
    order.push_back(kExit);
    order.push_back(kHomePage);
    setTabOrder(order);
    button(kButtons[0])->setFocus();

    for (size_t i = 0; i < pages::pageEntries().size(); ++i)
        connect(button(kButtons[i]), &QPushButton::clicked, this, [this, i] { emit pageRequested(int(i) + 1); });
    connect(button(kExit), &QPushButton::clicked, this, &ContentsPage::exitRequested);
    connect(button(kHomePage), &QPushButton::clicked, this, &ContentsPage::homePageRequested);
    button(kHomePage)->installEventFilter(this);
}

// Watches the home-page button alone.
bool ContentsPage::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn)
        emit homePageApproached();
    return LayoutWindow::eventFilter(watched, event);
}

}  // namespace shell
