// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that hold for every page's layout and definition, so that a name
// mistyped in a table or a formula shows up before a pupil meets it.
#include "pagedefinitions.h"
#include "registry.h"
#include "support/pagetesting.h"

#include <QAccessible>
#include <QApplication>
#include <QSet>

#include <cstring>

using pages::PageDefinition;
using testing::addPages;
using toolkit::Kind;

namespace {

// Shared by collectWarnings, which fills it, and the one test that reads it. It lives outside the
// test class because Qt's message handler is a plain function pointer with no room for an object.
// It must be cleared before the handler is installed, or texts from an earlier page would count
// against the next.
QStringList warnings;

// Keeps warnings and the graver message types. Debug and info messages are dropped, and so is a
// note containing "propagateSizeHints". Nothing is passed on to the handler that was there before,
// so while this one is installed the messages show only through the list.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type != QtDebugMsg && type != QtInfoMsg && !message.contains("propagateSizeHints"))
        warnings << message;
}

// Pages count from 1 and the entries from 0, so page 1 reads entry 0. The number must lie between
// 1 and the count of entries, as the rows of the tests supply it.
const PageDefinition &definition(int number) { return pages::pageEntries()[size_t(number) - 1].definition(); }

// Compares the text of the names, not their pointers. The result points into the definition's own
// list, so it must not outlive it, and it is null for an unknown name.
const toolkit::Control *control(const PageDefinition &def, const char *name) {
    for (const toolkit::Control &c : def.window.controls)
        if (std::strcmp(c.name, name) == 0)
            return &c;
    return nullptr;
}

// False both for a name that no control has and for a control of another kind, so one check covers
// a mistyped name and a misplaced one.
bool isKind(const PageDefinition &def, const char *name, Kind kind) {
    const toolkit::Control *c = control(def, name);
    return c && c->kind == kind;
}

// A draw and a grading, after which every button of the page is enabled.
void drawAndGrade(testing::PageVisit &v, const PageDefinition &def) {
    // The random numbers must be queued before the click that uses them. They run 421, 558, 695,
    // 832, 969, 105 and so on; 137 and 1001 share no factor, so the 64 values all differ and a
    // retry does not meet the same number again.
    for (int i = 0; i < 64; ++i)
        v.random.push({(137 * i + 421) % 1001});
    // Takes the page's first draw, so the definition needs at least one; definitionNamesExist
    // checks that.
    v.click(def.draws.front().button);
    v.click(def.roles.grade);
}

// Qt keeps the interface in its own cache and owns it, so callers must not delete it.
QAccessibleInterface *accessible(QWidget *w) { return QAccessible::queryAccessibleInterface(w); }

QString spokenName(QWidget *w) { return accessible(w)->text(QAccessible::Name); }

