// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web engine's start-up flags: the sandbox is switched off for root only.
#include "engineflags.h"

#include <QtTest>

// Checks browser::chromiumFlags by comparing the whole result string, so the order of flags and
// the single space between them count. Qt Test calls flags_data() first, then flags() once for
// each row; QFETCH finds a column by its name, so names and types must agree in both.
class TestEngineFlags : public QObject {
    Q_OBJECT
private slots:
    void flags_data() {
        QTest::addColumn<QByteArray>("existing");
        QTest::addColumn<bool>("root");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("user, none") << QByteArray() << false << QByteArray();
        QTest::newRow("user, own flags kept") << QByteArray("--disable-gpu") << false << QByteArray("--disable-gpu");
        QTest::newRow("root, none") << QByteArray() << true << QByteArray("--no-sandbox");
        // Two blanks count as no flags: joining them on would leave spaces before --no-sandbox.
        QTest::newRow("root, blank") << QByteArray("  ") << true << QByteArray("--no-sandbox");
        QTest::newRow("root, others kept") << QByteArray("--disable-gpu") << true
                                           << QByteArray("--disable-gpu --no-sandbox");
        QTest::newRow("root, already there") << QByteArray("--no-sandbox --disable-gpu") << true
                                             << QByteArray("--no-sandbox --disable-gpu");
        // A plain substring search would find --no-sandbox here and add nothing; flags have to be
        // compared whole.
        QTest::newRow("root, look-alike flag") << QByteArray("--no-sandbox-x") << true
                                               << QByteArray("--no-sandbox-x --no-sandbox");
    }
    void flags() {
        QFETCH(QByteArray, existing);
        QFETCH(bool, root);
        QFETCH(QByteArray, expected);
        QCOMPARE(browser::chromiumFlags(existing, root), expected);
    }
};

QTEST_APPLESS_MAIN(TestEngineFlags)
#include "test_engineflags.moc"
