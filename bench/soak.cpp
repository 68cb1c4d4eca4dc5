// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Soak: window switches and draw-and-grade cycles on every registered page,
// through the navigator and the real buttons, with the memory that stays
// behind after a warm-up.
//   bench_soak [ROUND_TRIPS [CYCLES_PER_PAGE [--no-pixmap-cache]]]
// Round trips and cycles default to 10000 each.
#include "exercisepage.h"
#include "application.h"
#include "memory.h"
#include "navigator.h"
#include "pagedefinitions.h"
#include "random.h"
#include "registry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr double kGoalKiB = 1024;

[[noreturn]] void fail(const QString &what) {
    std::fprintf(stderr, "bench_soak: %s\n", qPrintable(what));
    std::exit(1);
}

struct Memory {
    long long residentKiB;  // what the system sees
    long long heapKiB;      // what malloc holds for live allocations
};

// What the event loop would do between two clicks of the pupil: paint, lay
// out, and destroy the windows left.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Memory memoryNow() {
    settle();
    return {std::llround(bench::residentMiB() * 1024), std::llround(bench::heapInUseMiB() * 1024)};
}

class Soak {
public:
    explicit Soak(shell::Navigator &nav) : nav_(nav) {
        const auto entries = pages::pageEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            pages_.push_back(int(i) + 1);
        if (pages_.empty())
            fail("no page is registered");
    }

    const std::vector<int> &pages() const { return pages_; }

    // From the open page to the contents page and on to `number`.
    void roundTrip(int number) {
        click(nav_.mainWindow(), definition(openPage()).roles.contents);
        expectOpen(QStringLiteral("Form20"));
        const pages::PageEntry &entry = pages::pageEntries()[size_t(number) - 1];
        const QString caption = QString::fromUtf8(entry.number);
        QPushButton *target = nullptr;
        for (QPushButton *b : nav_.mainWindow()->findChildren<QPushButton *>())
            if (b->text() == caption)
                target = b;
        if (!target)
            fail("the contents page has no button " + caption);
        QTest::mouseClick(target, Qt::LeftButton);
        expectOpen(QString::fromLatin1(entry.definition().window.name));
        switches_ += 2;
    }

    // Draw, type an answer, grade; type what the answer label then holds,
    // grade again, which must mark every slot right; hold the answer-check
    // and hint buttons.
    void cycle(long long n) {
        QWidget *page = nav_.mainWindow();
        const pages::PageDefinition &def = definition(openPage());
        click(page, def.draws[size_t(n) % def.draws.size()].button);
        for (const pages::Slot &s : def.problems)
            type(page, s.answer, QStringLiteral("12"));
        click(page, def.roles.grade);
        for (const pages::Slot &s : def.problems)
            type(page, s.answer, child<QLabel>(page, s.answerLabel)->text());
        click(page, def.roles.grade);
        for (size_t i = 0; i < def.problems.size(); ++i) {
            QLabel *mark = child<QLabel>(page, def.problems[i].mark);
            if (!mark->isVisible() || mark->text() != QStringLiteral("○"))
                fail(QStringLiteral("%1: slot %2 not marked right after typing its answer")
                         .arg(page->objectName())
                         .arg(i));
        }
        hold(page, def.roles.check);
        if (def.roles.hint)
            hold(page, def.roles.hint);
        settle();
        ++cycles_;
    }