// Paints the widget at the given device pixel ratio and returns the bare pixels: an item of 10 by
// 4 at scale 2 gives an image of 20 by 8. The ratio is set before painting, so that the widget
// still draws in its own coordinates. Its window background is left out, and untouched pixels stay
// transparent.
QImage rendered(QWidget *w, int scale) {
    QPixmap pixmap(w->size() * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    w->render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// One character from U+3000 upwards is enough, so "面積1" passes in spite of its digit. An empty
// name has none and fails.
bool isJapanese(const QString &text) {
    return std::ranges::any_of(text, [](QChar ch) { return ch.unicode() >= 0x3000; });
}

}  // namespace

// Each test runs once for each row of its _data function, and a row carries the page number. The
// first two tests read the definition tables alone; the others each build their own PageVisit, so
// no page state passes from one test or row to the next.
class LayoutsTest : public QObject {
    Q_OBJECT
private slots:
    void namesAreUniqueAndInside_data() { addPages(); }
    void namesAreUniqueAndInside();
    void definitionNamesExist_data() { addPages(); }
    void definitionNamesExist();
    void slotsListTheirLengths_data() { addPages(); }
    void slotsListTheirLengths();
    void loadState_data() { addPages(); }
    void loadState();
    void drawsAndGradesTouchOnlyKnownControls_data() { addPages(); }
    void drawsAndGradesTouchOnlyKnownControls();
    void tabFollowsReadingOrder_data();
    void tabFollowsReadingOrder();
    void screenReaderNames_data() { addPages(); }
    void screenReaderNames();
    void scaledItemsCoverTheSamePixels_data() { addPages(); }
    void scaledItemsCoverTheSamePixels();
};

void LayoutsTest::namesAreUniqueAndInside() {
    QFETCH(int, number);
    const PageDefinition &def = definition(number);
    QCOMPARE(QString(def.window.name), QString("Form%1").arg(number));
    QCOMPARE(QString::fromUtf8(def.window.caption), QString("面積%1").arg(number));
    // One larger each way, because QRect counts both corner points of a line as inside it: with a
    // client width of 6000, a line ending at 6000 passes and one ending at 6001 fails.
    const QRect client(0, 0, def.window.clientWidth + 1, def.window.clientHeight + 1);
    QSet<QString> seen;
    for (const toolkit::Control &c : def.window.controls) {
        QVERIFY2(!seen.contains(c.name), c.name);
        seen.insert(c.name);
        // A line is given by its two ends instead of a place and size, and may run left or up;
        // normalized() puts its corners in order.
        const QRect twips = c.kind == Kind::Line
                                ? QRect(QPoint(c.ends.x1, c.ends.y1), QPoint(c.ends.x2, c.ends.y2)).normalized()
                                : QRect(c.place.left, c.place.top, c.place.width, c.place.height);
        QVERIFY2(client.contains(twips), c.name);
    }
    // The first page's banner carries no number: page 1 reads "ポコナ", page 2 "ポコナ2".
    const toolkit::Control *banner = control(def, "Label5");
    QVERIFY(banner);
    QCOMPARE(QString::fromUtf8(banner->caption), number == 1 ? QString("ポコナ") : QString("ポコナ%1").arg(number));
}

void LayoutsTest::definitionNamesExist() {
    QFETCH(int, number);
    const PageDefinition &def = definition(number);
    const pages::Roles &r = def.roles;
    for (const char *b : {r.grade, r.check, r.exit, r.contents})
        QVERIFY2(isKind(def, b, Kind::Button), b);
    // A hint button and hint items come together or not at all.
    QCOMPARE(r.hint != nullptr, !def.hintItems.empty());
    if (r.hint)
        QVERIFY(isKind(def, r.hint, Kind::Button));
    QVERIFY(!def.draws.empty());
    for (const pages::Draw &d : def.draws) {
        QVERIFY2(isKind(def, d.button, Kind::Button), d.button);
        QVERIFY(d.length == 1 || d.length == 2);
        for (const char *name : d.clears)
            QVERIFY2(isKind(def, name, Kind::TextBox), name);
        for (const char *name : d.limits)
            QVERIFY2(isKind(def, name, Kind::TextBox), name);
    }
    QVERIFY(!def.problems.empty());
    QVERIFY(isKind(def, r.banner, Kind::Label));
    QSet<QString> places;
    for (const pages::Slot &s : def.problems) {
        QVERIFY(s.name && *s.name);
        QVERIFY(isKind(def, s.answer, Kind::TextBox));
        for (const char *name : {s.answerLabel, s.mark, s.unit})
            QVERIFY2(isKind(def, name, Kind::Label), name);
        // Begun afresh for each problem: two problems may use the same length name, one problem
        // may not use it twice.
        QSet<QString> names;
        for (const pages::Length &l : s.lengths) {
            QVERIFY2(isKind(def, l.box, Kind::TextBox), l.box);
            QVERIFY2(*l.name && !names.contains(l.name), l.name);
            names.insert(l.name);
        }
        // The key tells the problems of a page apart by their places.
        QCOMPARE(s.place != nullptr, def.problems.size() > 1);
        // A page with a single problem has a null place, and with several each place must be given
        // and differ from the others.
        if (s.place) {
            QVERIFY2(!places.contains(s.place), s.place);
            places.insert(s.place);
        }
    }
    // The help labels are the labels that explain themselves in a tooltip.
    for (const toolkit::Control &c : def.window.controls) {
        // Compares two truths, so it fails both for a label with a tooltip that is not listed and
        // for a listed control that is no label or has no tooltip.
        const bool help = std::ranges::any_of(def.helpLabels, [&](const char *h) { return !std::strcmp(h, c.name); });
        QVERIFY2(help == (c.kind == Kind::Label && c.tooltipText), c.name);
    }
    // The loop above can't notice a name listed twice; here the set drops the repeat and the
    // counts differ.
    QCOMPARE(qsizetype(def.helpLabels.size()), QSet<QString>(def.helpLabels.begin(), def.helpLabels.end()).size());
    for (const char *name : def.hintItems)
        QVERIFY2(control(def, name), name);
    for (const char *name : def.hiddenAtLoad)
        QVERIFY2(control(def, name), name);
}

// After a draw, every box that the page shows besides its answers is a length
// of exactly one problem, and every box whose change changes a problem's
// answer is one of that problem's lengths (a length that no formula reads,
// such as a copy, stands with the problem whose figure shows it).
void LayoutsTest::slotsListTheirLengths() {
    QFETCH(int, number);
    const PageDefinition &def = definition(number);
    testing::PageVisit v(def);
    drawAndGrade(v, def);
    // Grades anew on each call, so the texts returned belong to what the boxes hold at that
    // moment.
    const auto answers = [&] {
        v.page->grade();
        QStringList texts;
        for (size_t i = 0; i < def.problems.size(); ++i)
            texts << v.answer(i);
        return texts;
    };
    const QStringList drawn = answers();
    const auto slotsListing = [&](const char *box) {
        QList<qsizetype> found;
        for (size_t i = 0; i < def.problems.size(); ++i)
            if (std::ranges::any_of(def.problems[i].lengths, [&](const pages::Length &l) { return !std::strcmp(l.box, box); }))
                found << qsizetype(i);
        return found;
    };
    for (const toolkit::Control &c : def.window.controls) {
        const bool answer =
            std::ranges::any_of(def.problems, [&](const pages::Slot &s) { return !std::strcmp(s.answer, c.name); });
        if (c.kind != Kind::TextBox || answer)
            continue;
        QLineEdit *box = v.box(c.name);
        const QList<qsizetype> listing = slotsListing(c.name);
        // A box the pupil can't see must belong to no problem. isHidden() asks about the box's own
        // state, whether or not its window is on screen.
        if (c.isCamouflaged() || box->isHidden()) {
            QVERIFY2(listing.isEmpty(), c.name);
            continue;
        }
        QVERIFY2(listing.size() == 1, c.name);
        const QString text = box->text();
        // The new text must differ from the old one, or a missing dependency would go unnoticed:
        // "7" becomes "2", and "2" becomes "3".
        box->setText(text == "2" ? "3" : "2");
        const QStringList changed = answers();
        // Put back before the comparison, so that the next box is again changed alone, against the
        // same drawn answers.
        box->setText(text);
        // If a box listed under problem 0 alters the answer of problem 1, this fails. An unchanged
        // answer proves nothing and is let through.
        for (qsizetype i = 0; i < changed.size(); ++i)
            if (changed[i] != drawn[i])
                QVERIFY2(listing.front() == i, qPrintable(QString("%1 changes problem %2").arg(c.name).arg(i)));
    }
}

void LayoutsTest::loadState() {
    QFETCH(int, number);
    const PageDefinition &def = definition(number);
    testing::PageVisit v(def);
    // Asks the page for its own focus widget, which does not depend on the window being the active
    // one.
    QCOMPARE(v.page->focusWidget(), v.box(def.problems.front().answer));
    QVERIFY(!v.button(def.roles.check)->isEnabled());
    for (const pages::Slot &s : def.problems) {
        QVERIFY(!v.item(s.answerLabel)->isVisible());
        QVERIFY(!v.item(s.mark)->isVisible());
        QVERIFY(!v.item(s.unit)->isVisible());
        QVERIFY(v.box(s.answer)->text().isEmpty());
    }
    for (const char *name : def.hintItems)
        QVERIFY2(!v.item(name)->isVisible(), name);
    for (const char *name : def.hiddenAtLoad)
        QVERIFY2(!v.item(name)->isVisible(), name);
    // Each answer box follows the one before in the tab order.
    for (size_t i = 1; i < def.problems.size(); ++i)
        QCOMPARE(v.box(def.problems[i - 1].answer)->nextInFocusChain(), v.box(def.problems[i].answer));
}

void LayoutsTest::drawsAndGradesTouchOnlyKnownControls() {
    QFETCH(int, number);
    const PageDefinition &def = definition(number);
    testing::PageVisit v(def);
    warnings.clear();
    // Installed after the page is built, so messages from opening it are not collected. The
    // returned handler is kept to be put back below.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    for (const pages::Draw &d : def.draws) {
        for (int i = 0; i < 64; ++i)  // enough for any retry loop with these draws
            v.random.push({(137 * i + 421) % 1001});
        // The draws follow one another on the same page, so each after the first starts from the
        // state that a grading left.
        v.click(d.button);
        for (const char *name : d.limits)
            QCOMPARE(v.box(name)->maxLength(), d.length);
        v.click(def.roles.grade);
        QVERIFY(v.button(def.roles.check)->isEnabled());
    }
    // Restored before the verdict, so that a failure and later messages take the normal way out.
    qInstallMessageHandler(previous);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}


