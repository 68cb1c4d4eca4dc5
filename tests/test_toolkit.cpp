// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit layer: layout colours, twips and fonts, labels, text boxes,
// stacking, and the input-method hints of the boxes.
#include "exercisepage.h"
#include "fonts.h"
#include "layoutwindow.h"
#include "registry.h"
#include "support/pagetesting.h"
#include "windowframe.h"

#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace toolkit;

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr Qt::InputMethodHints kNumberHints = Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText;

// A shown window built from the given controls, 120 x 120 pixels.
std::unique_ptr<LayoutWindow> window(const std::vector<Control> &controls) {
    auto w = std::make_unique<LayoutWindow>(WindowSpec{"Test", "test", 1800, 1800, kWhite, {}, controls});
    w->showCentred();
    if (!QTest::qWaitForWindowExposed(w.get()))
        return nullptr;
    return w;
}

// The same, held by a WindowFrame as on a Wayland session; `frame` keeps it
// and must outlive the window.
std::unique_ptr<LayoutWindow> framedWindow(const std::vector<Control> &controls, std::unique_ptr<WindowFrame> &frame) {
    auto w = std::make_unique<LayoutWindow>(WindowSpec{"Test", "test", 1800, 1800, kWhite, {}, controls});
    frame = std::make_unique<WindowFrame>(w.get());
    w->showCentred();
    if (!QTest::qWaitForWindowExposed(frame.get()))
        return nullptr;
    return w;
}

// Text boxes as the layouts make them, one per kind of box.
struct BoxCase {
    const char *name;
    Control control;
};

std::vector<BoxCase> boxCases() {
    Control withText = box("Text1", {0, 0, 900, 375}).borderless().back(0x00C0C0C0);
    withText.caption = "3.14";
    return {
        {"plain", box("Text1", {0, 0, 900, 375})},
        {"centred, bold", box("Text1", {0, 0, 900, 375}).centred().bold(12)},
        {"limited", box("Text1", {0, 0, 900, 375}).maxLen(2)},
        {"with a text, borderless", withText},
    };
}

// Text arriving from an input method, as a Japanese IME commits it; with a
// preedit, the composition the pupil went on to after the commit.
void commit(QWidget *box, const QString &text, const QString &preedit = {}) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(text);
    QCoreApplication::sendEvent(box, &event);
}

// The ways text enters a box.
enum class Entry { KeyEvents, Commit, CommitWhileComposing, PasteKeys, PasteSlot, SetText };

}  // namespace

Q_DECLARE_METATYPE(Entry)

class ToolkitTest : public QObject {
    Q_OBJECT
private slots:
    void colours_data();
    void colours();
    void twipsBecomePixels();
    void fontSizes_data();
    void fontSizes();
    void fontFaceIsJapaneseGothic();
    void gothicFamilyOfEachSystem_data();
    void gothicFamilyOfEachSystem();
    void captionResizesOnlyAutoSizeLabels_data();
    void captionResizesOnlyAutoSizeLabels();
    void maximumLength_data();
    void maximumLength();
    void stacking();
    void frameHoldsItsClient();
    void oneWindowForScreenReaders_data();
    void oneWindowForScreenReaders();
    void boxesHintNumberEntry_data();
    void boxesHintNumberEntry();
    void boxesFoldFullWidthNumbers_data();
    void boxesFoldFullWidthNumbers();
    void everyPageBoxHintsNumberEntry_data() { testing::addPages(); }
    void everyPageBoxHintsNumberEntry();
    void holdOutlivesAMessage_data();
    void holdOutlivesAMessage();
};

void ToolkitTest::colours_data() {
    QTest::addColumn<uint>("bgr");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("red is the low byte") << 0x000000FFu << QColor(255, 0, 0);
    QTest::newRow("green the middle") << 0x0000FF00u << QColor(0, 255, 0);
    QTest::newRow("blue the high") << 0x00FF0000u << QColor(0, 0, 255);
    QTest::newRow("the buttons' light green") << 0x00C0FFC0u << QColor(192, 255, 192);
    QTest::newRow("mixed") << 0x00123456u << QColor(0x56, 0x34, 0x12);
}

