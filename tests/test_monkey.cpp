// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A randomised pupil: clicks, holds, keys and hostile typing over every main
// window, each event checked against an independent model of the pages.
//
// MENSEKI_MONKEY_SEED replays a run (the seed is printed first), and
// MENSEKI_MONKEY_EVENTS sets its length; MENSEKI_MONKEY_TRACE=1 prints every
// event as it is sent, for finding the last one before a crash.
#include "application.h"
#include "contentspage.h"
#include "exercisepage.h"
#include "navigator.h"
#include "numbers.h"
#include "random.h"
#include "registry.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

namespace {

// The oracle: every slot's area from the boxes' texts, written out again from
// the formulas in their operation order, with overflow checked at every step.
// A page it has no formulas for is graded by the page's own formulas instead:
// it is still driven for crashes and the framework's rules (marks compare
// texts, the answers shown are the grading's, a fault exactly on overflow).

// A double that remembers whether any step on the way left the finite range.
struct Num {
    double v;
    bool bad = false;
};

Num checked(double v, bool bad) { return {v, bad || !std::isfinite(v)}; }
Num operator+(Num a, Num b) { return checked(a.v + b.v, a.bad || b.bad); }
Num operator-(Num a, Num b) { return checked(a.v - b.v, a.bad || b.bad); }
Num operator*(Num a, Num b) { return checked(a.v * b.v, a.bad || b.bad); }
Num operator/(Num a, Num b) { return checked(a.v / b.v, a.bad || b.bad); }
Num operator*(Num a, double k) { return a * Num{k}; }
Num operator/(Num a, double k) { return a / Num{k}; }

Num read(const QString &text) { return checked(pages::lenientNumber(text), false); }

using Texts = std::map<QString, QString>;

struct Grading {
    bool overflow = false;
    std::vector<QString> answers;
    QString partial2, partial3;  // the partial-area labels of pages 7 to 10
};

Grading areaTexts(std::initializer_list<Num> areas) {
    Grading g;
    for (const Num &a : areas) {
        g.overflow = g.overflow || a.bad;
        g.answers.push_back(pages::numberText(a.v));
    }
    return g;
}

// The partial areas pass through their labels' text before they are combined.
Grading chain(Num first, Num second, const std::function<Num(Num, Num)> &combine) {
    Grading g;
    if (first.bad || second.bad) {
        g.overflow = true;
        return g;
    }
    g.partial2 = pages::numberText(first.v);
    g.partial3 = pages::numberText(second.v);
    const Num answer = combine(read(g.partial2), read(g.partial3));
    g.overflow = answer.bad;
    g.answers.push_back(pages::numberText(answer.v));
    return g;
}

std::optional<Grading> oracle(std::string_view unit, const Texts &texts) {
    const auto t = [&](const char *name) {
        const auto it = texts.find(QString::fromLatin1(name));
        return read(it == texts.end() ? QString() : it->second);
    };
    if (unit == "page01") return areaTexts({t("Text1(0)") * t("Text2(0)"), t("Text1(1)") * t("Text2(1)")});
    if (unit == "page02") return areaTexts({(t("Text1(0)") * t("Text2(0)")) / 2, (t("Text1(1)") * t("Text2(1)")) / 2});
    if (unit == "page03")
        return areaTexts({(t("Text1(0)") * t("Text1(0)")) * 3.14, (((t("Text1(1)") / 2) * t("Text1(1)")) / 2) * 3.14});
    if (unit == "page04") return areaTexts({((t("Text4(0)") + t("Text2(0)")) * t("Text1(0)")) / 2, t("Text1(1)") * t("Text4(1)")});
    if (unit == "page05")
        return areaTexts({((t("Text1(0)") * t("Text2(0)")) / 2) * 3,
                          ((t("Text1(1)") * t("Text2(1)")) / 2) + ((t("Text4(1)") * t("Text1(1)")) / 2)});
    if (unit == "page06")
        return areaTexts({((((t("Text1(0)") / 2) * t("Text1(0)")) / 2) * 1.57) + (t("Text2(0)") * t("Text1(0)")),
                          (t("Text1(1)") * t("Text2(1)")) * 4});
    if (unit == "page07")
        return chain(((t("Text5") * t("Text5")) + (t("Text3") * t("Text3"))) / 2,
                     (t("Text6") - t("Text3")) * t("Text4"), [](Num a, Num b) { return a + b; });
    if (unit == "page08")
        return chain(((t("Text1") / 2) * (t("Text1") / 2)) * 3.14, (t("Text2") - t("Text1")) * t("Text1"),
                     [](Num a, Num b) { return a + b; });
    if (unit == "page09")
        return chain(((((t("Text1") * t("Text2")) + (t("Text4") * t("Text3"))) + (t("Text6") * t("Text5"))) +
                      (t("Text9") * t("Text8"))) /
                         2,
                     (t("Text1") + t("Text9")) * (t("Text3") + t("Text2")), [](Num a, Num b) { return b - a; });
    if (unit == "page10")
        return chain(((t("Text3") + t("Text4")) * (t("Text6") + t("Text5"))) / 2,
                     (((t("Text1") + t("Text2")) * t("Text5")) + (t("Text6") * t("Text2"))) / 2,
                     [](Num a, Num b) { return a - b; });
    return std::nullopt;
}

// The page's own formulas over what its boxes now hold, on a Sheet that is
// never committed, so the page is left as it is.
Grading ownGrading(const pages::PageDefinition &def, const toolkit::LayoutWindow &window) {
    Grading g;
    pages::Sheet sheet(window);
    try {
        for (const pages::Slot &slot : def.problems)
            g.answers.push_back(pages::numberText(slot.area(sheet).value()));
    } catch (const pages::ArithmeticFault &) {
        g.overflow = true;
        g.answers.clear();
    }
    return g;
}

// What the monkey knows of each page's controls: what its definition names.
// The formulas above stay the monkey's own.

struct PageFacts {
    std::vector<const char *> answerBoxes = {}, answerLabels = {}, markLabels = {}, unitLabels = {};
    std::vector<const char *> drawButtons = {};
    const char *gradeButton = nullptr, *checkButton = nullptr, *exitButton = nullptr, *contentsButton = nullptr,
               *hintButton = nullptr;
    std::vector<const char *> hintItems = {};
    std::vector<const char *> neverShown = {};
};

PageFacts factsOf(const pages::PageDefinition &def) {
    PageFacts f{.gradeButton = def.roles.grade,
                .checkButton = def.roles.check,
                .exitButton = def.roles.exit,
                .contentsButton = def.roles.contents,
                .hintButton = def.roles.hint,
                .hintItems = def.hintItems,
                .neverShown = def.hiddenAtLoad};
    for (const pages::Slot &s : def.problems) {
        f.answerBoxes.push_back(s.answer);
        f.answerLabels.push_back(s.answerLabel);
        f.markLabels.push_back(s.mark);
        f.unitLabels.push_back(s.unit);
    }
    for (const pages::Draw &d : def.draws)
        f.drawButtons.push_back(d.button);
    return f;
}

// The contents page among the windows a click may ask for; pages are 1 ... N.
constexpr int kContents = 1 << 20;

QString targetName(int target) {
    if (target == kContents)
        return QStringLiteral("the contents page");
    return target > 0 ? QStringLiteral("page %1").arg(target) : QStringLiteral("no window");
}

// The page whose window this is, 1 ... N, or 0 when there is none.
int pageNumberOf(const QWidget *window) {
    const auto entries = pages::pageEntries();
    for (size_t i = 0; i < entries.size(); ++i)
        if (window->objectName() == QLatin1String(entries[i].definition().window.name))
            return int(i) + 1;
    return 0;
}

const PageFacts &pageFacts(int page) {
    static const std::vector<PageFacts> all = [] {
        std::vector<PageFacts> facts;
        for (const pages::PageEntry &e : pages::pageEntries())
            facts.push_back(factsOf(e.definition()));
        return facts;
    }();
    return all.at(size_t(page) - 1);
}

// Random choices and the hostile texts.

// The draws of the pages, from the run's seed: reseeding changes nothing, so
// a run replays exactly.
class SeededRandom : public pages::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    void reseed() override {}
    double next() override { return double(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}
    int below(int n) { return int(engine_() % std::uint64_t(n)); }
    double unit() { return double(engine_() >> 11) * 0x1.0p-53; }
    bool chance(double p) { return unit() < p; }
    template <class T> const T &pick(const std::vector<T> &v) { return v[size_t(below(int(v.size())))]; }
    template <class T> const T &pick(const QList<T> &v) { return v[below(int(v.size()))]; }
    // An index drawn with the given weights.
    int weighted(const std::vector<double> &weights) {
        double total = 0;
        for (double w : weights)
            total += w;
        double x = unit() * total;
        for (size_t i = 0; i < weights.size(); ++i) {
            if (x < weights[i])
                return int(i);
            x -= weights[i];
        }
        return int(weights.size()) - 1;
    }

private:
    std::mt19937_64 engine_;
};

const std::vector<QString> &hostileTexts() {
    static const std::vector<QString> texts = [] {
        std::vector<QString> t = {
            "",
            " ",
            "   ",
            "\t",
            "+",
            "-",
            "+-",
            "-+",
            ".",
            "-.",
            "+.",
            "..",
            "1e",
            "1E",
            "1e+",
            "1E-",
            "e5",
            ".e1",
            "E",
            "1E400",
            "-1E400",
            "-1E308",
            "1E308",
            "1.7976931348623157E308",
            "1.79769313486232E+308",
            "-1.79769313486232E+308",
            "1E-400",
            "4.9E-324",
            "2.2250738585072014E-308",
            "1E99999999999999999999",
            "1E-99999999999999999999",
            "1E200",
            "-1E200",
            "1E154",
            "-1E154",
            "1.5E154",
            "1.9E154",
            "1.3407807929942596E154",
            "9E307",
            "-9E307",
            "1E150",
            "1E103",
            "-0",
            "0",
            "00",
            "0.",
            ".5",
            "25",
            "25.0",
            " 25",
            "25 ",
            "025",
            "+25",
            "1.5.2",
            "12cm",
            "1 2",
            "1\t2",
            "0.1",
            "0.30000000000000004",
            "123456789012345678",
            "999999999999999",
            "1E15",
            "1e-7",
            "0x10",
            "1,5",
            "inf",
            "NaN",
            "Infinity",
            // Full-width and other scripts' digits.
            "１２",
            "１",
            "０．５",
            "－３",
            "１Ｅ４００",
            "٣",
            "١٢",
            "۴",
            "५",
            // Emoji, combining marks, right-to-left text.
            "😀",
            "1😀",
            "😀1",
            "👩‍👩‍👧",
            "🇯🇵",
            "1\u0301",
            "e\u0301",
            "\u0301",
            "2\u20DD",
            "\u05D0\u05D1\u05D2",
            "\u0627\u0644\u0639\u0631\u0628\u064A\u0629",
            "\u202E12\u202C",
            "1\u200F2",
            "\u200B",
            "\u00A0",
            "\uFEFF1",
            "∞",
            "½",
            // Control characters.
            "\u0001",
            "\u0007",
            "\n",
            "1\n2",
            "\r",
            "\u001B",
            "\u007F",
            "1\u00082",
            "\u009C",
        };
        t.push_back(QString(QChar(0)));
        t.push_back(QStringLiteral("1") + QChar(0) + QStringLiteral("2"));
        t.push_back(QString(QChar(0xD800)));               // a lone surrogate
        t.push_back(QStringLiteral("7") + QChar(0xDC00));  // and its other half
        return t;
    }();
    return texts;
}

const std::vector<QString> &longTexts() {
    static const std::vector<QString> texts = {
        QString(10000, QLatin1Char('9')),
        QStringLiteral("1") + QString(9999, QLatin1Char('0')),
        QStringLiteral("0.") + QString(9998, QLatin1Char('3')),
        QString(10000, QLatin1Char('.')),
        QString(10000, QLatin1Char(' ')),
        QStringLiteral("1E") + QString(9998, QLatin1Char('9')),
        QStringLiteral("-") + QString(9999, QLatin1Char('1')),
        QStringLiteral("😀").repeated(5000),
        QStringLiteral("1\u0301").repeated(5000),
        QStringLiteral("\u05D0").repeated(10000),
        QStringLiteral("１").repeated(10000),
        QStringLiteral("12cm").repeated(2500),
    };
    return texts;
}

// Something a pupil might type: a number, a hostile text, or pieces of both.
QString randomText(Dice &dice) {
    switch (dice.weighted({30, 25, 10, 15, 1})) {
    case 0: return dice.pick(hostileTexts());
    case 2: {
        // Lengths with every digit a double holds, whose areas differ in the
        // last digits when an operation is done in another order.
        const double x = dice.unit() * std::pow(10.0, dice.below(6) - 2);
        return QString::number(x, 'g', 15 + dice.below(3));
    }
    case 1: {
        QString n = QString::number(dice.below(dice.chance(0.7) ? 100 : 100000));
        if (dice.chance(0.25))
            n += QLatin1Char('.') + QString::number(dice.below(1000));
        if (dice.chance(0.15))
            n.prepend(QLatin1Char('-'));
        if (dice.chance(0.15))
            n += QStringLiteral("E") + QString::number(dice.below(801) - 400);
        return n;
    }
    case 3: {
        QString s;
        for (int i = 0, n = 2 + dice.below(3); i < n; ++i)
            s += dice.chance(0.5) ? dice.pick(hostileTexts()) : QString::number(dice.below(100));
        return s;
    }
    default: return dice.pick(longTexts());
    }
}

// A right answer, or one that differs from it in a way a pupil might write it.
QString answerVariant(Dice &dice, const QString &right) {
    switch (dice.weighted({70, 5, 5, 5, 5, 5, 5})) {
    case 0: return right;
    case 1: return right + QLatin1Char(' ');
    case 2: return QLatin1Char(' ') + right;
    case 3: return QLatin1Char('0') + right;
    case 4: return QLatin1Char('+') + right;
    case 5: return right.contains(QLatin1Char('.')) ? right + QLatin1Char('0') : right + QStringLiteral(".0");
    default: {
        QString wide;
        for (QChar c : right)
            wide += c.isDigit() ? QChar(c.unicode() - u'0' + 0xFF10) : c == u'.' ? QChar(0xFF0E) : c;
        return wide;
    }
    }
}

// A short printable form of a text for the event log.
QString shown(const QString &text) {
    if (text.size() > 40) {
        const QString start = shown(text.left(12));
        return QStringLiteral("%1… (%2 chars)").arg(start).arg(text.size());
    }
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isSurrogate() || c.category() == QChar::Mark_NonSpacing ||
            c.direction() == QChar::DirRLO || c.unicode() == 0x200F || c.unicode() == 0x00A0)
            out += QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

// The state of one control, for "left exactly as it was" and "as at its first visit".
struct ControlState {
    QString name;
    bool hidden;
    bool enabled;
    QString text;
    int maxLength;
    QRect geometry;
    bool operator==(const ControlState &) const = default;
};

QList<ControlState> controlStates(const QWidget *window) {
    QList<ControlState> states;
    for (const QWidget *w : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow())
            continue;  // a message over the window is not one of its controls
        ControlState s{w->objectName(), w->isHidden(), w->isEnabled(), {}, 0, w->geometry()};
        if (const auto *box = qobject_cast<const QLineEdit *>(w)) {
            s.text = box->text();
            s.maxLength = box->maxLength();
        } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
            s.text = label->text();
        } else if (const auto *button = qobject_cast<const QPushButton *>(w)) {
            s.text = button->text();
        }
        states.append(s);
    }
    return states;
}