    long long switches() const { return switches_; }
    long long cycles() const { return cycles_; }

private:
    template <class T> static T *child(QWidget *window, const char *name) {
        T *w = window->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            fail(window->objectName() + " has no " + name);
        return w;
    }
    static void click(QWidget *window, const char *button) {
        QTest::mouseClick(child<QPushButton>(window, button), Qt::LeftButton);
    }
    static void hold(QWidget *window, const char *button) {
        auto *b = child<QPushButton>(window, button);
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
    static void type(QWidget *window, const char *box, const QString &text) {
        auto *b = child<QLineEdit>(window, box);
        b->setFocus();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
    }
    static const pages::PageDefinition &definition(int number) {
        return pages::pageEntries()[size_t(number) - 1].definition();
    }

    // The number of the page whose window is open.
    int openPage() const {
        const QString name = nav_.mainWindow() ? nav_.mainWindow()->objectName() : QString();
        const auto entries = pages::pageEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (name == QLatin1String(entries[i].definition().window.name))
                return int(i) + 1;
        fail("no exercise page is open but " + name);
    }
    void expectOpen(const QString &name) {
        settle();
        const QWidget *w = nav_.mainWindow();
        if (!w || w->objectName() != name || !w->isVisible())
            fail("expected " + name + " open after the switch, found " + (w ? w->objectName() : "none"));
    }

    shell::Navigator &nav_;
    std::vector<int> pages_;
    long long switches_ = 0, cycles_ = 0;
};

void report(const char *phase, const Memory &before, const Memory &after, double seconds) {
    const long long growth = after.residentKiB - before.residentKiB;
    std::printf("  %-22s resident %7lld -> %7lld KiB (%+lld KiB), heap in use %+lld KiB, %.1f s\n", phase,
                before.residentKiB, after.residentKiB, growth, after.heapKiB - before.heapKiB, seconds);
}

}  // namespace

int main(int argc, char **argv) {
    shell::Application app(argc, argv);  // set up as the program's own
    const long long roundTrips = argc > 1 ? std::atoll(argv[1]) : 10000;
    const long long cyclesPerPage = argc > 2 ? std::atoll(argv[2]) : 10000;
    // The first visits fill Qt's font, glyph and style caches.
    constexpr long long kWarmUp = 100;

    // Telling the program's growth from that of Qt's pixmap cache: with the
    // cache off, the style paints every button face afresh and keeps nothing.
    if (argc > 3 && std::strcmp(argv[3], "--no-pixmap-cache") == 0)
        QPixmapCache::setCacheLimit(0);
    pages::ClockRandom random;
    shell::Navigator nav(random);
    nav.start();
    Soak soak(nav);
    const std::vector<int> &pages = soak.pages();

    bool trace = false;
    const auto runSwitches = [&](long long n) {
        for (long long i = 1; i <= n; ++i) {
            soak.roundTrip(pages[size_t(i) % pages.size()]);
            if (trace && i % (n / 10 ? n / 10 : 1) == 0) {
                const Memory m = memoryNow();
                std::printf("  after %6lld round trips: resident %7lld KiB, heap in use %7lld KiB\n", i,
                            m.residentKiB, m.heapKiB);
                std::fflush(stdout);
            }
        }
    };
    const auto runCycles = [&](long long n) {
        for (const int p : pages) {
            soak.roundTrip(p);
            for (long long i = 0; i < n; ++i)
                soak.cycle(i);
        }
    };

    runSwitches(std::min(kWarmUp, roundTrips));
    runCycles(std::min(kWarmUp, cyclesPerPage));
    const long long warmSwitches = soak.switches(), warmCycles = soak.cycles();

    std::printf("soak over %zu registered pages, after a warm-up of %lld switches and %lld cycles\n", pages.size(),
                warmSwitches, warmCycles);
    std::fflush(stdout);
    QElapsedTimer clock;
    const Memory start = memoryNow();
    clock.start();
    trace = true;
    runSwitches(roundTrips);
    trace = false;
    const long long switched = soak.switches() - warmSwitches;
    const Memory afterSwitches = memoryNow();
    const double switchSeconds = double(clock.restart()) / 1000;
    runCycles(cyclesPerPage);
    const Memory end = memoryNow();
    const double cycleSeconds = double(clock.elapsed()) / 1000;

    std::printf("  %lld window switches (page -> contents -> page), %lld draw-and-grade cycles (%lld a page)\n",
                switched, soak.cycles() - warmCycles, cyclesPerPage);
    report("switches", start, afterSwitches, switchSeconds);
    report("draw-and-grade cycles", afterSwitches, end, cycleSeconds);
    report("whole soak", start, end, switchSeconds + cycleSeconds);
    const long long growth = end.residentKiB - start.residentKiB;
    std::printf("resident growth %lld KiB: %s (goal: under %.0f KiB)\n", growth,
                double(growth) < kGoalKiB ? "within the goal" : "OVER THE GOAL", kGoalKiB);
    nav.end();
    settle();  // so that a leak checker sees the last window gone
    return double(growth) < kGoalKiB ? 0 : 2;
}