void ToolkitTest::colours() {
    QFETCH(uint, bgr);
    QFETCH(QColor, colour);
    QCOMPARE(Colour(bgr).toQColor(), colour);
    // The same conversion reaches what a window paints.
    auto w = window({label("Label1", {0, 0, 600, 600}).back(bgr)});
    QVERIFY(w);
    QCOMPARE(w->grab().toImage().pixelColor(20, 20), colour);
}

void ToolkitTest::twipsBecomePixels() {
    auto w = window({
        box("Text1", {120, 1560, 495, 375}),
        button("Command1", {4920, 6360, 615, 495}, "目次", 0x00C0FFC0),
        label("Label1", {2160, 4440, 1935, 240}),
    });
    QVERIFY(w);
    QCOMPARE(w->size(), QSize(120, 120));
    QCOMPARE(w->item("Text1")->geometry(), QRect(8, 104, 33, 25));
    QCOMPARE(w->item("Command1")->geometry(), QRect(328, 424, 41, 33));
    QCOMPARE(w->item("Label1")->geometry(), QRect(144, 296, 129, 16));
}

void ToolkitTest::fontSizes_data() {
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("pixels");
    QTest::newRow("9 points") << 9.0 << false << 12;
    QTest::newRow("12 points bold") << 12.0 << true << 16;
    QTest::newRow("11.25 points") << 11.25 << false << 15;
    QTest::newRow("20.25 points bold") << 20.25 << true << 27;
    // The other sizes the pages' tables give.
    QTest::newRow("9.75 points bold") << 9.75 << true << 13;
    QTest::newRow("15.75 points bold") << 15.75 << true << 21;
    QTest::newRow("27.75 points bold") << 27.75 << true << 37;
    QTest::newRow("36 points bold") << 36.0 << true << 48;
    QTest::newRow("no size: the default 9 points") << 0.0 << false << 12;
}

void ToolkitTest::fontSizes() {
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(int, pixels);
    const FontSpec wanted{points, bold ? Weight::Bold : Weight::Regular};
    const QFont font = layoutFont(wanted);
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    // A control given that size carries it.
    auto w = window({box("Text1", {0, 0, 900, 600}).font(points, wanted.weight)});
    QVERIFY(w);
    QCOMPARE(w->item("Text1")->font().pixelSize(), pixels);
    QCOMPARE(w->item("Text1")->font().bold(), bold);
}

void ToolkitTest::fontFaceIsJapaneseGothic() {
    // Without the mapping fontconfig would pick a Latin face.
    QCOMPARE(QFontInfo(layoutFont({9, Weight::Regular})).family(), QString("IPAPGothic"));
}

void ToolkitTest::gothicFamilyOfEachSystem_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("Debian with IPA and Noto") << QStringList{"DejaVu Sans", "Noto Sans CJK JP", "IPAGothic", "IPAPGothic"}
                                              << "IPAPGothic";
    QTest::newRow("Debian with Noto only") << QStringList{"DejaVu Sans", "Noto Sans CJK JP"} << "Noto Sans CJK JP";
    QTest::newRow("Windows in Japanese") << QStringList{"Yu Gothic", "メイリオ", "ＭＳ Ｐゴシック", "ＭＳ ゴシック"}
                                         << "ＭＳ Ｐゴシック";
    QTest::newRow("Windows in English") << QStringList{"Meiryo", "MS Gothic", "MS PGothic", "Segoe UI"} << "MS PGothic";
    QTest::newRow("Windows without the Japanese supplement") << QStringList{"Segoe UI", "Yu Gothic"} << "Yu Gothic";
    QTest::newRow("Windows with IPA fonts added") << QStringList{"IPAPGothic", "Meiryo", "MS PGothic"} << "MS PGothic";
    QTest::newRow("macOS") << QStringList{"Helvetica", "Hiragino Kaku Gothic ProN", "Hiragino Sans"}
                           << "Hiragino Kaku Gothic ProN";
    QTest::newRow("names in another case") << QStringList{"ipapgothic"} << "IPAPGothic";
    QTest::newRow("no Japanese face") << QStringList{"DejaVu Sans", "Arial"} << "IPAPGothic";
}