QString firstDifference(const QList<ControlState> &before, const QList<ControlState> &after) {
    if (before.size() != after.size())
        return QStringLiteral("%1 controls became %2").arg(before.size()).arg(after.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        const ControlState &a = before[i], &b = after[i];
        if (a == b)
            continue;
        const auto place = [](QRect r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        return QStringLiteral("%1: hidden %2→%3, enabled %4→%5, text %6→%7, max length %8→%9, at %10→%11")
            .arg(a.name)
            .arg(a.hidden)
            .arg(b.hidden)
            .arg(a.enabled)
            .arg(b.enabled)
            .arg(shown(a.text), shown(b.text))
            .arg(a.maxLength)
            .arg(b.maxLength)
            .arg(place(a.geometry), place(b.geometry));
    }
    return {};
}

QList<QWidget *> visibleTopLevels() {
    QList<QWidget *> open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            open.append(w);
    return open;
}

bool isMainWindow(const QWidget *w) { return w->objectName().startsWith(QLatin1String("Form")); }

// A point inside w, in its window's coordinates; never (0, 0), which QTest
// would read as "the centre".
QPoint pointIn(Dice &dice, QWidget *w) {
    const QRect r = w->rect().adjusted(1, 1, -1, -1);
    const QPoint local =
        r.isValid() ? QPoint(r.left() + dice.below(r.width()), r.top() + dice.below(r.height())) : w->rect().center();
    const QPoint p = w->mapTo(w->window(), local);
    return p.isNull() ? QPoint(1, 1) : p;
}

QPushButton *buttonAt(QWidget *window, QPoint pos) {
    for (QWidget *w = window->childAt(pos); w && w != window; w = w->parentWidget())
        if (auto *b = qobject_cast<QPushButton *>(w))
            return b;
    return nullptr;
}

// The access key of a caption: the character after a single "&".
QChar accessKey(const QString &caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return {};
}

// One visit of a main window and what the pupil's actions should have done to it.
struct Visit {
    QPointer<QWidget> window;
    int number = 0;  // 1 ... N, or kContents
    const PageFacts *facts = nullptr;
    QPointer<shell::ContentsPage> contents;
    QList<QPushButton *> buttons;
    QHash<QString, QWidget *> byName;

    bool graded = false;        // a grading has set the answer labels
    bool checkEnabled = false;  // the answer-check button takes presses
    bool marksShown = false;
    bool answersShown = false;  // the answer-check button is held
    bool hintShown = false;     // the hint button is held
    std::vector<QString> marks, answers;
    QString partial2, partial3;

    QWidget *item(const char *name) const { return byName.value(QString::fromLatin1(name)); }
    QLineEdit *box(const char *name) const { return qobject_cast<QLineEdit *>(item(name)); }
    bool isPage() const { return facts != nullptr; }
};

// A mouse button held down on a control across events.
struct Hold {
    bool active = false;
    Qt::MouseButton button = Qt::LeftButton;
    QPointer<QWidget> target;
    QPointer<QWidget> window;
    bool onCheck = false;
    bool onHint = false;
    bool showedAnswers = false;
};

struct Counts {
    long events = 0;
    long gradings = 0, right = 0, wrong = 0, overflows = 0, draws = 0;
    long switches = 0, exits = 0, closeRequests = 0, homePage = 0, answerHolds = 0, hintHolds = 0;
    long accessKeys = 0, waitedAccessKeys = 0, typed = 0, heldOverMessage = 0;
    std::map<QString, long> visits;
};

class Monkey : public QObject {
    Q_OBJECT
public:
    Monkey(std::uint64_t seed, long events)
        : seed_(seed), events_(events), dice_(seed), random_(seed ^ 0x9E3779B97F4A7C15ULL) {}

    long run();
    const Counts &counts() const { return counts_; }
    long violations() const { return violations_; }

private:
    // Events.
    void step();
    void pageEvent();
    void contentsEvent();
    void commonEvent(bool onPage);
    void clickButton(QPushButton *b, Qt::MouseButton mouse, bool twice = false);
    void pressButton(QPushButton *b, Qt::MouseButton mouse);
    void release();
    void sendLostRelease();
    void endHold();
    void clickSomewhere();
    void space();
    void tab();
    void altKey(QChar letter);
    void editingKey();
    void typeInto(QLineEdit *box, const QString &text);
    void typeChars(const QString &text);
    void closeRequest();
    void fastForwardAccessKey();

    // Bookkeeping and checks.
    void startNavigator();
    void arrive(QWidget *window);
    void onClicked(QPushButton *b);
    void grade();
    Texts boxTexts() const;
    Grading expectedGrading(const Texts &texts) const;
    bool gradingOverflows() const;
    void afterEvent();
    void closeMessages();
    void checkPage();
    void checkFocusOnFirstAnswer(const QString &after);
    void violation(const QString &what);
    void log(const QString &what);
    QWindow *handle() const { return visit_.window ? visit_.window->windowHandle() : nullptr; }
    QPushButton *button(const char *name) const { return qobject_cast<QPushButton *>(visit_.item(name)); }

    std::uint64_t seed_;
    long events_;
    Dice dice_;
    SeededRandom random_;
    bool trace_ = qEnvironmentVariableIntValue("MENSEKI_MONKEY_TRACE") != 0;

    std::unique_ptr<shell::Navigator> nav_;
    int endedSignals_ = 0;
    Visit visit_;
    Hold hold_;
    std::map<QString, QList<ControlState>> firstArrival_;

    // What the current event is expected to do and what it did.
    long index_ = 0;
    QList<QString> expectedClicks_;  // buttons by name: a click may destroy its window
    QString optionalClick_;          // one more click of this button is also right
    QList<QString> clicked_;
    int expectedTarget_ = 0;  // the window a click asked for; 0: none, -1: the end
    bool expectFault_ = false;
    bool expectHomePageMessage_ = false;
    bool gradedNow_ = false, drewNow_ = false, releasedCheck_ = false;
    QList<ControlState> before_;
    QWidget *focusBefore_ = nullptr;
    bool focusKept_ = false;

    std::deque<QString> recent_;
    long violations_ = 0;
    Counts counts_;
};

void Monkey::log(const QString &what) {
    const QString line = QStringLiteral("#%1 %2 %3")
                             .arg(index_)
                             .arg(visit_.window ? visit_.window->objectName() : QStringLiteral("-"), what);
    recent_.push_back(line);
    if (recent_.size() > 12)
        recent_.pop_front();
    if (trace_)
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

void Monkey::violation(const QString &what) {
    ++violations_;
    if (violations_ > 10)
        return;
    std::printf(
        "VIOLATION at event %ld (seed %llu; MENSEKI_MONKEY_SEED=%llu MENSEKI_MONKEY_EVENTS=%ld replays it): %s\n",
        index_, (unsigned long long)seed_, (unsigned long long)seed_, index_ + 1, qUtf8Printable(what));
    std::printf("  last events:\n");
    for (const QString &line : recent_)
        std::printf("    %s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

void Monkey::startNavigator() {
    nav_ = std::make_unique<shell::Navigator>(random_);
    endedSignals_ = 0;
    connect(nav_.get(), &shell::Navigator::ended, this, [this] { ++endedSignals_; });
    nav_->start();
    QWidget *first = nav_->mainWindow();
    if (!first || first->objectName() != QLatin1String("Form1"))
        violation(QStringLiteral("the program did not start on page 1"));
    if (first)
        arrive(first);
}

void Monkey::arrive(QWidget *window) {
    visit_ = Visit{};
    visit_.window = window;
    const QString name = window->objectName();
    visit_.contents = qobject_cast<shell::ContentsPage *>(window);
    visit_.number = visit_.contents ? kContents : pageNumberOf(window);
    ++counts_.visits[name];
    if (visit_.number >= 1 && !visit_.contents) {
        visit_.facts = &pageFacts(visit_.number);
        visit_.marks.assign(visit_.facts->answerBoxes.size(), QString());
        visit_.answers.assign(visit_.facts->answerBoxes.size(), QString());
    } else if (!visit_.contents) {
        violation(QStringLiteral("an unknown main window %1").arg(name));
    }
    for (QWidget *w : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        visit_.byName.insert(w->objectName(), w);
        if (auto *b = qobject_cast<QPushButton *>(w)) {
            visit_.buttons.append(b);
            connect(b, &QPushButton::clicked, this, [this, b] { onClicked(b); });
        }
    }

    // Every visit starts as the first did: the layout's texts, lengths and
    // visibility, empty boxes, the focus in the first answer box.
    const QList<ControlState> now = controlStates(window);
    const auto first = firstArrival_.find(name);
    if (first == firstArrival_.end())
        firstArrival_.emplace(name, now);
    else if (const QString d = firstDifference(first->second, now); !d.isEmpty())
        violation(QStringLiteral("%1 did not come back as at its first visit: %2").arg(name, d));
    for (const ControlState &s : now)
        if (!visit_.contents && qobject_cast<QLineEdit *>(visit_.byName.value(s.name)) &&
            !s.text.isEmpty())
            violation(QStringLiteral("%1 opened with %2 holding %3").arg(name, s.name, shown(s.text)));
    QWidget *firstFocus = visit_.isPage() ? visit_.item(visit_.facts->answerBoxes.front())
                                          : visit_.contents ? visit_.contents->pageButton(0)
                                                            : nullptr;
    if (window->focusWidget() != firstFocus)
        violation(
            QStringLiteral("%1 opened with the focus on %2")
                .arg(name, window->focusWidget() ? window->focusWidget()->objectName() : QStringLiteral("nothing")));
}

// Runs after the window's own handlers of the click.
void Monkey::onClicked(QPushButton *b) {
    const QString name = b->objectName();
    clicked_.append(name);
    if (!visit_.window || b->window() != visit_.window)
        return;
    if (visit_.isPage()) {
        const PageFacts &facts = *visit_.facts;
        if (name == QLatin1String(facts.gradeButton)) {
            grade();
            if (gradedNow_)
                checkFocusOnFirstAnswer(QStringLiteral("a grading"));
        } else if (std::ranges::any_of(facts.drawButtons, [&](const char *d) { return name == QLatin1String(d); })) {
            ++counts_.draws;
            drewNow_ = true;
            visit_.marksShown = false;
            visit_.checkEnabled = false;
            visit_.answersShown = false;
            // Qt lets go of a button as it is disabled, so a hold of the
            // answer-check button ends here even if the button is enabled
            // again by the time the mouse button comes up.
            hold_.showedAnswers = false;
            for (const char *box : facts.answerBoxes)
                if (!visit_.box(box)->text().isEmpty())
                    violation(QStringLiteral("%1 holds %2 after a draw")
                                  .arg(QString::fromLatin1(box), shown(visit_.box(box)->text())));
            checkFocusOnFirstAnswer(QStringLiteral("a draw"));
        } else if (name == QLatin1String(facts.contentsButton)) {
            expectedTarget_ = kContents;
        } else if (name == QLatin1String(facts.exitButton)) {
            expectedTarget_ = -1;
        }
        return;
    }
    if (!visit_.contents)
        return;
    if (b == visit_.contents->exitButton()) {
        expectedTarget_ = -1;
    } else if (b == visit_.contents->homePageButton()) {
        expectHomePageMessage_ = true;
        ++counts_.homePage;
    } else {
        const auto entries = pages::pageEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (b == visit_.contents->pageButton(i))
                expectedTarget_ = int(i) + 1;
    }
}

Texts Monkey::boxTexts() const {
    Texts texts;
    for (auto it = visit_.byName.cbegin(); it != visit_.byName.cend(); ++it)
        if (auto *box = qobject_cast<QLineEdit *>(it.value()))
            texts[it.key()] = box->text();
    return texts;
}

Grading Monkey::expectedGrading(const Texts &texts) const {
    if (std::optional<Grading> g = oracle(pages::pageEntries()[size_t(visit_.number) - 1].unit, texts))
        return *g;
    return ownGrading(pages::pageEntries()[size_t(visit_.number) - 1].definition(),
                      *qobject_cast<const toolkit::LayoutWindow *>(visit_.window.data()));
}

bool Monkey::gradingOverflows() const { return visit_.isPage() && expectedGrading(boxTexts()).overflow; }

// The grade button was clicked: work out what the page must now show.
void Monkey::grade() {
    ++counts_.gradings;
    const Texts texts = boxTexts();
    const Grading g = expectedGrading(texts);
    if (g.overflow) {
        ++counts_.overflows;
        expectFault_ = true;
        return;
    }
    gradedNow_ = true;
    visit_.graded = true;
    visit_.answers = g.answers;
    visit_.partial2 = g.partial2;
    visit_.partial3 = g.partial3;
    for (size_t i = 0; i < g.answers.size(); ++i) {
        const bool right = g.answers[i] == texts.at(QString::fromLatin1(visit_.facts->answerBoxes[i]));
        visit_.marks[i] = right ? QStringLiteral("○") : QStringLiteral("×");
        ++(right ? counts_.right : counts_.wrong);
    }
    visit_.marksShown = true;
    visit_.checkEnabled = true;
}

long Monkey::run() {
    std::printf("monkey: seed %llu (MENSEKI_MONKEY_SEED=%llu replays this run), %ld events\n",
                (unsigned long long)seed_, (unsigned long long)seed_, events_);
    QStringList known, own;
    for (size_t i = 0; i < pages::pageEntries().size(); ++i)
        (oracle(pages::pageEntries()[i].unit, {}) ? known : own) << QString::number(i + 1);
    std::printf("monkey: gradings checked against the oracle's formulas on pages %s\n",
                known.isEmpty() ? "(none)" : qUtf8Printable(known.join(QStringLiteral(", "))));
    if (!own.isEmpty())
        std::printf("monkey: no formulas in the oracle for page(s) %s: graded by the page's own, all else checked\n",
                    qUtf8Printable(own.join(QStringLiteral(", "))));
    std::fflush(stdout);
    startNavigator();
    for (index_ = 0; index_ < events_; ++index_) {
        step();
        afterEvent();
        counts_.events = index_ + 1;
    }
    if (hold_.active)
        release();
    nav_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return violations_;
}

void Monkey::step() {
    expectedClicks_.clear();
    optionalClick_.clear();
    clicked_.clear();
    expectedTarget_ = 0;
    expectFault_ = expectHomePageMessage_ = false;
    gradedNow_ = drewNow_ = releasedCheck_ = false;
    focusKept_ = false;
    before_.clear();
    if (visit_.window)
        before_ = controlStates(visit_.window);
    focusBefore_ = visit_.window ? visit_.window->focusWidget() : nullptr;

    if (hold_.active && dice_.chance(0.35)) {
        release();
        return;
    }
    if (visit_.isPage())
        pageEvent();
    else
        contentsEvent();
}

void Monkey::pageEvent() {
    const PageFacts &facts = *visit_.facts;
    enum { Click, Press, Type, Answer, Common };
    switch (dice_.weighted({24, hold_.active ? 0.0 : 9.0, 24, 8, 35})) {
    case Click: {
        if (hold_.active)
            break;
        // Weighted towards what pupils mostly do; leaving is rare, ending rarer.
        std::vector<QPushButton *> choice;
        std::vector<double> weights;
        const auto add = [&](const char *name, double w) {
            if (QPushButton *b = button(name)) {
                choice.push_back(b);
                weights.push_back(w);
            }
        };
        add(facts.gradeButton, 6);
        for (const char *d : facts.drawButtons)
            add(d, 5.0 / double(facts.drawButtons.size()));
        add(facts.checkButton, 1.5);
        if (facts.hintButton)
            add(facts.hintButton, 1.5);
        add(facts.contentsButton, 0.25);
        add(facts.exitButton, 0.012);
        QPushButton *b = choice[size_t(dice_.weighted(weights))];
        const bool stays =
            b->objectName() != QLatin1String(facts.contentsButton) && b->objectName() != QLatin1String(facts.exitButton);
        const int kind = dice_.weighted({85, 7, 4, 4});
        if (kind == 0)
            clickButton(b, Qt::LeftButton);
        else if (kind == 1 && stays)
            clickButton(b, Qt::LeftButton, true);
        else
            clickButton(b, kind == 2 ? Qt::RightButton : Qt::MiddleButton);
        return;
    }
    case Press: {
        std::vector<QPushButton *> holds;
        holds.push_back(button(facts.checkButton));
        if (facts.hintButton)
            holds.push_back(button(facts.hintButton));
        QPushButton *b = dice_.chance(0.8) ? dice_.pick(holds) : dice_.pick(visit_.buttons);
        if (b->objectName() == QLatin1String(facts.exitButton) && dice_.chance(0.9))
            b = holds.front();  // seldom the way out
        const Qt::MouseButton mouse = dice_.pick(std::vector{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
        pressButton(b, mouse);
        return;
    }
    case Type: {
        QList<QLineEdit *> boxes;
        for (QWidget *w : std::as_const(visit_.byName))
            if (auto *box = qobject_cast<QLineEdit *>(w); box && box->isVisible())
                boxes.append(box);
        std::sort(boxes.begin(), boxes.end(),
                  [](QLineEdit *a, QLineEdit *b) { return a->objectName() < b->objectName(); });
        typeInto(dice_.pick(boxes), randomText(dice_));
        return;
    }
    case Answer: {
        // A pupil who knows the answer to what the boxes now say.
        const Grading g = expectedGrading(boxTexts());
        const size_t slot = size_t(dice_.below(int(facts.answerBoxes.size())));
        const QString right = g.overflow ? QStringLiteral("0") : g.answers[slot];
        typeInto(visit_.box(facts.answerBoxes[slot]), answerVariant(dice_, right));
        return;
    }
    default: break;
    }
    commonEvent(true);
}

void Monkey::contentsEvent() {
    // Mostly straight on to a page: Space here would mostly open page 1.
    switch (dice_.weighted({hold_.active ? 0.0 : 80.0, hold_.active ? 0.0 : 6.0, 8})) {
    case 0: {
        std::vector<QPushButton *> choice;
        std::vector<double> weights;
        for (QPushButton *b : std::as_const(visit_.buttons)) {
            choice.push_back(b);
            weights.push_back(b == visit_.contents->exitButton()       ? 0.04
                              : b == visit_.contents->homePageButton() ? 0.05
                                                                       : 1.0);
        }
        QPushButton *b = choice[size_t(dice_.weighted(weights))];
        const int kind = dice_.weighted({90, 5, 5});
        clickButton(b, kind == 0 ? Qt::LeftButton : kind == 1 ? Qt::RightButton : Qt::MiddleButton);
        return;
    }
    case 1:
        pressButton(dice_.pick(visit_.buttons),
                    dice_.pick(std::vector{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}));
        return;
    default: commonEvent(false);
    }
}

void Monkey::commonEvent(bool onPage) {
    switch (dice_.weighted({18, 18, 22, 14, hold_.active ? 0.0 : 8.0, 0.03})) {
    case 0: space(); return;
    case 1: tab(); return;
    case 2: {
        // Mostly the window's own access keys, sometimes any letter.
        QList<QChar> keys;
        for (QPushButton *b : std::as_const(visit_.buttons))
            if (const QChar k = accessKey(b->text()); !k.isNull())
                keys.append(k);
        altKey(!keys.isEmpty() && dice_.chance(0.85) ? dice_.pick(keys) : QChar(u'A' + dice_.below(26)));
        return;
    }
    case 3:
        if (onPage) {
            editingKey();
            return;
        }
        space();
        return;
    case 4: clickSomewhere(); return;
    default: closeRequest(); return;
    }
}

void Monkey::clickButton(QPushButton *b, Qt::MouseButton mouse, bool twice) {
    QWindow *w = handle();
    const QPoint pos = pointIn(dice_, b);
    QPushButton *hit = buttonAt(visit_.window, pos);
    log(QStringLiteral("%1 %2 on %3").arg(twice ? "double-click" : "click").arg(int(mouse)).arg(b->objectName()));
    // A double-click on the grade button that overflows opens the message at
    // the first click, and the message takes the second.
    if (mouse == Qt::LeftButton && hit && hit->isEnabled())
        expectedClicks_ = twice && !(visit_.isPage() && hit->objectName() == QLatin1String(visit_.facts->gradeButton) &&
                                     gradingOverflows())
                              ? QList<QString>{hit->objectName(), hit->objectName()}
                              : QList<QString>{hit->objectName()};
    const QString hitName = hit ? hit->objectName() : QString();
    const bool check = visit_.isPage() && hitName == QLatin1String(visit_.facts->checkButton);
    const bool hint = visit_.isPage() && visit_.facts->hintButton && hitName == QLatin1String(visit_.facts->hintButton);
    if (hint)
        focusKept_ = true;
    if (twice)
        QTest::mouseDClick(w, mouse, {}, pos);
    else
        QTest::mouseClick(w, mouse, {}, pos);
    // A press and release on the answer-check button shows the answers for
    // no longer than the click; afterwards they are hidden again.
    if (check && hit->isEnabled() && visit_.checkEnabled)
        releasedCheck_ = true;
}

void Monkey::pressButton(QPushButton *b, Qt::MouseButton mouse) {
    const QPoint pos = pointIn(dice_, b);
    QPushButton *hit = buttonAt(visit_.window, pos);
    log(QStringLiteral("press %1 on %2").arg(int(mouse)).arg(b->objectName()));
    hold_ = Hold{};
    hold_.active = true;
    hold_.button = mouse;
    hold_.target = hit;
    hold_.window = visit_.window;
    if (visit_.isPage() && hit) {
        hold_.onCheck = hit->objectName() == QLatin1String(visit_.facts->checkButton);
        hold_.onHint = visit_.facts->hintButton && hit->objectName() == QLatin1String(visit_.facts->hintButton);
    }
    if (hold_.onCheck && hit->isEnabled()) {
        hold_.showedAnswers = true;
        visit_.answersShown = true;
        ++counts_.answerHolds;
    }
    if (hold_.onHint) {
        visit_.hintShown = true;
        focusKept_ = true;
        ++counts_.hintHolds;
    }
    QTest::mousePress(handle(), mouse, {}, pos);
}

void Monkey::release() {
    // The release reaches the pressed button wherever the pointer is by then;
    // if the window has gone, it lands on whatever window is open now.
    const bool sameWindow = hold_.window && hold_.window == visit_.window;
    QWidget *target = sameWindow ? hold_.target.data() : nullptr;
    const bool over = target && dice_.chance(0.7);
    QPoint pos;
    if (over) {
        pos = pointIn(dice_, target);
    } else {
        const QSize size = visit_.window->size();
        pos = dice_.chance(0.2) ? QPoint(-5 - dice_.below(50), size.height() + dice_.below(50))
                                : QPoint(1 + dice_.below(size.width() - 2), 1 + dice_.below(size.height() - 2));
    }
    log(QStringLiteral("release %1 %2 %3")
            .arg(int(hold_.button))
            .arg(over ? "on" : "away from")
            .arg(target ? target->objectName() : QStringLiteral("(gone)")));
    // A left press and release on a button clicks it. When a key clicked it
    // during the hold, or the focus left it, or it was disabled for a while,
    // Qt presses it again as the pointer moves on it, and the release may
    // click it after all.
    auto *button = qobject_cast<QPushButton *>(target);
    if (button && hold_.button == Qt::LeftButton && button->isEnabled() && buttonAt(visit_.window, pos) == button) {
        if (button->isDown())
            expectedClicks_ = QList<QString>{button->objectName()};
        else
            optionalClick_ = button->objectName();
    }
    focusKept_ = sameWindow && hold_.onHint;
    QTest::mouseRelease(handle(), hold_.button, {}, pos);
    endHold();
}

// The release of a hold that a message has interrupted: Qt gives it to no
// control of the window any more.
void Monkey::sendLostRelease() {
    const QSize size = visit_.window->size();
    const QPoint pos(1 + dice_.below(size.width() - 2), 1 + dice_.below(size.height() - 2));
    log(QStringLiteral("release %1 at %2,%3").arg(int(hold_.button)).arg(pos.x()).arg(pos.y()));
    if (auto *button = qobject_cast<QPushButton *>(hold_.target.data()); button && hold_.button == Qt::LeftButton)
        optionalClick_ = button->objectName();
    QTest::mouseRelease(handle(), hold_.button, {}, pos);
}

// What the end of a hold does to the page: the answers or the hint go, and
// the answer-check button's release puts the focus in the first answer box.
void Monkey::endHold() {
    if (hold_.window && hold_.window == visit_.window) {
        if (hold_.onCheck) {
            visit_.answersShown = false;
            // A disabled button (a draw came during the hold) has no hold to end.
            QWidget *check = visit_.item(visit_.facts->checkButton);
            releasedCheck_ = hold_.showedAnswers && check && check->isEnabled();
        }
        if (hold_.onHint)
            visit_.hintShown = false;
    }
    hold_ = Hold{};
}

void Monkey::clickSomewhere() {
    // A click on a label, a line, a box or the window's background.
    const QSize size = visit_.window->size();
    const QPoint pos(1 + dice_.below(size.width() - 2), 1 + dice_.below(size.height() - 2));
    QPushButton *hit = buttonAt(visit_.window, pos);
    log(QStringLiteral("click at %1,%2 (%3)")
            .arg(pos.x())
            .arg(pos.y())
            .arg(hit ? hit->objectName() : QStringLiteral("no button")));
    if (hit) {
        // Over a button after all: only harmless ones are clicked here.
        const QString name = hit->objectName();
        if (!visit_.isPage() || name == QLatin1String(visit_.facts->exitButton) ||
            name == QLatin1String(visit_.facts->contentsButton))
            return;
        if (hit->isEnabled())
            expectedClicks_ = QList<QString>{hit->objectName()};
        if (visit_.facts->hintButton && name == QLatin1String(visit_.facts->hintButton))
            focusKept_ = true;
        if (name == QLatin1String(visit_.facts->checkButton) && hit->isEnabled())
            releasedCheck_ = true;
    }
    QTest::mouseClick(handle(), Qt::LeftButton, {}, pos);
}

void Monkey::space() {
    QWidget *focus = visit_.window->focusWidget();
    auto *b = qobject_cast<QPushButton *>(focus);
    // Pupils seldom end the program on purpose: mostly they move on instead.
    const bool ends = b && (visit_.isPage() ? b->objectName() == QLatin1String(visit_.facts->exitButton)
                                            : visit_.contents && b == visit_.contents->exitButton());
    if (ends && dice_.chance(0.95)) {
        tab();
        return;
    }
    log(QStringLiteral("Space on %1").arg(focus ? focus->objectName() : QStringLiteral("nothing")));
    if (b && b->isEnabled())
        expectedClicks_ = QList<QString>{b->objectName()};
    if (b && visit_.isPage() && visit_.facts->hintButton && b->objectName() == QLatin1String(visit_.facts->hintButton))
        focusKept_ = true;
    QTest::keyClick(handle(), Qt::Key_Space);
}

void Monkey::tab() {
    const bool back = dice_.chance(0.3);
    log(back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab"));
    QTest::keyClick(handle(), back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
}

void Monkey::altKey(QChar letter) {
    log(QStringLiteral("Alt+%1").arg(letter));
    ++counts_.accessKeys;
    for (QPushButton *b : std::as_const(visit_.buttons))
        if (accessKey(b->text()) == letter && b->isEnabled() && b->isVisible())
            expectedClicks_ = QList<QString>{b->objectName()};
    QTest::keyClick(handle(), Qt::Key(Qt::Key_A + (letter.unicode() - u'A')), Qt::AltModifier);
    fastForwardAccessKey();
}

// Qt shows an access key's click as a press for 100 ms before it clicks. Most
// of the time the monkey runs that timer at once; now and then it really waits.
void Monkey::fastForwardAccessKey() {
    if (!visit_.window)
        return;
    for (QPushButton *b : std::as_const(visit_.buttons)) {
        if (!b->isDown())
            continue;  // a button held by the mouse is down too, without a timer
        const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(b);
        const auto animation = std::ranges::find_if(timers, [](const auto &t) { return t.interval == 100; });
        if (animation == timers.end())
            continue;
        if (dice_.chance(1.0 / 1000)) {
            ++counts_.waitedAccessKeys;
            const QPointer<QPushButton> pending = b;
            const int id = animation->timerId;
            const auto due = [&] {
                return !pending || std::ranges::none_of(QAbstractEventDispatcher::instance()->registeredTimers(pending),
                                                        [&](const auto &t) { return t.timerId == id; });
            };
            if (!QTest::qWaitFor(due, 2000))
                violation(QStringLiteral("%1 was never clicked after its access key").arg(b->objectName()));
            return;
        }
        QTimerEvent due(animation->timerId);
        QCoreApplication::sendEvent(b, &due);
        return;
    }
}

void Monkey::editingKey() {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char *name;
    };
    static const std::vector<Key> keys = {
        {Qt::Key_Backspace, Qt::NoModifier, "Backspace"}, {Qt::Key_Delete, Qt::NoModifier, "Delete"},
        {Qt::Key_Left, Qt::NoModifier, "Left"},           {Qt::Key_Right, Qt::ShiftModifier, "Shift+Right"},
        {Qt::Key_Home, Qt::NoModifier, "Home"},           {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},       {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},       {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},       {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_Return, Qt::NoModifier, "Return"},       {Qt::Key_Enter, Qt::NoModifier, "Enter"},
        {Qt::Key_Escape, Qt::NoModifier, "Escape"},       {Qt::Key_Insert, Qt::NoModifier, "Insert"},
        {Qt::Key_Menu, Qt::NoModifier, "Menu"},           {Qt::Key_F4, Qt::AltModifier, "Alt+F4"},
    };
    const Key &k = dice_.pick(keys);
    log(QString::fromLatin1(k.name));
    QTest::keyClick(handle(), k.key, k.mods);
    // The menu key opens the box's context menu; the pupil closes it again.
    if (QWidget *popup = QApplication::activePopupWidget())
        QTest::keyClick(popup->windowHandle() ? popup->windowHandle() : handle(), Qt::Key_Escape);
}

void Monkey::typeInto(QLineEdit *box, const QString &text) {
    ++counts_.typed;
    const bool held = hold_.active;
    // Long texts arrive programmatically or by pasting; short ones mostly as keys.
    const int how = text.size() > 200 ? (dice_.chance(0.5) ? 1 : 2) : dice_.weighted({60, 20, 20});
    static const char *const ways[] = {"types", "sets", "pastes"};
    log(QStringLiteral("%1 %2 into %3").arg(ways[how], shown(text), box->objectName()));
    if (how == 1) {
        box->setText(text);
        QCoreApplication::processEvents();
        return;
    }
    // Into the box the pointer clicks, or with a mouse button held, into
    // whatever has the focus. The keys go to the focused control directly,
    // through the same shortcut handling, so the window is painted once per
    // text rather than once per key.
    if (const QPoint at = pointIn(dice_, box); !held && !buttonAt(visit_.window, at))
        QTest::mouseClick(handle(), Qt::LeftButton, {}, at);
    QWidget *focus = visit_.window->focusWidget();
    if (!focus)
        return;
    if (dice_.chance(0.7))
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    if (how == 2) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    typeChars(text);
}

void Monkey::typeChars(const QString &text) {
    // Printable ASCII and the keys that have one are typed; the other control
    // characters are Ctrl+letter or come from the input method, as does
    // everything beyond ASCII.
    const QList<uint> chars = text.toUcs4();
    for (const uint c : chars) {
        // A typed blank may have clicked the way out of the window, or a
        // grading that opened the fault message, which now takes the keys.
        QWidget *focus = visit_.window && visit_.window->isVisible() ? visit_.window->focusWidget() : nullptr;
        if (!focus || QApplication::activeModalWidget())
            return;
        if ((c >= 0x20 && c < 0x7F) || c == '\b' || c == '\t' || c == '\r' || c == 0x1B) {
            // A typed Tab moves on, and a blank then clicks a button that has the focus.
            if (auto *b = qobject_cast<QPushButton *>(focus); b && c == ' ' && b->isEnabled())
                expectedClicks_.append(b->objectName());
            QTest::keyClick(focus, char(c));
            continue;
        }
        if (c >= 1 && c <= 26 && dice_.chance(0.5)) {
            QTest::keyClick(focus, Qt::Key(Qt::Key_A + int(c) - 1), Qt::ControlModifier);
            continue;
        }
        if (!qobject_cast<QLineEdit *>(focus))
            continue;  // no input method reaches a button
        const char32_t point = c;
        const QString commit = QString::fromUcs4(&point, 1);
        if (dice_.chance(0.3)) {
            QInputMethodEvent composing(commit, {});
            QCoreApplication::sendEvent(focus, &composing);
        }
        QInputMethodEvent done;
        done.setCommitString(commit);
        QCoreApplication::sendEvent(focus, &done);
    }
}

void Monkey::closeRequest() {
    // The system's request to close the window, as from a window manager.
    log(QStringLiteral("close request"));
    ++counts_.closeRequests;
    expectedTarget_ = -1;
    QCloseEvent close;
    QCoreApplication::sendEvent(handle(), &close);
}

// Message boxes over the page: the fault message after an overflow and the
// home-page failure on the contents page. The pupil closes them.
void Monkey::closeMessages() {
    bool sawFault = false, sawHomePage = false;
    for (QWidget *w : visibleTopLevels()) {
        auto *box = qobject_cast<QMessageBox *>(w);
        if (!box)
            continue;
        const bool fault = box->objectName() == QLatin1String("faultMessage");
        const bool homePage = box->objectName() == QLatin1String("browserFailure");
        sawFault = sawFault || fault;
        sawHomePage = sawHomePage || homePage;
        if (!fault && !homePage)
            violation(QStringLiteral("an unexpected message %1: %2").arg(box->objectName(), box->text()));
        if (box->parentWidget() != visit_.window || box->windowModality() != Qt::WindowModal)
            violation(QStringLiteral("message %1 is not window-modal over the open window").arg(box->objectName()));
        if (fault && visit_.window) {
            if (const QString d = firstDifference(before_, controlStates(visit_.window)); !d.isEmpty())
                violation(QStringLiteral("the overflow changed the page: %1").arg(d));
        }
        // A pupil holding a mouse button lets go of it while the message
        // shows or after closing it; either way the message has taken the
        // mouse from the button, and the hold ends as the message closes.
        const bool holding = hold_.active;
        const bool letGoFirst = holding && dice_.chance(0.5);
        if (holding)
            ++counts_.heldOverMessage;
        if (letGoFirst)
            sendLostRelease();

        // While it shows, the window under it takes no clicks.
        if (visit_.window && !holding && dice_.chance(0.3)) {
            QPushButton *b = dice_.pick(visit_.buttons);
            const QList<QString> clicksBefore = clicked_;
            QTest::mouseClick(handle(), Qt::LeftButton, {}, pointIn(dice_, b));
            if (clicked_ != clicksBefore)
                violation(QStringLiteral("%1 was clicked under the message").arg(b->objectName()));
        }
        if (!QTest::qWaitForWindowExposed(box->windowHandle(), 1000))
            violation(QStringLiteral("message %1 was not shown").arg(box->objectName()));
        // With a mouse button still held, a click would go to the window that
        // has the press; the pupil answers with the keyboard.
        switch (holding && !letGoFirst ? 1 + dice_.below(2) : dice_.below(3)) {
        case 0:
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, pointIn(dice_, ok));
            break;
        case 1: QTest::keyClick(box->windowHandle(), Qt::Key_Return); break;
        default: QTest::keyClick(box->windowHandle(), Qt::Key_Escape); break;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (holding && !letGoFirst)
            sendLostRelease();
        if (holding)
            endHold();
    }
    if (sawFault != expectFault_)
        violation(sawFault ? QStringLiteral("a fault message without an overflow")
                           : QStringLiteral("an overflow without a fault message"));
    if (sawHomePage != expectHomePageMessage_)
        violation(sawHomePage ? QStringLiteral("a home-page message without the home-page button")
                              : QStringLiteral("the home-page button showed no message"));
    for (QWidget *w : visibleTopLevels())
        if (qobject_cast<QMessageBox *>(w))
            violation(QStringLiteral("message %1 did not close").arg(w->objectName()));
    // As a window manager would, give the focus back to the window under it.
    if ((sawFault || sawHomePage) && visit_.window) {
        visit_.window->activateWindow();
        QCoreApplication::processEvents();
    }
}

void Monkey::afterEvent() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The clicks this event made against those it should have made.
    if (clicked_ != expectedClicks_ &&
        (optionalClick_.isEmpty() || clicked_ != expectedClicks_ + QList{optionalClick_}))
        violation(QStringLiteral("clicks %1, expected %2").arg(clicked_.join(','), expectedClicks_.join(',')));

    if (expectedTarget_ == -1) {
        // The end: every window closed, and the navigator said so once.
        ++counts_.exits;
        if (endedSignals_ != 1)
            violation(QStringLiteral("the end was announced %1 times").arg(endedSignals_));
        for (QWidget *w : visibleTopLevels())
            violation(QStringLiteral("%1 still open after the end").arg(w->objectName()));
        if (nav_->mainWindow())
            violation(QStringLiteral("the navigator still has a main window after the end"));
        nav_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        startNavigator();
        return;
    }
    if (endedSignals_ != 0)
        violation(QStringLiteral("the program ended without an exit"));

    closeMessages();

    QList<QWidget *> mains;
    for (QWidget *w : visibleTopLevels())
        if (isMainWindow(w))
            mains.append(w);
        else if (!w->inherits("QTipLabel"))
            violation(
                QStringLiteral("an unexpected window %1 (%2)").arg(w->objectName(), w->metaObject()->className()));
    if (mains.size() != 1) {
        QStringList names;
        for (QWidget *w : mains)
            names << w->objectName();
        violation(QStringLiteral("%1 main windows open: %2").arg(mains.size()).arg(names.join(',')));
    }
    QWidget *now = nav_->mainWindow();
    if (!now || (mains.size() == 1 && mains.front() != now)) {
        violation(QStringLiteral("the navigator's main window is not the one on screen"));
        if (!mains.isEmpty())
            now = mains.front();
    }
    if (!now) {
        nav_.reset();
        startNavigator();
        return;
    }
    if (now != visit_.window) {
        ++counts_.switches;
        const int number = qobject_cast<shell::ContentsPage *>(now) ? kContents : pageNumberOf(now);
        if (number != expectedTarget_)
            violation(QStringLiteral("%1 opened, expected %2").arg(now->objectName(), targetName(expectedTarget_)));
        arrive(now);
        return;
    }
    if (expectedTarget_ != 0)
        violation(QStringLiteral("%1 was asked for and did not open").arg(targetName(expectedTarget_)));
    if (visit_.isPage())
        checkPage();
}

// Everything on the page against what the events so far should have left.
void Monkey::checkPage() {
    const PageFacts &facts = *visit_.facts;
    const auto visible = [&](const char *name) {
        QWidget *w = visit_.item(name);
        if (!w)
            violation(QStringLiteral("no control %1").arg(QString::fromLatin1(name)));
        return w && w->isVisible();
    };
    const auto caption = [&](const char *name) {
        auto *l = qobject_cast<QLabel *>(visit_.item(name));
        return l ? l->text() : QString();
    };
    QWidget *check = visit_.item(facts.checkButton);
    if (check && check->isEnabled() != visit_.checkEnabled)
        violation(QStringLiteral("the answer-check button is %1").arg(check->isEnabled() ? "enabled" : "disabled"));
    for (size_t i = 0; i < facts.answerBoxes.size(); ++i) {
        if (visible(facts.markLabels[i]) != visit_.marksShown)
            violation(QStringLiteral("mark %1 is %2").arg(i).arg(visit_.marksShown ? "hidden" : "shown"));
        else if (visit_.marksShown && caption(facts.markLabels[i]) != visit_.marks[i])
            violation(QStringLiteral("mark %1 is %2, the answer %3 against %4 gives %5")
                          .arg(i)
                          .arg(caption(facts.markLabels[i]), shown(visit_.answers[i]),
                               shown(visit_.box(facts.answerBoxes[i])->text()), visit_.marks[i]));
        if (visit_.graded && caption(facts.answerLabels[i]) != visit_.answers[i])
            violation(QStringLiteral("answer %1 reads %2, the formula gives %3")
                          .arg(i)
                          .arg(shown(caption(facts.answerLabels[i])), shown(visit_.answers[i])));
        if (!visit_.graded && !caption(facts.answerLabels[i]).isEmpty())
            violation(
                QStringLiteral("answer %1 reads %2 before any grading").arg(i).arg(shown(caption(facts.answerLabels[i]))));
        if (visible(facts.answerLabels[i]) != visit_.answersShown || visible(facts.unitLabels[i]) != visit_.answersShown)
            violation(
                QStringLiteral("answer %1 is %2 while the answer-check button is %3")
                    .arg(i)
                    .arg(visible(facts.answerLabels[i]) ? "shown" : "hidden", visit_.answersShown ? "held" : "not held"));
    }
    // Only the pages whose formulas have partial areas give them texts.
    if (visit_.graded && !visit_.partial2.isEmpty() &&
        (caption("Label2") != visit_.partial2 || caption("Label3") != visit_.partial3))
        violation(QStringLiteral("partial areas read %1 and %2, the formulas give %3 and %4")
                      .arg(shown(caption("Label2")), shown(caption("Label3")), shown(visit_.partial2),
                           shown(visit_.partial3)));
    for (const char *name : facts.hintItems)
        if (visible(name) != visit_.hintShown)
            violation(QStringLiteral("hint item %1 is %2 while the hint button is %3")
                          .arg(QString::fromLatin1(name), visit_.hintShown ? "hidden" : "shown",
                               visit_.hintShown ? "held" : "not held"));
    for (const char *name : facts.neverShown)
        if (visible(name))
            violation(QStringLiteral("%1 is shown").arg(QString::fromLatin1(name)));

    QWidget *focus = visit_.window->focusWidget();
    if (releasedCheck_ && !gradedNow_ && !drewNow_)
        checkFocusOnFirstAnswer(QStringLiteral("the answer-check button's release"));
    else if (focusKept_ && !gradedNow_ && !drewNow_ && !releasedCheck_ && focus != focusBefore_)
        violation(QStringLiteral("the hint button moved the focus from %1 to %2")
                      .arg(focusBefore_ ? focusBefore_->objectName() : QStringLiteral("nothing"),
                           focus ? focus->objectName() : QStringLiteral("nothing")));
}

void Monkey::checkFocusOnFirstAnswer(const QString &after) {
    QWidget *focus = visit_.window->focusWidget();
    if (focus != visit_.item(visit_.facts->answerBoxes.front()))
        violation(QStringLiteral("after %1 the focus is on %2, not the first answer box")
                      .arg(after, focus ? focus->objectName() : QStringLiteral("nothing")));
}

std::uint64_t seedFromEnvironment() {
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("MENSEKI_MONKEY_SEED").toULongLong(&ok, 0);
    if (ok)
        return seed;
    return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

// Qt's own notes on what the monkey does on purpose (a release outside the
// window, a script no installed font shapes, a window shown on the offscreen
// platform) are counted, not printed; everything else goes to the test log.
QtMessageHandler qtHandler = nullptr;
long quietNotes = 0;

void filterNotes(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && (message.contains(QLatin1String("occurs outside target window")) ||
                                 message.contains(QLatin1String("OpenType support missing")) ||
                                 message.contains(QLatin1String("does not support propagateSizeHints")))) {
        ++quietNotes;
        return;
    }
    qtHandler(type, context, message);
}

long eventsFromEnvironment() {
    bool ok = false;
    const long n = qEnvironmentVariable("MENSEKI_MONKEY_EVENTS").toLong(&ok);
    return ok && n > 0 ? n : 100000;
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void randomPupil();
};

void MonkeyTest::randomPupil() {
    Monkey monkey(seedFromEnvironment(), eventsFromEnvironment());
    QElapsedTimer clock;
    clock.start();
    qtHandler = qInstallMessageHandler(filterNotes);
    const long violations = monkey.run();
    qInstallMessageHandler(qtHandler);
    const Counts &c = monkey.counts();

    QStringList visits;
    for (const auto &[name, n] : c.visits)
        visits << QStringLiteral("%1 %2").arg(name).arg(n);
    std::printf("monkey: %ld events in %.1f s\n", c.events, double(clock.elapsed()) / 1000);
    std::printf("monkey: windows visited: %s\n", qUtf8Printable(visits.join(QStringLiteral(", "))));
    std::printf("monkey: %ld gradings (%ld marks ○, %ld ×), %ld overflow messages, %ld draws, %ld typed texts\n",
                c.gradings - c.overflows, c.right, c.wrong, c.overflows, c.draws, c.typed);
    std::printf(
        "monkey: %ld answer holds, %ld hint holds, %ld released over a message, %ld access keys (%ld waited "
        "out), %ld home-page clicks\n",
        c.answerHolds, c.hintHolds, c.heldOverMessage, c.accessKeys, c.waitedAccessKeys, c.homePage);
    std::printf("monkey: %ld window switches, %ld ends (%ld by close request); %ld of Qt's expected notes left out\n",
                c.switches, c.exits, c.closeRequests, quietNotes);
    std::printf("monkey: %ld violations\n", violations);
    std::fflush(stdout);
    QCOMPARE(violations, 0L);
}

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    shell::Application app(argc, argv);  // set up as the program's own
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_monkey.moc"
