// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The contents page's layout, generated from the page registry.
#include "contentspage.h"

#include "exercisepage.h"
#include "idlewatch.h"
#include "palette.h"

#include <QEvent>

#include <deque>
#include <string>

namespace shell {

namespace {

constexpr int kQuietBeforeTapMs = 400;

using namespace toolkit;

using pages::palette::kGreen;
constexpr std::uint32_t kWindowGrey = 0x00808080, kTopicBack = 0x00E0E0E0, kHomePageGreen = 0x0000FF00;

// The layout's geometry, in twips. The pages fill the left column from the
// top, then the right one, a row every 600 twips; each topic label stands right
// of its button. The home-page and exit buttons stand in the row below the
// last, and the window ends a margin below them.
struct Column {
    int buttonLeft, topicLeft;
};
constexpr Column kColumns[] = {{240, 1080}, {3240, 3960}};
constexpr int kFirstRowTop = 120, kRowStep = 600, kRowHeight = 495;
constexpr int kPageButtonWidth = 615, kTopicWidth = 1935;
constexpr int kHomePageLeft = 600, kHomePageWidth = 2655;
constexpr int kExitLeft = 3960, kExitWidth = 1935;
constexpr int kClientWidth = 6630, kBottomMargin = 210;
// The layout names the buttons of ten pages and, after them, the exit and
// home-page buttons.
constexpr size_t kNamedPages = 10;

}  // namespace

// The controls of one contents page with the names and texts they point to.
// Pages 1 to 10 have the buttons Command1 … Command10, and the exit and
// home-page buttons are Command11 and Command12 whatever the count, so that
// no name moves when a page is added; further pages' buttons go on from
// Command13. Topic labels are Label1 … LabelN.
struct ContentsLayout {
    explicit ContentsLayout(std::span<const pages::PageEntry> entries) : pages(entries) {
        const size_t n = pages.size();
        const size_t rows = (n + std::size(kColumns) - 1) / std::size(kColumns);
        const int bottomRowTop = kFirstRowTop + kRowStep * int(rows);
        const auto text = [this](std::string s) { return texts.emplace_back(std::move(s)).c_str(); };
        const auto command = [&](size_t number) { return text("Command" + std::to_string(number)); };
        exit = command(kNamedPages + 1);
        homePage = command(kNamedPages + 2);
        const auto pageButton = [&](size_t number) { return command(number <= kNamedPages ? number : number + 2); };

        controls.push_back(button(homePage, {kHomePageLeft, bottomRowTop, kHomePageWidth, kRowHeight},
                                  "ホームページへようこそ", kHomePageGreen));
        controls.push_back(button(exit, {kExitLeft, bottomRowTop, kExitWidth, kRowHeight}, "終了", kGreen).bold(12));
        const auto place = [&](size_t i) {
            return std::pair{kColumns[i / rows], kFirstRowTop + kRowStep * int(i % rows)};
        };
        pageButtons.resize(n);
        for (size_t i = n; i-- > 0;) {
            const auto [column, top] = place(i);
            pageButtons[i] = pageButton(i + 1);
            // A page button's caption is its number alone; a screen reader says the topic with it.
            const char *spoken = text(std::string(pages[i].number) + "　" + pages[i].definition().topic.text);
            controls.push_back(button(pageButtons[i], {column.buttonLeft, top, kPageButtonWidth, kRowHeight},
                                      pages[i].number, kGreen)
                                   .bold(12)
                                   .said(spoken));
        }
        for (size_t i = n; i-- > 0;) {
            const auto [column, top] = place(i);
            const pages::Topic &topic = pages[i].definition().topic;
            controls.push_back(label(text("Label" + std::to_string(i + 1)), {column.topicLeft, top, kTopicWidth, kRowHeight},
                                     topic.text)
                                   .back(kTopicBack)
                                   .bordered()
                                   .centred()
                                   .font(topic.font.points, topic.font.weight));
        }
        window = {"Form20", "目次", kClientWidth, bottomRowTop + kRowHeight + kBottomMargin, kWindowGrey, {}, controls};
    }

    std::span<const pages::PageEntry> pages;
    std::deque<std::string> texts;  // a deque keeps every c_str() in place as it grows
    std::vector<Control> controls;
    std::vector<const char *> pageButtons;
    const char *exit;
    const char *homePage;
    WindowSpec window;
};

ContentsPage::ContentsPage(std::span<const pages::PageEntry> pages) : ContentsPage(ContentsLayout(pages)) {}

ContentsPage::ContentsPage(const ContentsLayout &layout) : LayoutWindow(layout.window) {
    std::vector<const char *> order = layout.pageButtons;
    order.push_back(layout.exit);
    order.push_back(layout.homePage);
    setTabOrder(order);

    for (size_t i = 0; i < layout.pageButtons.size(); ++i) {
        QPushButton *b = button(layout.pageButtons[i]);
        pageButtons_.push_back(b);
        connect(b, &QPushButton::clicked, this, [this, i] { emit pageRequested(int(i)); });
    }
    if (!pageButtons_.empty())
        pageButtons_.front()->setFocus();
    exit_ = button(layout.exit);
    homePage_ = button(layout.homePage);
    connect(exit_, &QPushButton::clicked, this, &ContentsPage::exitRequested);
    connect(homePage_, &QPushButton::clicked, this, &ContentsPage::homePageRequested);
    homePage_->installEventFilter(this);
    // No pointer comes to rest on a touch screen's button before the tap: a
    // quiet moment on the page announces the likely click instead.
    if (hasTouchScreen())
        connect(new IdleWatch(this, kQuietBeforeTapMs), &IdleWatch::idle, this, &ContentsPage::homePageApproached);
}

// Watches the home-page button alone.
bool ContentsPage::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn)
        emit homePageApproached();
    return LayoutWindow::eventFilter(watched, event);
}

}  // namespace shell