void ToolkitTest::gothicFamilyOfEachSystem() {
    QFETCH(QStringList, installed);
    QFETCH(QString, chosen);
    QCOMPARE(gothicFamilyAmong(installed), chosen);
}

void ToolkitTest::captionResizesOnlyAutoSizeLabels_data() {
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<bool>("bordered");
    QTest::addColumn<bool>("framed");  // in a window held by a WindowFrame
    QTest::newRow("auto-size") << true << false << false << false;
    QTest::newRow("auto-size, centred") << true << true << false << false;
    QTest::newRow("auto-size, centred, framed") << true << true << false << true;
    QTest::newRow("auto-size, bordered") << true << false << true << false;
    QTest::newRow("fixed") << false << false << false << false;
    QTest::newRow("fixed, centred and bordered") << false << true << true << false;
}

void ToolkitTest::captionResizesOnlyAutoSizeLabels() {
    QFETCH(bool, autoSize);
    QFETCH(bool, centred);
    QFETCH(bool, bordered);
    QFETCH(bool, framed);
    Control c = label("Label1", {1200, 600, 300, 240}).font(12);
    c.isAutoSize = autoSize;
    c.isCentred = centred;
    c.isBordered = bordered;
    std::unique_ptr<WindowFrame> frame;
    auto w = framed ? framedWindow({c}, frame) : window({c});
    QVERIFY(w);
    CaptionLabel *l = w->label("Label1");
    const QRect before = l->geometry();

    const QString longCaption = QStringLiteral("１２３４５６平方センチメートル");
    l->setCaption(longCaption);
    QCOMPARE(l->text(), longCaption);
    if (!autoSize) {
        QCOMPARE(l->geometry(), before);
        return;
    }
    // The top edge stays, and the left edge, or the centre of a centred label.
    const auto keepsItsPlace = [&] {
        if (l->y() != before.y())
            return false;
        if (!centred)
            return l->x() == before.x();
        const int centreTwice = 2 * l->x() + l->width(), wasTwice = 2 * before.x() + before.width();
        return std::abs(centreTwice - wasTwice) <= 1;
    };
    const QFontMetrics metrics(l->font());
    QVERIFY2(keepsItsPlace(), qPrintable(QString("moved to %1,%2").arg(l->x()).arg(l->y())));
    QVERIFY2(l->width() >= metrics.horizontalAdvance(longCaption), qPrintable(QString::number(l->width())));
    QVERIFY(l->height() >= metrics.height());
    const int grown = l->width();

    l->setCaption(QStringLiteral("1"));
    QVERIFY2(keepsItsPlace(), qPrintable(QString("moved to %1,%2").arg(l->x()).arg(l->y())));
    QVERIFY(l->width() < grown);
    QVERIFY(l->width() >= metrics.horizontalAdvance(QStringLiteral("1")));
}

void ToolkitTest::maximumLength_data() {
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("accepted");
    const QString forty = QString("1234567890").repeated(4);
    QTest::newRow("0 is no limit") << 0 << forty << forty << forty << forty;
    QTest::newRow("limit 1") << 1 << "56" << "5" << "78" << "7";
    QTest::newRow("limit 2") << 2 << "1234" << "12" << "789" << "78";
    QTest::newRow("limit 2, short text") << 2 << "9" << "9" << "3" << "3";
}