// The tab order of each page unit: from the first answer box round to it
// again, and the boxes that Tab passes by.
struct TabOrder {
    // Matched by its text against the unit name of a registry entry.
    const char *unit;
    // Names separated by exactly one blank, since the text is split at each blank and a second one
    // would make an empty name.
    const char *cycle;
    const char *clickOnly = "";
};

// Rows are found by unit, so their order is free. Where a text goes on over two lines, the blank
// at the end of the first keeps the two names apart.
const TabOrder kTabOrders[] = {
    {"page01", "Text3(0) Text3(1) Text1(0) Text2(0) Text1(1) Text2(1) "
               "Command2 Command3 Command1 Command4 Command6 Command5"},
    {"page02", "Text3(0) Text3(1) Text1(0) Text2(0) Text1(1) Text2(1) "
               "Command2 Command3 Command1 Command4 Command6 Command5"},
    {"page03", "Text3(0) Text3(1) Text1(0) Text1(1) "
               "Command2 Command3 Command1 Command4 Command6 Command5"},
    // Text2(1) stays hidden, so Tab never meets it.
    {"page04", "Text3(0) Text3(1) Text4(0) Text1(0) Text2(0) Text4(1) Text1(1) "
               "Command2 Command1 Command4 Command3 Command5"},
    {"page05", "Text3(0) Text3(1) Text1(0) Text2(0) Text4(0) Text1(1) Text2(1) Text4(1) "
               "Command2 Command1 Command4 Command6 Command3 Command5"},
    {"page06", "Text3(0) Text3(1) Text1(0) Text2(0) Text1(1) Text2(1) "
               "Command2 Command1 Command4 Command6 Command3 Command5"},
    {"page07", "Text7 Text2 Text5 Text3 Text6 Text4 Text1 "
               "Command2 Command1 Command4 Command3 Command6 Command5"},
    {"page08", "Text7 Text1 Text2 Command2 Command1 Command4 Command3 Command6 Command5", "Text3 Text4 Text5 Text6"},
    // The left and right pieces at nearly the same height are read side by side.
    {"page09", "Text7 Text1 Text9 Text2 Text8 Text3 Text6 Text4 Text5 "
               "Command2 Command1 Command4 Command3 Command6 Command5"},
    {"page10", "Text7 Text8 Text3 Text5 Text1 Text2 Text6 Text4 "
               "Command2 Command1 Command4 Command3 Command6 Command5", "Text9"},
};