void ToolkitTest::maximumLength() {
    QFETCH(int, maxLength);
    QFETCH(QString, assigned);
    QFETCH(QString, kept);
    QFETCH(QString, typed);
    QFETCH(QString, accepted);
    auto w = window({box("Text1", {0, 0, 900, 375}).maxLen(maxLength)});
    QVERIFY(w);
    QLineEdit *b = w->box("Text1");
    QCOMPARE(limit(b), maxLength);

    b->setText(assigned);
    QCOMPARE(b->text(), kept);

    b->clear();
    b->setFocus();
    QTest::keyClicks(b, typed);
    QCOMPARE(b->text(), accepted);
}

void ToolkitTest::stacking() {
    // Listed front to back; the box and the button come last yet must lie on top.
    auto w = window({
        label("Front", {0, 0, 600, 600}).back(0x000000FF),
        shape("Middle", {300, 300, 600, 600}).filled(0x0000FF00).noOutline(),
        label("Back", {600, 600, 600, 600}).back(0x00FF0000),
        box("Box", {900, 900, 450, 450}).back(0x0000FFFF),
        button("Button", {0, 0, 300, 300}, "", 0x00C0C0C0),
    });
    QVERIFY(w);
    const QImage image = w->grab().toImage();
    QCOMPARE(image.pixelColor(30, 30), QColor(Qt::red));    // Front over Middle
    QCOMPARE(image.pixelColor(50, 50), QColor(Qt::green));  // Middle over Back
    QCOMPARE(image.pixelColor(75, 75), QColor(Qt::yellow)); // the box over Back
    // Clicks reach the box and the button, not the labels under them.
    QCOMPARE(w->childAt(75, 75), w->item("Box"));
    QCOMPARE(w->childAt(10, 10), w->item("Button"));
    QCOMPARE(w->childAt(30, 30), w->item("Front"));
}

// The frame that a Wayland session gets holds the window in its layout under
// its title bar, with the window's size and caption and its controls where
// they were, grows the window with itself, and goes when the window goes.
void ToolkitTest::frameHoldsItsClient() {
    const Control controls[] = {label("Label1", {1200, 600, 300, 240}).font(12)};
    auto client = std::make_unique<LayoutWindow>(WindowSpec{"Test", "test", 1800, 1800, kWhite, {}, controls});
    const QRect labelAt = client->item("Label1")->geometry();
    const QPointer<WindowFrame> frame = new WindowFrame(client.get());
    client->showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QCOMPARE(client->window(), frame.data());
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->windowTitle(), QStringLiteral("test"));
    const QMargins margins = frame->margins();
    QVERIFY(frame->titleBar().bottom() < margins.top());
    QCOMPARE(frame->size(), QSize(120, 120).grownBy(margins));
    QCOMPARE(client->geometry(), QRect(QPoint(margins.left(), margins.top()), QSize(120, 120)));
    QCOMPARE(client->item("Label1")->geometry(), labelAt);

    frame->resize(frame->size() + QSize(30, 20));
    QTRY_COMPARE(client->size(), QSize(150, 140));
    QCOMPARE(client->pos(), QPoint(margins.left(), margins.top()));
    QCOMPARE(client->item("Label1")->geometry(), labelAt);

    client->setWindowTitle(QStringLiteral("renamed"));
    QCOMPARE(frame->windowTitle(), QStringLiteral("renamed"));

    client.reset();
    QTRY_VERIFY(frame.isNull());
}

void ToolkitTest::oneWindowForScreenReaders_data() {
    QTest::addColumn<bool>("framed");
    QTest::newRow("on the screen itself") << false;
    QTest::newRow("held by a frame") << true;
}