// A row for every page of the registry; a page without its tab order above
// is skipped, and the row says so.
void LayoutsTest::tabFollowsReadingOrder_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("cycle");
    QTest::addColumn<QString>("clickOnly");
    const auto entries = pages::pageEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto order = std::ranges::find_if(kTabOrders, [&](const TabOrder &t) { return !std::strcmp(t.unit, entries[i].unit); });
        // An empty cycle marks a page without an entry in the table. The values must follow the
        // order of the columns added above.
        QTest::addRow("page %zu", i + 1) << int(i + 1) << (order != std::end(kTabOrders) ? order->cycle : "")
                                         << (order != std::end(kTabOrders) ? order->clickOnly : "");
    }
}

void LayoutsTest::tabFollowsReadingOrder() {
    QFETCH(int, number);
    QFETCH(QString, cycle);
    QFETCH(QString, clickOnly);
    if (cycle.isEmpty())
        QSKIP(qPrintable(QString("page %1 (%2) has no tab order in kTabOrders: not checked")
                             .arg(number)
                             .arg(pages::pageEntries()[size_t(number) - 1].unit)));
    const PageDefinition &def = definition(number);
    testing::PageVisit v(def);
    // Focus moves only in the active window; exposed is not yet active.
    QVERIFY(QTest::qWaitForWindowActive(v.page.get()));
    // Tab passes by disabled buttons, and the answer-check button is disabled until a grading. The
    // walk then starts from the first answer box, as checked next.
    drawAndGrade(v, def);
    const QStringList expected = cycle.split(' ');
    QCOMPARE(QApplication::focusWidget(), v.box(def.problems.front().answer));
    // Presses Tab as many times as there are names, each time on the widget that has the focus, so
    // a correct round ends where it began.
    const auto walk = [&](Qt::KeyboardModifiers modifiers) {
        QStringList seen;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            seen << QApplication::focusWidget()->objectName();
        }
        return seen;
    };
    QStringList forward = walk(Qt::NoModifier);
    // The walk notes a widget after each press, so the starting box comes last: from A it sees B,
    // C, A, and moving the last to the front gives A, B, C.
    forward.prepend(forward.takeLast());
    QCOMPARE(forward, expected);
    QStringList backward = walk(Qt::ShiftModifier);
    // Going back from A it sees C, B, A, so reversing is enough. This relies on the forward walk
    // having returned to A.
    std::ranges::reverse(backward);
    QCOMPARE(backward, expected);
    // Without skipping empty parts, a page with no such boxes would yield one empty name to look
    // up.
    for (const QString &name : clickOnly.split(' ', Qt::SkipEmptyParts)) {
        QLineEdit *b = v.box(qPrintable(name));
        QVERIFY2(b->isVisible(), qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), b);
    }
}