// A screen reader finds the window by its caption, whether the layout window
// is on the screen itself (X11, Windows) or a frame holds it (Wayland), and
// no second window around the controls.
void ToolkitTest::oneWindowForScreenReaders() {
    QFETCH(bool, framed);
    std::unique_ptr<WindowFrame> frame;
    const std::vector<Control> controls{box("Text1", {0, 0, 900, 375})};
    auto w = framed ? framedWindow(controls, frame) : window(controls);
    QVERIFY(w);
    QCOMPARE(testing::windowsAround(w->box("Text1")), QStringList{QStringLiteral("test")});
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(w->window());
    QCOMPARE(top->role(), QAccessible::Window);
    QVERIFY(QAccessible::queryAccessibleInterface(qApp)->indexOfChild(top) >= 0);
}

void ToolkitTest::boxesHintNumberEntry_data() {
    QTest::addColumn<int>("index");
    const auto cases = boxCases();
    for (size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << int(i);
}

void ToolkitTest::boxesHintNumberEntry() {
    QFETCH(int, index);
    const Control c = boxCases()[size_t(index)].control;
    auto w = window({c});
    QVERIFY(w);
    QLineEdit *b = w->box("Text1");
    // What an input method reads from the focused box.
    b->setFocus();
    const auto hints = Qt::InputMethodHints(b->inputMethodQuery(Qt::ImHints).toInt());
    QCOMPARE(hints & kNumberHints, kNumberHints);
    QVERIFY(b->testAttribute(Qt::WA_InputMethodEnabled));
}

void ToolkitTest::boxesFoldFullWidthNumbers_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("shown");
    const struct {
        const char *name;
        Entry entry;
    } entries[] = {
        {"key text", Entry::KeyEvents},
        {"commit", Entry::Commit},
        {"commit, composing on", Entry::CommitWhileComposing},
        {"Ctrl+V", Entry::PasteKeys},
        {"paste()", Entry::PasteSlot},
        {"setText", Entry::SetText},
    };
    const struct {
        const char *name;
        int maxLength;
        QString entered;
        QString shown;
    } texts[] = {
        {"every digit", 0, "０１２３４５６７８９", "0123456789"},
        {"signs", 0, "－１．５Ｅ＋３，２ｅ－４", "-1.5E+3，2e-4"},
        {"other text as it was", 0, "１２ｃｍ　ＡＢ", "12ｃｍ　ＡＢ"},
        {"half-width and kana as they were", 0, "3.5じゅう", "3.5じゅう"},
        {"limit 2", 2, "１２３", "12"},
    };
    for (const auto &e : entries)
        for (const auto &t : texts)
            QTest::addRow("%s: %s", e.name, t.name) << e.entry << t.maxLength << t.entered << t.shown;
}

// Grading compares texts, so a full-width area is right only if the box holds
// the ASCII digits; everything else is kept as it came.
void ToolkitTest::boxesFoldFullWidthNumbers() {
    QFETCH(Entry, entry);
    QFETCH(int, maxLength);
    QFETCH(QString, entered);
    QFETCH(QString, shown);
    auto w = window({box("Text1", {0, 0, 1800, 375}).maxLen(maxLength)});
    QVERIFY(w);
    QLineEdit *b = w->box("Text1");
    b->setFocus();
    switch (entry) {
    case Entry::KeyEvents:
        // An input method in its direct full-width mode types each character.
        for (const QChar ch : entered) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(b, &press);
            QCoreApplication::sendEvent(b, &release);
        }
        break;
    case Entry::Commit: commit(b, entered); break;
    case Entry::CommitWhileComposing: commit(b, entered, QStringLiteral("５")); break;
    case Entry::PasteKeys:
        QGuiApplication::clipboard()->setText(entered);
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::PasteSlot:
        QGuiApplication::clipboard()->setText(entered);
        b->paste();
        break;
    case Entry::SetText: b->setText(entered); break;
    }
    QCOMPARE(b->text(), shown);
    if (entry == Entry::Commit || entry == Entry::CommitWhileComposing) {
        // Folded in the event, not by setting the text anew, which would clear
        // the undo history and reset the input method amid its composition.
        QVERIFY(b->isUndoAvailable());
        b->undo();
        QCOMPARE(b->text(), QString());
    }
}