void LayoutsTest::screenReaderNames() {
    QFETCH(int, number);
    const PageDefinition &def = definition(number);
    testing::PageVisit v(def);
    QSet<QString> names;
    QStringList panels;
    for (const toolkit::Control &c : def.window.controls) {
        QWidget *w = v.item(c.name);
        const QString name = spokenName(w);
        if (c.isWidget()) {
            QVERIFY2(isJapanese(name), c.name);
            // Unused camouflaged boxes may share their name; nothing else may.
            if (!c.isCamouflaged()) {
                QVERIFY2(!names.contains(name), qPrintable(name));
                names.insert(name);
            }
        }
        // A button without a spoken name of its own is read by its caption less the access-key
        // sign: "終了(&X)" is read as "終了(X)".
        if (c.kind == Kind::Button && !c.spoken)
            QCOMPARE(name, QString::fromUtf8(c.caption).remove('&'));
        if (accessible(w)->role() == QAccessible::Graphic) {
            QVERIFY2(name.endsWith("図"), qPrintable(name));
            panels << name;
        }
    }
    // One picture for each problem.
    QCOMPARE(panels.size(), qsizetype(def.problems.size()));
    for (const pages::Slot &s : def.problems)
        QVERIFY2(spokenName(v.box(s.answer)).endsWith("面積のこたえ"), s.answer);

    // Marks and answers are read with their captions, and only while they show.
    drawAndGrade(v, def);
    for (size_t i = 0; i < def.problems.size(); ++i) {
        QWidget *mark = v.item(def.problems[i].mark);
        QWidget *answer = v.item(def.problems[i].answerLabel);
        QCOMPARE(spokenName(mark), v.mark(i));
        QVERIFY(!accessible(mark)->state().invisible);
        QCOMPARE(spokenName(answer), v.answer(i));
        QVERIFY(!v.answer(i).isEmpty());
        // After a grading the answer label already has its text, but it must be reported as
        // invisible, or a screen reader would give the answer away.
        QVERIFY(accessible(answer)->state().invisible);
    }
    for (const toolkit::Control &c : def.window.controls)
        if (c.kind == Kind::Label && c.isCamouflaged())
            QVERIFY2(accessible(v.item(c.name))->state().invisible, c.name);
}

// At scale 2 every item without text or slants covers exactly the pixels it
// covers at scale 1, each twice as large: nothing shifts by half a pixel.
void LayoutsTest::scaledItemsCoverTheSamePixels() {
    QFETCH(int, number);
    const PageDefinition &def = definition(number);
    testing::PageVisit v(def);
    int checked = 0;
    for (const toolkit::Control &c : def.window.controls) {
        // Horizontal or vertical only: a slanted line has finer steps at scale 2, so its pixels
        // are not a plain doubling.
        const bool straightLine = c.kind == Kind::Line && (c.ends.x1 == c.ends.x2 || c.ends.y1 == c.ends.y2);
        // Dots along a rectangle start where its outline starts, which moves by
        // a device pixel with the scale.
        const bool rectangle = c.kind == Kind::Shape && c.figure == toolkit::Figure::Rectangle &&
                               (c.pen == toolkit::Pen::Solid || c.pen == toolkit::Pen::None);
        // Letters are drawn in finer detail at scale 2, so a label is compared only when its
        // caption is empty.
        const bool blankLabel = c.kind == Kind::Label && !*c.caption;
        if (!straightLine && !rectangle && !blankLabel)
            continue;
        QWidget *w = v.item(c.name);
        const QImage once = rendered(w, 1), twice = rendered(w, 2);
        // The fast transformation copies each pixel into a block of two by two with its colour
        // unchanged; a smooth one would blend the edges and make exact comparison useless.
        const QImage expected = once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        int differing = 0;
        for (int y = 0; y < twice.height(); ++y)
            for (int x = 0; x < twice.width(); ++x)
                differing += twice.pixel(x, y) != expected.pixel(x, y);
        QVERIFY2(differing == 0, qPrintable(QString("%1: %2 pixels differ").arg(c.name).arg(differing)));
        ++checked;
    }
    // Keeps the test from passing on a page where no item was fit for comparison.
    QVERIFY(checked > 0);
}

// The moc file is included after this because the class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(LayoutsTest)
#include "test_layouts.moc"