// The hints hold on every page while it is used: after each of its draws
// (which clear boxes, set their maximum lengths and write lengths) and a
// grading, each box still asks the input method for number entry.
void ToolkitTest::everyPageBoxHintsNumberEntry() {
    QFETCH(int, number);
    testing::PageVisit v(pages::pageEntries()[size_t(number) - 1].definition());
    for (const pages::Draw &d : v.def.draws) {
        // Differing digits, none 9 or 0, which some draws refuse; enough for any retries.
        for (int i = 0; i < 20; ++i)
            v.random.push({300, 500, 700, 200, 400, 600, 800, 100});
        v.click(d.button);
    }
    v.grade();
    const auto boxes = v.page->findChildren<QLineEdit *>();
    QVERIFY(!boxes.isEmpty());
    for (QLineEdit *b : boxes) {
        if (!b->isVisible())
            continue;
        b->setFocus();
        const auto hints = Qt::InputMethodHints(b->inputMethodQuery(Qt::ImHints).toInt());
        QVERIFY2((hints & kNumberHints) == kNumberHints, qPrintable(b->objectName()));
        QVERIFY2(b->testAttribute(Qt::WA_InputMethodEnabled), qPrintable(b->objectName()));
    }
}

void ToolkitTest::holdOutlivesAMessage_data() {
    QTest::addColumn<Qt::MouseButton>("mouse");
    QTest::addColumn<bool>("letGoUnderMessage");
    QTest::newRow("left, let go while the message shows") << Qt::LeftButton << true;
    QTest::newRow("right, let go while the message shows") << Qt::RightButton << true;
    QTest::newRow("left, still held when it closes") << Qt::LeftButton << false;
    QTest::newRow("middle, still held when it closes") << Qt::MiddleButton << false;
}

// A window-modal message that opens during a hold blocks the window, and Qt
// never gives the button that hold's release; the hold must end all the same,
// and the button must work as before.
void ToolkitTest::holdOutlivesAMessage() {
    QFETCH(Qt::MouseButton, mouse);
    QFETCH(bool, letGoUnderMessage);
    const std::vector<Control> controls = {button("Hold", {0, 0, 900, 495}, "", 0x00C0C0C0)};
    const char *const holds[] = {"Hold"};
    LayoutWindow w(WindowSpec{"Test", "test", 1800, 1800, kWhite, {}, controls}, holds);
    w.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    HoldButton *b = w.holdButton("Hold");
    QSignalSpy down(b, &HoldButton::mouseDown);
    QSignalSpy up(b, &HoldButton::mouseUp);
    QSignalSpy clicked(b, &QPushButton::clicked);
    const QPoint at = b->geometry().center();

    QTest::mousePress(w.windowHandle(), mouse, {}, at);
    QCOMPARE(down.count(), 1);
    QPointer<QMessageBox> message = new QMessageBox(QMessageBox::Warning, "test", "message", QMessageBox::Ok, &w);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
    QVERIFY(QTest::qWaitForWindowExposed(message));
    if (letGoUnderMessage)
        QTest::mouseRelease(w.windowHandle(), mouse, {}, at);
    QCOMPARE(up.count(), 0);  // the window stays as it was while the message shows

    QTest::keyClick(message->windowHandle(), Qt::Key_Return);
    QVERIFY(QTest::qWaitFor([&] { return !message || !message->isVisible(); }));
    QCOMPARE(up.count(), 1);
    QVERIFY(!b->isDown());
    if (!letGoUnderMessage)
        QTest::mouseRelease(w.windowHandle(), mouse, {}, at);
    QCOMPARE(clicked.count(), 0);

    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(down.count(), 2);
    QCOMPARE(up.count(), 2);
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(ToolkitTest)
#include "test_toolkit.moc"
